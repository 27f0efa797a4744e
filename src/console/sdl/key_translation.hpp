// What a key that SDL reports means to the console.
#pragma once

#include <SDL.h>

#include "console/host.hpp"

namespace velkora {

bool switches_full_screen(const SDL_keysym& key);

Event translate_key_press(const SDL_keysym& key);

}  // namespace velkora
