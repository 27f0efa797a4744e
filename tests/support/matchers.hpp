// The matchers that the tests use on texts and screens. A failure shows the screen as text.
#pragma once

#include <gmock/gmock.h>

#include "support/game.hpp"
#include "support/screen.hpp"

namespace velkora {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

inline auto shows(const std::string& text) {
    return testing::Property("text", &Screen::text, HasSubstr(text));
}

// Text reads the same on any ground, so only the colours tell that no picture was left around it.
MATCHER(is_text_alone, "is white text on black") {
    return arg.count(Color::black) + arg.count(Color::white) == Page::width * Page::height;
}

// The map at the party's cell. Name the screen `beneath` where the game does not clear it first.
inline auto shows_map_of(const GameState& state, const Screen& beneath = {}) {
    return testing::Eq(map_of(state, beneath));
}

}  // namespace velkora
