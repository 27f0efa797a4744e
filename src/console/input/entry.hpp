// What may be typed at a line input, and what it means. Each gives nothing for an entry that no
// further key could make valid.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkora {

// Up to `count` numbers with commas between them; those not typed are 0.
std::optional<std::vector<float>> parse_number_entry(std::string_view entry, std::size_t count);

// A text without a comma. One that begins with a double quote runs to the next.
std::optional<std::string> parse_text_entry(std::string_view entry);

}  // namespace velkora
