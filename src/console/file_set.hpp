// Files that only make sense together, and so are replaced all or not at all.
//
// The new texts are first written beside the old files. Once they are safely on the disk an empty
// marker file is created, and from that moment they are the set. Then they are renamed into place
// and the marker is removed. Whoever finds the marker later finishes those last steps.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/disk.hpp"

namespace velkora {

class FileSet {
public:
    FileSet(Disk& disk, std::vector<std::string> names) : disk_(disk), names_(std::move(names)) {}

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

    Disk& disk_;
    std::vector<std::string> names_;
};

}  // namespace velkora
