// Speeches as data: lines, pauses and waits, played one after another.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

struct Step {
    enum class Kind { text_line, pause, clear };

    Kind kind;
    std::string_view text{};
    std::size_t padding = 0;
    std::optional<int> seconds = until_key;
};

// A list keeps its steps alive only where it is written out in braces: in a constant, in a row of
// a constant table, or in the call that plays it.
using Script = std::initializer_list<Step>;

// "{1}" to "{5}" in the text stand for the names of the party's units.
consteval Step line(std::string_view text) {
    return {.kind = Step::Kind::text_line, .text = text};
}

// A line with blanks up to `length`, which erase what an earlier line left on its row.
consteval Step padded(std::size_t length, std::string_view text) {
    if (text.size() > length) {
        throw std::length_error("the text is longer than the line");
    }
    return {.kind = Step::Kind::text_line, .text = text, .padding = length - text.size()};
}

consteval Step pause(int seconds) {
    return {.kind = Step::Kind::pause, .seconds = seconds};
}

inline constexpr Step blank_line = line("");
inline constexpr Step key_wait{.kind = Step::Kind::pause};
inline constexpr Step new_screen{.kind = Step::Kind::clear};

void play(const GameState& state, Console& console, Script script);

}  // namespace velkora
