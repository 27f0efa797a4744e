#include "support/matchers.hpp"
#include "window/desktop.hpp"

namespace velkora {
namespace {

namespace fs = std::filesystem;

// A copy of the program in a folder of its own, so that no real save is ever touched.
class RealProgram : public testing::Test {
protected:
    RealProgram() { fs::copy_file(VELKORA_PROGRAM, program); }

    TemporaryFolder home;
    TemporaryFolder elsewhere;
    fs::path program = home.path() / "velkora";
};

class RealWindow : public RealProgram {
protected:
    // Presses the keys and waits until the window answers with the text.
    void press_and_see(const std::string& keys, const std::string& text) {
        desktop.press(keys);
        if (!desktop.comes_to_show(text)) {
            throw std::runtime_error("never showed " + text + ":\n" + desktop.screen().text());
        }
    }

    // The party's red body stands in the middle of the map.
    bool shows_map() const { return desktop.screen().pixel(340, 260) == Color::red; }

    void press_and_see_map(const std::string& keys) {
        desktop.press(keys);
        if (!eventually([&] { return shows_map(); })) {
            throw std::runtime_error("never showed the map:\n" + desktop.screen().text());
        }
    }

    Process& launch(const fs::path& path, const fs::path& from) {
        Process& game = desktop.launch(path, from);
        EXPECT_TRUE(desktop.comes_to_show("How fast is your computer?"));
        return game;
    }

    Desktop desktop;
};

TEST_F(RealProgram, SaysInOneLineThatThereIsNoDisplay) {
    Process game(command_for(program, {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}),
                 elsewhere.path() / "log");
    EXPECT_EQ(game.exit_code(), 1);
    EXPECT_THAT(game.output(), testing::MatchesRegex("Cannot open a window[^\n]*\n"));
}

TEST_F(RealWindow, TakesANumberAndEndsOnBreak) {
    Process& game = launch(program, home.path());
    press_and_see("1 x 2 ctrl+g BackSpace period 5", "? 1.5\n");
    press_and_see("Return", "Load saved game?");
    desktop.press("ctrl+Pause");
    EXPECT_EQ(game.exit_code(), 0) << game.output();
}

TEST_F(RealWindow, EndsWhenClosedEvenInADialog) {
    Process& game = launch(program, home.path());
    press_and_see("Return 1 Return", "File not found");
    desktop.close_window();
    EXPECT_EQ(game.exit_code(), 0) << game.output();
}

TEST_F(RealWindow, SavesBesideTheProgramAndLoadsFromAnywhere) {
    Process& first = launch(program, "/");
    press_and_see("Return Return", "version 1.00");
    press_and_see("shift", "What is your name?");
    press_and_see("A d a Return Return", "Minoan:");
    press_and_see_map("shift");

    // One step in twelve meets rebels, whom automatic play beats. On the map, 8 does nothing and
    // Enter shows the status screen, which Shift closes again.
    desktop.press("Left 8 Return");
    ASSERT_TRUE(eventually([&] {
        desktop.press("shift");
        return shows_map();
    }));
    desktop.press("s");
    ASSERT_TRUE(eventually([&] { return home.names().contains("Forvel3.sav"); }));
    press_and_see("q", "Press any key to continue");
    desktop.press("space");
    ASSERT_EQ(first.exit_code(), 0) << first.output();

    fs::create_symlink(program, elsewhere.path() / "link");
    Process& second = launch("./link", elsewhere.path());
    press_and_see_map("Return 1 Return");
    EXPECT_EQ(desktop.screen().pixel(370, 270), Color::dark_grey) << "the castle is one step east";
    press_and_see("Return", "\nAda ");
    desktop.close_window();
    EXPECT_EQ(second.exit_code(), 0) << second.output();

    EXPECT_THAT(home.names(),
                testing::ElementsAre("Forvel1.sav", "Forvel2.sav", "Forvel3.sav", "velkora"));
    EXPECT_THAT(elsewhere.names(), testing::ElementsAre("link"));
}

}  // namespace
}  // namespace velkora
