#include "console/sdl/key_translation.hpp"

#include <string_view>

#include "console/input/keys.hpp"

namespace velkora {
namespace {

// The characters of code page 437 from code 128 on.
constexpr std::u16string_view upper_half =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(upper_half.size() == 128);

struct NamedKey {
    SDLKey key;
    SDLKey keypad_key;  // Stands for it when it comes without a character, as with Num Lock off.
    std::string_view text;
};

constexpr NamedKey named_keys[] = {
    {SDLK_UP, SDLK_KP8, keys::up},
    {SDLK_LEFT, SDLK_KP4, keys::left},
    {SDLK_RIGHT, SDLK_KP6, keys::right},
    {SDLK_DOWN, SDLK_KP2, keys::down},
    {SDLK_RETURN, SDLK_KP_ENTER, keys::enter},
    {SDLK_BACKSPACE, SDLK_BACKSPACE, keys::backspace},
};

bool is_with(const SDL_keysym& key, int modifiers) {
    return (key.mod & modifiers) != 0;
}

std::string character(std::size_t code) {
    return {static_cast<char>(code)};
}

std::string text_of(const SDL_keysym& key) {
    for (const NamedKey& named : named_keys) {
        if (key.sym == named.key || (key.sym == named.keypad_key && key.unicode == 0)) {
            return std::string(named.text);
        }
    }
    // Not every SDL turns Ctrl and a letter into the control character by itself.
    if (is_with(key, KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return character(static_cast<std::size_t>(key.sym - SDLK_a) + 1);
    }
    if (key.unicode > 0 && key.unicode < SDLK_DELETE) {
        return character(key.unicode);
    }
    const std::size_t index = upper_half.find(key.unicode);
    return index == std::u16string_view::npos ? "" : character(128 + index);
}

}  // namespace

bool switches_full_screen(const SDL_keysym& key) {
    return is_with(key, KMOD_ALT) && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER);
}

Event translate_key_press(const SDL_keysym& key) {
    // Break shares its key with Pause, and mostly arrives as that key with Ctrl.
    const bool ctrl = is_with(key, KMOD_CTRL);
    if (key.sym == SDLK_BREAK || (ctrl && (key.sym == SDLK_PAUSE || key.sym == SDLK_SCROLLOCK))) {
        return {Event::Kind::quit};
    }
    if (key.sym == SDLK_PAUSE || (ctrl && key.sym == SDLK_NUMLOCK)) {
        return {Event::Kind::halt};
    }
    return {Event::Kind::key_press, text_of(key)};
}

}  // namespace velkora
