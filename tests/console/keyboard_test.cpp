/*
 * Runs short programs on a Terminal and sends key events into their waits, to fix how keys queue
 * up, how they cut a pause short, and how halt and quit events break in. A program stays suspended
 * in its wait while the test goes on, so checks between two key presses see it halfway.
 */
#include "support/matchers.hpp"
#include "support/terminal.hpp"

namespace velkora {
namespace {

using namespace std::chrono_literals;

std::string waiting_keys(Console& console) {
    std::string all;
    for (auto key = console.read_key(); !key.empty(); key = console.read_key()) {
        all += key;
    }
    return all;
}

TEST(Keyboard, HoldsFifteenKeysAndLosesTheRest) {
    Terminal terminal;
    terminal.start([](Console& console) { console.sleep_until(1s); });
    // Shift has no text and takes no place in the queue: of the 17 letters a to q, the first 15
    // stay and p and q are lost.
    terminal.press("abcdefg" + shift + "hijklmnopq");
    EXPECT_EQ(terminal.sit_out(), 1s);
    EXPECT_EQ(waiting_keys(terminal.console), "abcdefghijklmno");
}

TEST(Keyboard, EachPauseNeedsAKeyOfItsOwnAndLeavesItWaiting) {
    Terminal terminal;
    terminal.start([&](Console& console) {
        // The x is sent before the first pause and does not end it; the a does. The repeat leaves
        // the second pause to run its full 4 seconds, Shift ends the third and b the last.
        terminal.press_meanwhile("x");
        console.pause_seconds(3);
        console.pause_seconds(4);
        console.pause_seconds(5);
        console.pause_seconds(until_key);
    });
    terminal.press("a");
    terminal.send({Event::Kind::key_repeat, "a"});
    EXPECT_EQ(terminal.sit_out(), 4s);
    terminal.press(shift);
    EXPECT_EQ(terminal.sit_out(), forever);
    terminal.press("b");

    EXPECT_TRUE(terminal.has_ended());
    EXPECT_EQ(waiting_keys(terminal.console), "xab");
}

TEST(Keyboard, PauseHaltsUntilAKeyThatIsNotPassedOn) {
    Terminal terminal;
    terminal.start([](Console& console) { console.pause_seconds(1); });
    terminal.send({Event::Kind::halt});
    terminal.settle();
    terminal.press("a");
    EXPECT_FALSE(terminal.has_ended());

    terminal.press("b");
    EXPECT_TRUE(terminal.has_ended());
    EXPECT_EQ(waiting_keys(terminal.console), "b");
}

TEST(Keyboard, BreakEndsTheProgramWhereverItWaits) {
    const Program waits[] = {
        [](Console& console) { console.pause_seconds(60); },
        [](Console& console) { console.idle(); },
        [](Console& console) { console.sleep_until(1s); },
        [](Console& console) { console.input_text(); },
        [](Console& console) { console.report(RuntimeError(ErrorCode::overflow)); },
    };
    for (const Program& wait : waits) {
        for (const Event::Kind before : {Event::Kind::halt, Event::Kind::key_repeat}) {
            Terminal terminal;
            terminal.start([&](Console& console) {
                // Quit has to unwind the program out of its wait, so reaching the line after it is
                // a failure.
                wait(console);
                ADD_FAILURE() << "went on after wait " << &wait - std::begin(waits);
            });
            terminal.send({before});
            terminal.send({Event::Kind::quit});
            EXPECT_TRUE(terminal.has_ended());
        }
    }
}

TEST(Keyboard, QuittingWaitsForANewKey) {
    Terminal terminal;
    terminal.start([](Console& console) {
        console.pause_seconds(1);
        console.quit_after_key();
    });
    // The a ends the pause but stays unread in the queue, and quit_after_key must not take it for
    // a new key.
    terminal.press("a");
    EXPECT_EQ(terminal.screen().row(30), "Press any key to continue");
    EXPECT_FALSE(terminal.has_ended());
    terminal.press("a");
    EXPECT_TRUE(terminal.has_ended());
}

TEST(Keyboard, IdlingWakesForAKeyAndShowsOnlyAChangedPage) {
    Terminal terminal;
    terminal.start([](Console& console) {
        console.print_string("once");
        while (console.read_key().empty()) {
            console.idle();
        }
    });
    // Nothing is printed between these two waits, so the second must not show the page again.
    terminal.sit_out();
    terminal.sit_out();
    terminal.press("a");
    EXPECT_TRUE(terminal.has_ended());
    EXPECT_EQ(terminal.pages_shown, 1);
}

}  // namespace
}  // namespace velkora
