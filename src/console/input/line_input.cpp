// The console's line input: echo, Backspace, the cursor and the bell.
#include "console/console.hpp"
#include "console/input/entry.hpp"
#include "console/input/keys.hpp"

namespace velkora {
namespace {

bool is_printable(std::string_view key) {
    // Extended keys are two characters long and so fail the size test. The cast matters where char
    // is signed, as codes from 128 up would be negative there.
    return key.size() == 1 && static_cast<unsigned char>(key[0]) >= ' ';
}

}  // namespace

// The entry only grows by keys that `parse` accepts, and Backspace returns it to a shorter text
// accepted before. `parse` must therefore also accept the empty text, because Enter may come
// first.
auto Console::read_entry(const auto& parse) {
    std::string entry;
    for (auto key = await_key_at_cursor(); key != keys::enter; key = await_key_at_cursor()) {
        if (key == keys::bell) {
            host_.beep();
        } else if (key == keys::backspace && !entry.empty()) {
            entry.pop_back();
            erase_last_character();
        } else if (is_printable(key) && parse(entry + key)) {
            entry += key;
            print_string(key);
        }
    }
    end_line();
    return *parse(entry);  // NOLINT(bugprone-unchecked-optional-access): checked at every key.
}

std::vector<float> Console::input_values(std::size_t count) {
    return read_entry([count](std::string_view entry) { return parse_number_entry(entry, count); });
}

std::string Console::input_text() {
    return read_entry(parse_text_entry);
}

std::string Console::await_key_at_cursor() {
    // The cursor is drawn before the page is shown and taken away before anything else is painted,
    // or flipping it again would corrupt the cell.
    flip_cursor();
    show_page();
    keyboard_.await_typed_key(forever);
    flip_cursor();
    return keyboard_.read_key();
}

}  // namespace velkora
