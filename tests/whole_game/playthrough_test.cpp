/*
 * Has a Player play the game through to its ending, then checks the final screen and the count of
 * recorded stages; the printed totals are not checked.
 */
#include "support/matchers.hpp"
#include "whole_game/player.hpp"

namespace velkora {
namespace {

TEST(WholeGame, IsWonThroughTheKeyboardAlone) {
    Player player;
    player.play_to_the_ending();

    const Player::Record& record = player.record();
    EXPECT_EQ(player.game().screen().row(2), " YOU WIN, THE END!!!");
    EXPECT_EQ(record.stages.size(), 52);
    std::cout << record.battles << " battles, " << record.steps << " steps, " << record.loads
              << " loads, level " << player.game().state.army_level << '\n';
}

}  // namespace
}  // namespace velkora
