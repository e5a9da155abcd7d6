#pragma once

#include <array>
#include <string>

namespace Zelvo::Utils {

/// The field names and content types of a file upload.
struct Multipart {
    enum class MultipartFieldName { FILE, UPLOAD, IMAGE };
    enum class MultipartMimetype { PNG, PDF, TEXT, MP3 };

    // Both throw std::out_of_range for a value without a name.
    static std::string GetMultipartString(MultipartFieldName name) {
        return std::array{"file", "upload", "image"}.at(static_cast<std::size_t>(name));
    }
    static std::string GetMultipartString(MultipartMimetype type) {
        return std::array{"image/png", "application/pdf", "text/plain", "audio/mp3"}.at(static_cast<std::size_t>(type));
    }
};

} // namespace Zelvo::Utils
