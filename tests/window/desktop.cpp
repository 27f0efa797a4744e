/*
 * Runs the program on a private Xvfb server and acts as its user. The constructor starts the
 * server and connects to it, and launch must come next, because it finds the window that the other
 * methods use. Keys go in through xdotool, a separate client, while closing and reading pixels use
 * the connection held here. Waiting is done by polling with eventually, and failures are thrown
 * with the output of the process concerned where that helps.
 */
#include "window/desktop.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <sstream>
#include <utility>

namespace velkora {
namespace {

void require(bool condition, const std::string& otherwise) {
    if (!condition) {
        throw std::runtime_error(otherwise);
    }
}

}  // namespace

std::vector<std::string> command_for(const std::filesystem::path& program,
                                     std::vector<std::string> env_arguments) {
    std::vector<std::string> command = std::move(env_arguments);
    // `env` takes its options before any NAME=value, and the program last, so the caller's
    // arguments stay ahead of the settings below.
    command.insert(command.begin(), "env");
    // The bell is not to ring on the desktop of whoever runs the tests.
    command.emplace_back("SDL_AUDIODRIVER=dummy");
    // SDL and Xlib leave memory behind at exit. The game's own leaks show in the other tests.
    command.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    // The inner quotes keep a path with blanks or colons in one piece when the sanitizer splits
    // its options.
    command.emplace_back("TSAN_OPTIONS=suppressions=\"" VELKORA_TSAN_SUPPRESSIONS "\"");
    // A relative program such as "./link" is looked up after `env` has carried out --chdir, so it
    // counts from that folder.
    command.push_back(program);
    return command;
}

struct Desktop::Connection {
    Display* display = nullptr;
    ::Window window = None;

    bool is_the_game(::Window candidate) const {
        char* name = nullptr;
        XWindowAttributes attributes{};
        // The name is compared only after XFetchName succeeds, as it is null otherwise. The width
        // must match because screen() reads a full page of pixels.
        const bool matches = XFetchName(display, candidate, &name) != 0 &&
                             std::string_view(name) == "Untitled" &&
                             XGetWindowAttributes(display, candidate, &attributes) != 0 &&
                             attributes.map_state == IsViewable && attributes.width == Page::width;
        XFree(name);
        return matches;
    }

    bool find_window() {
        ::Window ignored = None;
        ::Window* children = nullptr;
        unsigned count = 0;
        // Only direct children of the root are listed, which is enough as no window manager runs
        // here to wrap windows in frames.
        XQueryTree(display, DefaultRootWindow(display), &ignored, &ignored, &children, &count);
        window = None;
        for (const ::Window child : std::span(children, count)) {
            if (is_the_game(child)) {
                window = child;
            }
        }
        XFree(children);
        return window != None;
    }
};

// Descriptor 1 is the standard output, which Process sends to the log, so the display number is
// read from there. The log folder has to exist before the server starts.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"},
              logs_.path() / "server"),
      x_(std::make_unique<Connection>()) {
    // The server prints the number of its display, on a line of its own, once it is ready.
    const auto connect = [&] {
        std::istringstream output(server_.output());
        // A last line without its newline is skipped: "1" may be the beginning of "12".
        for (std::string line; std::getline(output, line) && !output.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
                display_name_ = ':' + line;
                x_->display = XOpenDisplay(display_name_.c_str());
            }
        }
        return x_->display != nullptr;
    };
    // Waits in a statement of its own, since as an argument of require it could run after the
    // output was read for the message.
    const bool connected = eventually(connect);
    require(connected, "Xvfb did not start:\n" + server_.output());

    // A window may vanish between being listed and being asked for its name.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// The members go afterwards in reverse order, so the program is ended before the server it draws
// on.
Desktop::~Desktop() {
    XCloseDisplay(x_->display);
}

Process& Desktop::launch(const std::filesystem::path& program, const std::filesystem::path& from) {
    Process& process =
        program_.emplace(command_for(program, {"--chdir", from, "DISPLAY=" + display_name_}),
                         logs_.path() / "program");
    const bool appeared = eventually([&] { return x_->find_window(); });
    require(appeared, "no window appeared:\n" + process.output());
    // With no window manager to hand out the focus, it is set here. XSync waits until the server
    // has done so, before xdotool sends keys over another connection.
    XSetInputFocus(x_->display, x_->window, RevertToPointerRoot, CurrentTime);
    XSync(x_->display, False);
    return process;
}

void Desktop::press(const std::string& keys) {
    std::vector<std::string> command{"env", "DISPLAY=" + display_name_, "xdotool", "key"};
    std::istringstream names(keys);
    command.insert(command.end(), std::istream_iterator<std::string>(names), {});
    // Waiting for the exit code means that xdotool has finished before press returns.
    require(Process(command, logs_.path() / "keys").exit_code() == 0, "cannot press " + keys);
}

// What a window manager sends when the close button is clicked.
void Desktop::close_window() {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x_->window;
    event.xclient.message_type = XInternAtom(x_->display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(x_->display, "WM_DELETE_WINDOW", False));
    XSendEvent(x_->display, x_->window, False, NoEventMask, &event);
    // Without this the event could stay in Xlib's buffer while the caller waits for the program to
    // end.
    XSync(x_->display, False);
}

Screen Desktop::screen() const {
    XImage* image =
        XGetImage(x_->display, x_->window, 0, 0, Page::width, Page::height, AllPlanes, ZPixmap);
    require(image != nullptr, "the window is gone");
    Page page;
    for (int y = 0; y < Page::height; ++y) {
        for (int x = 0; x < Page::width; ++x) {
            // The mask drops the bits above the 24 of the color. The place in the palette is the
            // Color: the entry at index 4 becomes Color 4.
            const auto* color = std::ranges::find(palette, XGetPixel(image, x, y) & 0xFFFFFFU);
            page.plot(x, y, static_cast<Color>(color - palette.begin()));
        }
    }
    XDestroyImage(image);
    return Screen(page);
}

// Takes a fresh picture on each try, and throws rather than returning false if the window goes
// away meanwhile.
bool Desktop::comes_to_show(const std::string& text) const {
    return eventually([&] { return screen().shows(text); });
}

}  // namespace velkora
