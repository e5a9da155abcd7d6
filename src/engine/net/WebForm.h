#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zelvo::Engine {

/// Named texts and files as the body of a request: URL-encoded while it holds only texts, multipart with a file.
class WebForm {
public:
    WebForm();

    void AddField(std::string name, std::string value);
    void AddFile(std::string name, std::string bytes, std::string fileName,
                 std::string contentType = "application/octet-stream");

    std::string ContentType() const;
    std::string Body() const;

private:
    struct Field {
        std::string name, value;
        std::optional<std::string> fileName;
        std::string contentType;
    };

    bool HasFile() const;
    std::string UrlEncodedBody() const;
    std::string MultipartBody() const;

    std::string _boundary;
    std::vector<Field> _fields;
};

} // namespace Zelvo::Engine
