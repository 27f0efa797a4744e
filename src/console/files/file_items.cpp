#include "console/files/file_items.hpp"

#include <algorithm>
#include <cmath>

#include "console/number_scan.hpp"
#include "console/runtime_error.hpp"

namespace velkora {

float FileItems::read_file_number() {
    find_item();
    const float number = scan_number(take_item(0)).value;
    if (std::isinf(number)) {
        throw RuntimeError(ErrorCode::overflow);
    }
    return number;
}

std::string FileItems::read_file_string() {
    find_item();
    if (!rest_.starts_with('"')) {
        const std::string_view item = take_item(0);
        return std::string(item.substr(0, item.find_last_not_of(" \t") + 1));
    }
    // Quotes are written unescaped, so the text runs to the last one before the separator.
    rest_.remove_prefix(1);
    const std::string_view item = take_item(rest_.find('"'));
    return std::string(item.substr(0, item.rfind('"')));
}

void FileItems::find_item() {
    const std::size_t start = rest_.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        throw RuntimeError(ErrorCode::input_past_end_of_file);
    }
    rest_.remove_prefix(start);
}

// Takes everything up to the first separator that stands at or after `shortest`, and drops that.
std::string_view FileItems::take_item(std::size_t shortest) {
    const std::string_view item = rest_.substr(0, rest_.find_first_of(",\r\n", shortest));
    rest_.remove_prefix(item.size());
    const bool is_pair = rest_.starts_with("\r\n") || rest_.starts_with("\n\r");
    rest_.remove_prefix(std::min<std::size_t>(is_pair ? 2 : 1, rest_.size()));
    return item;
}

}  // namespace velkora
