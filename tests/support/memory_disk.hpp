// A disk in memory that can be made to fail at any one operation, or to lose its power there.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "console/files/disk.hpp"

namespace velkora {

using Files = std::map<std::string, std::string>;

struct DiskFault {
    enum class Kind {
        once,       // This operation fails, and later ones work.
        power_cut,  // This and all later ones fail, and what was not synced is lost.
    };

    Kind kind;
    int operation;  // Counted from 0.
};

class MemoryDisk final : public Disk {
public:
    Files files;
    std::optional<DiskFault> fault;

    bool fault_was_reached() const { return fault && operations_ > fault->operation; }

    std::unique_ptr<File> open_file(const std::string& name, FileMode mode) override;
    bool file_exists(const std::string& name) override;
    std::string follow_link(const std::string& name) override;
    void check_writable(const std::string& name) override;
    void copy_permissions(const std::string& from, const std::string& to) override;
    void rename_file(const std::string& from, const std::string& to) override;
    void remove_file(const std::string& name) override;
    void sync_folder_of(const std::string& name) override;

private:
    class MemoryFile;

    void begin_operation();

    std::set<std::string> unsynced_;
    int operations_ = 0;
};

}  // namespace velkora
