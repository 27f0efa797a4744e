// The texts that keys leave in the key buffer: one character of code page 437, or for an extended
// key the code 0 and its scan code.
#pragma once

#include <string_view>

namespace velkora::keys {

inline constexpr std::string_view bell = "\a";
inline constexpr std::string_view backspace = "\b";
inline constexpr std::string_view enter = "\r";

inline constexpr std::string_view up{"\0\x48", 2};
inline constexpr std::string_view left{"\0\x4B", 2};
inline constexpr std::string_view right{"\0\x4D", 2};
inline constexpr std::string_view down{"\0\x50", 2};

// Whether the key is this capital letter, in either case.
constexpr bool is_letter(std::string_view key, char capital) {
    return key.size() == 1 && (key[0] == capital || key[0] == capital - 'A' + 'a');
}

}  // namespace velkora::keys
