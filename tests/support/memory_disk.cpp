/*
 * Keeps named texts in a map and sends each disk call through begin_operation, which counts the
 * calls and throws disk_failure where the fault says so. Writing puts a name in a set of unsynced
 * files, syncing takes it out, and a power cut empties whatever is still in it. The count runs on
 * across all files, so a fault picks one call out of a whole sequence.
 */
#include "support/memory_disk.hpp"

#include <utility>

#include "console/runtime_error.hpp"

namespace velkora {

class MemoryDisk::MemoryFile final : public File {
public:
    MemoryFile(MemoryDisk& disk, std::string name) : disk_(disk), name_(std::move(name)) {}

    std::string read_file_text() override {
        disk_.begin_operation();
        return disk_.files.at(name_);
    }

    // A write that fails has written half.
    void write_file_text(std::string_view text) override {
        // The name is marked and half the text is in place before the operation is counted, so a
        // failure leaves a torn file: of 5 characters, 2 arrive.
        disk_.unsynced_.insert(name_);
        disk_.files.at(name_) += text.substr(0, text.size() / 2);
        disk_.begin_operation();
        disk_.files.at(name_) += text.substr(text.size() / 2);
    }

    void sync_file() override {
        disk_.begin_operation();
        disk_.unsynced_.erase(name_);
    }

    void close_file() override { disk_.begin_operation(); }

private:
    MemoryDisk& disk_;
    std::string name_;
};

std::unique_ptr<File> MemoryDisk::open_file(const std::string& name, FileMode mode) {
    begin_operation();
    if (mode == FileMode::output) {
        files[name].clear();
    } else if (!files.contains(name)) {
        throw RuntimeError(ErrorCode::file_not_found);
    }
    return std::make_unique<MemoryFile>(*this, name);
}

bool MemoryDisk::file_exists(const std::string& name) {
    begin_operation();
    return files.contains(name);
}

std::string MemoryDisk::follow_link(const std::string& name) {
    begin_operation();
    return name;
}

void MemoryDisk::check_writable(const std::string& /*name*/) {
    begin_operation();
}

void MemoryDisk::copy_permissions(const std::string& /*from*/, const std::string& /*to*/) {
    begin_operation();
}

void MemoryDisk::rename_file(const std::string& from, const std::string& to) {
    begin_operation();
    files[to] = files.at(from);
    files.erase(from);
    // An unsynced text stays unsynced under its new name, so a power cut after the rename empties
    // the target.
    if (unsynced_.erase(from) > 0) {
        unsynced_.insert(to);
    }
}

void MemoryDisk::remove_file(const std::string& name) {
    begin_operation();
    files.erase(name);
    unsynced_.erase(name);
}

void MemoryDisk::sync_folder_of(const std::string& /*name*/) {
    begin_operation();
}

void MemoryDisk::begin_operation() {
    // With a fault at operation 2, calls 0 and 1 pass and the third throws.
    const int operation = operations_++;
    if (!fault || operation < fault->operation) {
        return;
    }
    if (fault->kind == DiskFault::Kind::power_cut) {
        for (const std::string& name : unsynced_) {
            // This needs a file for each unsynced name, so renaming and removing update both
            // containers.
            files.at(name).clear();
        }
    } else if (operation > fault->operation) {
        return;
    }
    throw RuntimeError(ErrorCode::disk_failure);
}

}  // namespace velkora
