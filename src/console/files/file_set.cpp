#include "console/files/file_set.hpp"

#include "console/runtime_error.hpp"

namespace velkora {
namespace {

std::string staged(const std::string& name) {
    return name + ".new";
}

void write_durably(File& file, std::string_view text) {
    file.write_file_text(text);
    file.sync_file();
    file.close_file();
}

// For tidying up, which may fail without harm: the set reads whole at every step of it, and the
// next replacement takes up what is left.
bool attempt(const auto& step) {
    try {
        step();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace

FileSet::FileSet(Disk& disk, const std::vector<std::string>& names) : disk_(disk) {
    for (const std::string& name : names) {
        names_.push_back(disk_.follow_link(name));
    }
}

std::vector<std::string> FileSet::read() {
    // On a disk that cannot be written, the new files are read where they are.
    const bool unfinished = !attempt([&] { finish(); }) && disk_.file_exists(marker());

    std::vector<std::string> texts;
    for (const std::string& name : names_) {
        const bool is_staged = unfinished && disk_.file_exists(staged(name));
        const auto file = disk_.open_file(is_staged ? staged(name) : name, FileMode::input);
        texts.push_back(file->read_file_text());
    }
    return texts;
}

void FileSet::replace(const std::vector<std::string>& texts) {
    // Files that an earlier replacement left staged may be the only copy of the present set.
    finish();
    for (const std::string& name : names_) {
        disk_.check_writable(name);
    }

    try {
        stage(texts);
        commit();
    } catch (const RuntimeError&) {
        attempt([&] { abandon(); });
        throw;
    }
    attempt([&] { finish(); });
}

void FileSet::stage(const std::vector<std::string>& texts) {
    // No power cut may bring an earlier marker back beside files that are half written.
    sync_folders();
    for (std::size_t index = 0; index < names_.size(); ++index) {
        const std::string& name = names_[index];
        const auto file = disk_.open_file(staged(name), FileMode::output);
        disk_.copy_permissions(name, staged(name));
        write_durably(*file, texts.at(index));
    }
    sync_folders();
}

void FileSet::commit() {
    write_durably(*disk_.open_file(marker(), FileMode::output), "");
    sync_folders();
}

void FileSet::abandon() {
    // The marker goes first: beside only some of the staged files it would mix two sets.
    disk_.remove_file(marker());
    sync_folders();
    for (const std::string& name : names_) {
        disk_.remove_file(staged(name));
    }
}

void FileSet::finish() {
    if (!disk_.file_exists(marker())) {
        return;
    }
    for (const std::string& name : names_) {
        if (disk_.file_exists(staged(name))) {
            disk_.rename_file(staged(name), name);
        }
    }
    sync_folders();
    disk_.remove_file(marker());
}

void FileSet::sync_folders() {
    for (const std::string& name : names_) {
        disk_.sync_folder_of(name);
    }
}

}  // namespace velkora
