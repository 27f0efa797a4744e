/*
 * Parses a whole entry afresh on each call and keeps no state, so it also suits a line still being
 * typed.
 */
#include "console/input/entry.hpp"

#include <cmath>

#include "console/number_scan.hpp"

namespace velkora {

std::optional<std::vector<float>> parse_number_entry(std::string_view entry, std::size_t count) {
    std::vector<float> numbers(count);
    for (float& number : numbers) {
        const auto [value, length] = scan_number(entry);
        if (std::isinf(value)) {
            break;
        }
        number = value;
        if (length == entry.size()) {
            return numbers;
        }
        if (entry[length] != ',') {
            break;
        }
        // "3,4" gives 3, 4, 0 for a count of 3; for a count of 1 it is refused.
        entry.remove_prefix(length + 1);
    }
    return std::nullopt;
}

std::optional<std::string> parse_text_entry(std::string_view entry) {
    if (entry.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    if (!entry.starts_with('"')) {
        return std::string(entry);
    }
    entry.remove_prefix(1);
    const std::string_view text = entry.substr(0, entry.find('"'));
    // The closing quote may be missing or last: "ab and "ab" pass, "ab"c does not.
    if (entry.size() > text.size() + 1) {
        return std::nullopt;
    }
    return std::string(text);
}

}  // namespace velkora
