#include "console/sdl/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "console/sdl/key_translation.hpp"

namespace velkora {
namespace {

// SDL cannot sleep until an event comes, so it is asked at this interval. A page does not have to
// wait for it.
constexpr Time poll_interval{30};

void configure_sdl() {
    // Left to itself, SDL falls back to a driver that shows nothing, and the game waits unseen.
    const bool only_wayland =
        std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr;
    ::setenv("SDL_VIDEODRIVER", only_wayland ? "wayland" : "x11", 1);

    // On newer systems SDL 1.2 is a layer over SDL 2, which would load 90 MB of OpenGL to show a
    // still picture. Only Wayland cannot do without.
    if (!only_wayland) {
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }

    // Otherwise every second press of a lock key is reported as a release.
    ::setenv("SDL_DISABLE_LOCK_KEYS", "1", 1);
}

}  // namespace

Window::Window(Mailbox& mailbox) : mailbox_(mailbox) {
    configure_sdl();
    const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0;
    if (started) {
        SDL_WM_SetCaption("Untitled", "Untitled");
    }
    if (!started || SDL_SetVideoMode(Page::width, Page::height, 32, SDL_SWSURFACE) == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("Cannot open a window. Is there a display? (" + reason + ")");
    }
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
}

Window::~Window() {
    bell_.reset();
    SDL_Quit();
}

void Window::run_event_loop() {
    for (;;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event);
        }
        const Mailbox::News news = mailbox_.take_news(page_, poll_interval);
        if (news.program_ended) {
            return;
        }
        if (news.new_page) {
            present();
        }
        if (bell_ && bell_->has_finished()) {
            bell_.reset();
        }
        if (news.beep && !bell_) {
            bell_.emplace();
        }
    }
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        handle_key_down(event.key.keysym);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == held_key_) {
            held_key_ = SDLK_UNKNOWN;
        }
        break;
    case SDL_VIDEOEXPOSE:
        present();
        break;
    case SDL_QUIT:
        mailbox_.post_event({Event::Kind::quit});
        break;
    default:
        break;
    }
}

void Window::handle_key_down(const SDL_keysym& key) {
    const bool is_repeat = key.sym == held_key_ && key.sym != SDLK_UNKNOWN;
    held_key_ = key.sym;

    if (switches_full_screen(key)) {
        if (!is_repeat) {
            SDL_WM_ToggleFullScreen(SDL_GetVideoSurface());
            present();
        }
        return;
    }
    Event event = translate_key_press(key);
    if (is_repeat && event.kind == Event::Kind::key_press) {
        event.kind = Event::Kind::key_repeat;
    }
    mailbox_.post_event(event);
}

void Window::present() {
    SDL_Surface* surface = SDL_GetVideoSurface();
    if (surface == nullptr || SDL_LockSurface(surface) != 0) {
        return;
    }
    std::array<Uint32, palette.size()> pixel_values{};
    std::ranges::transform(palette, pixel_values.begin(), [&](Uint32 rgb) {
        return SDL_MapRGB(surface->format, static_cast<Uint8>(rgb >> 16),
                          static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
    });

    auto* target = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < Page::height; ++y) {
        std::transform(page_.row(y), page_.row(y) + Page::width, target,
                       [&](Color color) { return pixel_values[static_cast<std::size_t>(color)]; });
        target += surface->pitch / sizeof(Uint32);
    }
    SDL_UnlockSurface(surface);
    SDL_Flip(surface);
}

}  // namespace velkora
