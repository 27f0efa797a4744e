// The real disk.
#pragma once

#include <filesystem>
#include <utility>

#include "console/files/disk.hpp"

namespace velkora {

class Folder final : public Disk {
public:
    explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}

    std::unique_ptr<File> open_file(const std::string& name, FileMode mode) override;
    bool file_exists(const std::string& name) override;
    std::string follow_link(const std::string& name) override;
    void check_writable(const std::string& name) override;
    void copy_permissions(const std::string& from, const std::string& to) override;
    void rename_file(const std::string& from, const std::string& to) override;
    void remove_file(const std::string& name) override;
    void sync_folder_of(const std::string& name) override;

private:
    std::filesystem::path path_;
};

// Makes the folder that holds the program file the working directory, wherever the program was
// started from and through whatever link.
Folder enter_program_folder();

}  // namespace velkora
