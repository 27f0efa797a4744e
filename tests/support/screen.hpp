// A page as a player reads it: its text is recognised from the pixels.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "console/screen/page.hpp"

namespace velkora {

class Screen {
public:
    Screen() = default;
    explicit Screen(Page page) : page_(std::move(page)) {}

    // A row without its trailing blanks. A cell that shows no character reads as a blank.
    std::string row(int row) const;
    std::string text() const;
    bool shows(std::string_view text) const;

    bool has_cursor_at(int row, int column) const;
    const Page& page() const { return page_; }
    Color pixel(int x, int y) const { return page_.row(y)[x]; }
    int count(Color color, int left = 0, int top = 0, int right = Page::width - 1,
              int bottom = Page::height - 1) const;

    bool operator==(const Screen&) const = default;

private:
    Page page_;
};

std::ostream& operator<<(std::ostream& stream, const Screen& screen);

}  // namespace velkora
