/*
 * Carries out the disk operations with POSIX calls on names joined to one folder path. Results
 * pass through `checked`, which turns a failure into a RuntimeError, so a method that returns
 * normally has succeeded. An open descriptor belongs to one OpenFile, which closes it at the
 * latest when destroyed.
 */
#include "console/folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "console/runtime_error.hpp"

namespace velkora {
namespace {

ErrorCode error_code_for(int system_error) {
    switch (system_error) {
    case ENOENT:
        return ErrorCode::file_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorCode::permission_denied;
    case ENOSPC:
    case EDQUOT:
        return ErrorCode::disk_full;
    default:
        return ErrorCode::disk_failure;
    }
}

// Passes on the result of a system call that succeeded.
template <typename Result>
Result checked(Result result, std::source_location where = std::source_location::current()) {
    if (result < 0) {
        // The default argument is evaluated at the call, so `where` names the line that called
        // `checked`. No other system call may come before this, or errno could change.
        throw RuntimeError(error_code_for(errno), where);
    }
    return result;
}

class OpenFile final : public File {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor_(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() override {
        // A destructor must not throw, so a failed close goes unnoticed here; `close_file` reports
        // it.
        if (descriptor_ != closed) {
            ::close(descriptor_);
        }
    }

    std::string read_file_text() override {
        std::string text;
        std::array<char, 4096> block{};
        // A read may return less than a full block; only 0 means the end of the file.
        while (const ssize_t size = checked(::read(descriptor_, block.data(), block.size()))) {
            text.append(block.data(), static_cast<std::size_t>(size));
        }
        return text;
    }

    void write_file_text(std::string_view text) override {
        while (!text.empty()) {
            // The system may accept only part of the text, so the rest is offered again.
            const ssize_t written = checked(::write(descriptor_, text.data(), text.size()));
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void sync_file() override {
        // Some shared and network folders have nothing to sync, and say so with EINVAL.
        const int result = ::fsync(descriptor_);
        checked(result < 0 && errno == EINVAL ? 0 : result);
    }

    // The descriptor is marked closed before the result is checked. If closing fails, the
    // destructor then leaves alone a number that may already belong to another file.
    void close_file() override { checked(::close(std::exchange(descriptor_, closed))); }

private:
    static constexpr int closed = -1;
    int descriptor_;
};

}  // namespace

std::unique_ptr<File> Folder::open_file(const std::string& name, FileMode mode) {
    const int flags = mode == FileMode::input ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    return std::make_unique<OpenFile>(path_ / name, flags);
}

bool Folder::file_exists(const std::string& name) {
    const std::filesystem::path path = path_ / name;
    // Only ENOENT means absent. Other errors, such as a folder that may not be searched, are
    // thrown rather than taken for a missing file.
    const int result = ::access(path.c_str(), F_OK);
    if (result < 0 && errno == ENOENT) {
        return false;
    }
    return checked(result) == 0;
}

void Folder::check_writable(const std::string& name) {
    if (!file_exists(name)) {
        return;
    }
    const std::filesystem::path path = path_ / name;
    checked(::access(path.c_str(), W_OK));

    // Root has access to everything, but a file marked read-only is still meant to stay.
    struct stat status{};
    checked(::stat(path.c_str(), &status));
    // One write bit of any class is enough: mode 0444 is refused, 0644 passes.
    if (!S_ISREG(status.st_mode) || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        throw RuntimeError(ErrorCode::permission_denied);
    }
}

void Folder::rename_file(const std::string& from, const std::string& to) {
    checked(std::rename((path_ / from).c_str(), (path_ / to).c_str()));
}

void Folder::remove_file(const std::string& name) {
    if (file_exists(name)) {
        checked(::unlink((path_ / name).c_str()));
    }
}

void Folder::sync_folder() {
    // Syncing a file does not cover its name, which is stored in the folder, so the folder itself
    // is opened and synced.
    OpenFile(path_, O_RDONLY | O_DIRECTORY).sync_file();
}

Folder enter_program_folder() {
    // The working directory is shared by the whole process, and the returned "." follows any later
    // change of it.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    return Folder(".");
}

}  // namespace velkora
