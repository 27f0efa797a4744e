// The matchers that the tests use on texts and screens. A failure shows the screen as text.
#pragma once

#include <gmock/gmock.h>

#include "support/screen.hpp"

namespace velkora {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

inline auto shows(const std::string& text) {
    return testing::Property("text", &Screen::text, HasSubstr(text));
}

}  // namespace velkora
