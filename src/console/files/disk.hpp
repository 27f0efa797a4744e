// The file operations, on the files of one folder and those that its links lead to. Each throws a
// RuntimeError when it fails.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velkora {

enum class FileMode {
    input,   // The file must exist, and be a regular file.
    output,  // The file is created afresh: whatever had its name is removed, not written through.
};

// An open file. One that is dropped without `close_file` is closed too, but nothing is checked.
class File {
public:
    virtual ~File() = default;

    virtual std::string read_file_text() = 0;
    virtual void write_file_text(std::string_view text) = 0;

    // Returns once what was written would outlast a power cut.
    virtual void sync_file() = 0;
    virtual void close_file() = 0;
};

class Disk {
public:
    virtual ~Disk() = default;

    virtual std::unique_ptr<File> open_file(const std::string& name, FileMode mode) = 0;
    virtual bool file_exists(const std::string& name) = 0;

    // For a link, the name of the file that it leads to, which must exist. Otherwise `name` itself.
    virtual std::string follow_link(const std::string& name) = 0;

    // Fails for an existing file that is not meant to be written.
    virtual void check_writable(const std::string& name) = 0;

    // Does nothing if there is no file to copy them from.
    virtual void copy_permissions(const std::string& from, const std::string& to) = 0;

    // Replaces a file of the new name in one step.
    virtual void rename_file(const std::string& from, const std::string& to) = 0;

    // A file that is not there counts as removed.
    virtual void remove_file(const std::string& name) = 0;

    // Returns once the names created, renamed and removed there would outlast a power cut.
    virtual void sync_folder_of(const std::string& name) = 0;
};

}  // namespace velkora
