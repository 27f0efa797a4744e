#include "script/script.hpp"

#include <string>

#include "script/printed_line.hpp"

namespace velkora {
namespace {

// A name is an item of its own, so a long one breaks the line before or after it, not within.
void play_line(const Party& party, Console& console, const Step& step) {
    constexpr std::size_t marker_length = std::string_view("{1}").size();
    std::string_view rest = step.text;
    for (auto marker = rest.find('{'); marker != std::string_view::npos; marker = rest.find('{')) {
        print_item(console, rest.substr(0, marker));
        print_item(console, party[rest[marker + 1] - '0'].name);
        rest.remove_prefix(marker + marker_length);
    }
    print_line(console, std::string(rest).append(step.padding, ' '));
}

}  // namespace

void play(const GameState& state, Console& console, Script script) {
    for (const Step& step : script) {
        switch (step.kind) {
        case Step::Kind::text_line:
            play_line(state.party, console, step);
            break;
        case Step::Kind::pause:
            console.pause_seconds(step.seconds);
            break;
        case Step::Kind::clear:
            console.clear_screen();
            break;
        }
    }
}

}  // namespace velkora
