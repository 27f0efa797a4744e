// Files that only make sense together, and so are replaced all or not at all.
//
// The new texts are first written beside the old files. Once they are safely on the disk an empty
// marker file is created, and from that moment they are the set. Then they are renamed into place
// and the marker is removed. Whoever finds the marker later finishes those last steps.
//
// Where a name is a link, all this happens beside the file that it leads to: the link stays, and no
// rename has to cross to another file system.
#pragma once

#include <string>
#include <vector>

#include "console/files/disk.hpp"

namespace velkora {

class FileSet {
public:
    // Throws a RuntimeError if a name is a link that cannot be followed.
    FileSet(Disk& disk, const std::vector<std::string>& names);

    // The text of each file. Throws a RuntimeError if one cannot be read.
    std::vector<std::string> read();

    // Takes a text for each file. Throws a RuntimeError if the old set stays.
    void replace(const std::vector<std::string>& texts);

private:
    std::string marker() const { return names_.front() + ".ready"; }
    void stage(const std::vector<std::string>& texts);
    void commit();
    void abandon();
    void finish();
    void sync_folders();

    Disk& disk_;
    std::vector<std::string> names_;
};

}  // namespace velkora
