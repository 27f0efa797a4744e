#include "console/files/folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <tuple>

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
        throw RuntimeError(error_code_for(errno), where);
    }
    return result;
}

using FileStatus = struct stat;

// Anything else is refused unopened: a pipe or a device could keep the program waiting for ever.
FileStatus require_regular_file(const std::filesystem::path& path) {
    FileStatus status{};
    checked(::stat(path.c_str(), &status));
    if (!S_ISREG(status.st_mode)) {
        throw RuntimeError(ErrorCode::permission_denied);
    }
    return status;
}

class OpenFile final : public File {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor_(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() override {
        if (descriptor_ != closed) {
            ::close(descriptor_);
        }
    }

    std::string read_file_text() override {
        std::string text;
        std::array<char, 4096> block{};
        while (const ssize_t size = checked(::read(descriptor_, block.data(), block.size()))) {
            text.append(block.data(), static_cast<std::size_t>(size));
        }
        return text;
    }

    void write_file_text(std::string_view text) override {
        while (!text.empty()) {
            const ssize_t written = checked(::write(descriptor_, text.data(), text.size()));
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void sync_file() override {
        // Some shared and network folders have nothing to sync, and say so with EINVAL.
        const int result = ::fsync(descriptor_);
        checked(result < 0 && errno == EINVAL ? 0 : result);
    }

    void close_file() override { checked(::close(std::exchange(descriptor_, closed))); }

private:
    static constexpr int closed = -1;
    int descriptor_;
};

}  // namespace

std::unique_ptr<File> Folder::open_file(const std::string& name, FileMode mode) {
    const std::filesystem::path path = path_ / name;
    if (mode == FileMode::input) {
        require_regular_file(path);
        return std::make_unique<OpenFile>(path, O_RDONLY);
    }
    remove_file(name);
    return std::make_unique<OpenFile>(path, O_WRONLY | O_CREAT | O_EXCL);
}

bool Folder::file_exists(const std::string& name) {
    const std::filesystem::path path = path_ / name;
    const int result = ::access(path.c_str(), F_OK);
    if (result < 0 && errno == ENOENT) {
        return false;
    }
    return checked(result) == 0;
}

std::string Folder::follow_link(const std::string& name) {
    const std::filesystem::path path = path_ / name;
    FileStatus status{};
    const int result = ::lstat(path.c_str(), &status);
    if (result < 0 && errno == ENOENT) {
        return name;
    }
    checked(result);
    if (!S_ISLNK(status.st_mode)) {
        return name;
    }

    // A missing target is not created: it may be on a drive that is not mounted just now.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error) {
        throw RuntimeError(error_code_for(error.value()));
    }
    return target;
}

void Folder::check_writable(const std::string& name) {
    if (!file_exists(name)) {
        return;
    }
    const std::filesystem::path path = path_ / name;
    checked(::access(path.c_str(), W_OK));

    // Root has access to everything, but a file marked read-only is still meant to stay.
    if ((require_regular_file(path).st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        throw RuntimeError(ErrorCode::permission_denied);
    }
}

void Folder::copy_permissions(const std::string& from, const std::string& to) {
    if (!file_exists(from)) {
        return;
    }
    const FileStatus wanted = require_regular_file(path_ / from);
    const std::filesystem::path path = path_ / to;

    // Some drives give all their files one mode, and refuse to be asked even for that.
    if (require_regular_file(path).st_mode != wanted.st_mode) {
        checked(::chmod(path.c_str(), wanted.st_mode & ALLPERMS));
    }
    // Only root may give a file away, and must, or the owner of a private file is locked out.
    std::ignore = ::chown(path.c_str(), wanted.st_uid, wanted.st_gid);
}

void Folder::rename_file(const std::string& from, const std::string& to) {
    checked(std::rename((path_ / from).c_str(), (path_ / to).c_str()));
}

void Folder::remove_file(const std::string& name) {
    const std::filesystem::path path = path_ / name;
    const int result = ::unlink(path.c_str());
    checked(result < 0 && errno == ENOENT ? 0 : result);
}

void Folder::sync_folder_of(const std::string& name) {
    OpenFile((path_ / name).parent_path(), O_RDONLY | O_DIRECTORY).sync_file();
}

Folder enter_program_folder() {
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    return Folder(".");
}

}  // namespace velkora
