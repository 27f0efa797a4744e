// The SDL window and its event loop, which belong to the main thread.
#pragma once

#include <SDL.h>

#include <optional>

#include "console/sdl/bell.hpp"
#include "console/sdl/mailbox.hpp"

namespace velkora {

class Window {
public:
    // Throws a std::runtime_error when there is no display.
    explicit Window(Mailbox& mailbox);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Passes keys in and pages out until the program has ended.
    void run_event_loop();

private:
    void handle(const SDL_Event& event);
    void handle_key_down(const SDL_keysym& key);
    void present();

    Mailbox& mailbox_;
    Page page_;
    SDLKey held_key_ = SDLK_UNKNOWN;
    std::optional<Bell> bell_;
};

}  // namespace velkora
