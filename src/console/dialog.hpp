// A message box drawn over the page and answered by keyboard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/screen/text_screen.hpp"

namespace velkora {

struct Dialog {
    std::string title;
    std::vector<std::string> lines;
    std::vector<std::string> buttons;
};

struct DialogChoice {
    std::size_t button = 0;
    bool made = false;  // Otherwise the button is only selected.
};

void draw_dialog(TextScreen& screen, const Dialog& dialog, std::size_t selected);

// A button's initial chooses it, the arrows move the selection, and Enter takes it.
DialogChoice choose(const Dialog& dialog, std::size_t selected, std::string_view key);

}  // namespace velkora
