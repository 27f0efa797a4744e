/*
 * Opens the two error dialogs on a test terminal and answers them with keys. An ordinary error
 * lets the program go on or end, depending on the answer, while running out of memory leaves no
 * choice.
 */
#include <new>

#include "support/matchers.hpp"
#include "support/terminal.hpp"

namespace velkora {
namespace {

TEST(ErrorDialog, IsAnsweredOnlyByNewKeysWhichGoNoFurther) {
    // Keys that mean nothing here are passed over, as in "x7Y". Enter takes the marked answer,
    // which is yes at first; right moves to no, and left moves back.
    const std::pair<std::string, bool> answers[] = {
        {"y", true},  {"x7Y", true},         {"\r", true}, {right + left + "\r", true},
        {"N", false}, {right + "\r", false},
    };
    for (const auto& [keys, goes_on] : answers) {
        SCOPED_TRACE(keys);
        Terminal terminal;
        terminal.start([&](Console& console) {
            console.locate_cursor(13, 20);
            console.print_string("Name: ");
            // Pressed before the dialog opens, so it must not count as a no. It waits and reaches
            // the input afterwards, as "Name: n" shows.
            terminal.press_meanwhile("n");
            console.report(RuntimeError(ErrorCode::file_not_found));
            console.input_text();
        });
        for (const char* text : {"Unhandled Error #", "Line:", "File not found", "Continue?"}) {
            EXPECT_THAT(terminal.screen(), shows(text));
        }

        terminal.type(keys);
        EXPECT_EQ(terminal.has_ended(), !goes_on);
        if (goes_on) {
            EXPECT_EQ(terminal.screen().row(13), std::string(19, ' ') + "Name: n");
            // No light grey may remain, so nothing in the dialog's colour is left on the screen.
            EXPECT_EQ(terminal.screen().count(Color::light_grey), 0);
        }
    }
}

TEST(ErrorDialog, RunningOutOfMemoryIsShownAndEndsTheProgram) {
    Terminal terminal;
    terminal.start([](Console&) { throw std::bad_alloc(); });
    EXPECT_THAT(terminal.screen(), shows("Critical Error #"));
    EXPECT_THAT(terminal.screen(), shows("Out of memory"));
    // The same key lets the program go on after an ordinary error.
    terminal.type("\r");
    EXPECT_TRUE(terminal.has_ended());
}

}  // namespace
}  // namespace velkora
