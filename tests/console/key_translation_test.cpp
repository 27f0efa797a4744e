/*
 * Puts a table of SDL key presses through translate_key_press and compares the kind and text of
 * the Event that each one yields. The rows set the key symbol, the modifiers and the Unicode value
 * against one another, and so show which of them decides in a given case.
 */
#include "console/sdl/key_translation.hpp"

#include "console/input/keys.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

TEST(KeyTranslation, MakesTheSameOfBothSdlsReports) {
    using enum Event::Kind;
    // Q with a Unicode value of u'A' gives "A", as that value wins over the symbol. Keypad 8 is
    // the up arrow with value 0, and a digit with Num Lock and u'8'.
    const struct {
        const char* why;
        SDLKey sym;
        SDLMod mod;
        Uint16 unicode;
        Event::Kind kind;
        std::string_view text;
    } cases[] = {
        {"the layout decides", SDLK_q, KMOD_LSHIFT, u'A', key_press, "A"},
        {"in the code page", SDLK_WORLD_68, KMOD_NONE, u'ä', key_press, "\x84"},
        {"late in the code page", SDLK_2, KMOD_MODE, u'²', key_press, "\xFD"},
        {"not in the code page", SDLK_e, KMOD_MODE, u'€', key_press, ""},
        {"Shift alone", SDLK_LSHIFT, KMOD_NONE, 0, key_press, ""},
        {"keypad arrow", SDLK_KP8, KMOD_NONE, 0, key_press, keys::up},
        {"keypad digit", SDLK_KP8, KMOD_NUM, u'8', key_press, "8"},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, 0, key_press, keys::enter},
        {"bell as a code", SDLK_g, KMOD_LCTRL, 7, key_press, keys::bell},
        {"bell as a letter", SDLK_g, KMOD_RCTRL, u'g', key_press, keys::bell},
        {"Pause", SDLK_PAUSE, KMOD_NONE, 0, halt, ""},
        {"Ctrl+Num Lock", SDLK_NUMLOCK, KMOD_LCTRL, 0, halt, ""},
        {"Ctrl+Pause", SDLK_PAUSE, KMOD_LCTRL, 0, quit, ""},
        {"Ctrl+Scroll Lock", SDLK_SCROLLOCK, KMOD_LCTRL, 0, quit, ""},
    };
    for (const auto& key : cases) {
        const Event event = translate_key_press({0, key.sym, key.mod, key.unicode});
        EXPECT_EQ(event.kind, key.kind) << key.why;
        EXPECT_EQ(event.key, key.text) << key.why;
    }
}

}  // namespace
}  // namespace velkora
