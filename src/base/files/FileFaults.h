#pragma once

#include <functional>
#include <string>

namespace Zelvo {

enum class FileOperation { OpenToRead, Read, OpenToWrite, Write, Sync, Rename, Delete, CreateFolder };

/// The seam through which tests make the disk fail under the real code. While one exists, its rule is asked before
/// each operation of Files, on any thread but one at a time. It answers 0, or the errno to fail with.
/// For a rename, the path is the destination.
class FileFaults {
public:
    using Rule = std::function<int(FileOperation operation, const std::string& path)>;

    explicit FileFaults(Rule rule);
    FileFaults(const FileFaults&) = delete;
    ~FileFaults();

    static int Ask(FileOperation operation, const std::string& path);

private:
    Rule _rule;
    FileFaults* _outer;
};

} // namespace Zelvo
