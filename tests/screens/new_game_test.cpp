/*
 * Launches the whole program and plays through its opening: two questions, the title, the player's
 * name and the king's request. Sitting out the waits moves the clock, which lets the title's
 * timing be checked.
 */
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

using namespace std::chrono_literals;

TEST(NewGame, TheFanOpensOverASecondThatKeysDoNotShorten) {
    Game game;
    game.launch();
    // A bare Enter answers 0 to each of the two questions; Bo stays in the queue through the title
    // and turns up at the name prompt.
    game.press("\r\rBo");
    while (game.clock < 500ms) {
        game.sit_out();
    }
    EXPECT_EQ(game.screen().pixel(240, 110), Color::yellow);
    EXPECT_EQ(game.screen().pixel(400, 110), Color::black);

    while (game.clock < 1s) {
        game.sit_out();
    }
    EXPECT_EQ(game.screen().pixel(400, 110), Color::yellow);
    EXPECT_EQ(game.screen().row(13), std::string(29, ' ') + "Fortune of Velkora RPG");
    EXPECT_EQ(game.state.unit_index, -0.09904858F);

    Random expected;
    expected.seed_random(0);
    // The program must have drawn exactly as many random numbers as this loop does, or the next
    // ones would not agree.
    for (int line = 0; line < 1001; ++line) {
        expected.next_random();
    }
    EXPECT_EQ(game.console.random().next_random(), expected.next_random());

    EXPECT_THAT(game.screen().row(17), HasSubstr("Conquer Velkora's enemies"));
    EXPECT_THAT(game.screen(), Not(shows("How fast")));
    EXPECT_EQ(game.sit_out(), 7s);
    EXPECT_THAT(game.screen(), is_text_alone());
    EXPECT_EQ(game.screen().row(2), "Guard: Welcome. What is your name?    Bo");
}

TEST(NewGame, TheKingAsksUntilTheAnswerIsNotNo) {
    Game game;
    game.launch();
    game.type("1\r2");
    const std::string title = game.watch("\r");
    EXPECT_THAT(title, HasSubstr("version 1.00"));
    EXPECT_THAT(title, Not(HasSubstr("Fortune")));

    game.type("Gwendolyn of the Marsh\r");
    EXPECT_EQ(game.screen().row(3), "King Zul:  Welcome Gwendolyn of the Marsh");
    // The row above holds 41 characters and this piece at least 43, too many for 80 columns, so it
    // moves down whole, full stop included.
    EXPECT_EQ(game.screen().row(4), ". I have called you here because I hear you");
    EXPECT_THAT(game.screen(), shows("Do you accept?"));

    game.type("NO\rno\rnO\rNo\r");
    EXPECT_EQ(game.screen().row(13), "           Please reconsider. The kingdom needs you!");
    EXPECT_THAT(game.watch("No!\r"), HasSubstr("Thank you.\nMinoan:  "));
    EXPECT_TRUE(game.is_idle());
    EXPECT_THAT(game.screen(), shows_map_of(game.state));
    EXPECT_EQ(game.state.party[1].name, "Gwendolyn of the Marsh");
}

}  // namespace
}  // namespace velkora
