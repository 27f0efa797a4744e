// Reads the text of a file as items between commas or line ends. Reading throws a RuntimeError
// past the last item, and for a number too large for a single.
#pragma once

#include <string>
#include <string_view>

namespace velkora {

class FileItems {
public:
    explicit FileItems(std::string_view text) : rest_(text) {}

    float read_file_number();
    std::string read_file_string();

private:
    void find_item();
    std::string_view take_item(std::size_t shortest);

    std::string_view rest_;
};

}  // namespace velkora
