/*
 * Tries the tactics command from Ada's first prompt, with the army level and tactic points chosen
 * by each test. The level decides what is listed, the points what can be paid for, and the prompt
 * that follows tells whether the turn was kept or lost. Tests may still change the state after
 * construction, since the battle reads it as it goes on.
 */
#include "battle/battle.hpp"
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

using namespace std::chrono_literals;

// Ada at the prompt, against an armoured unit in slot 2 and another in slot 5.
struct TacticsGame : Game {
    TacticsGame(Number army_level, Number tactic_points) {
        state.army_level = army_level;
        state.tactic_points = tactic_points;
        state.enemy[2] = enemy_unit("Two", 20000, Str{50}, axe, super_armor);
        state.enemy[5] = enemy_unit("Five", 20000, Str{50}, axe, super_armor);
        run(fight_battle);
    }
};

TEST(Tactics, ARefusalGivesTheUnitAnotherCommand) {
    // Level 1 knows no tactic at all; level 2 knows one that costs 2, so a single point is too
    // few.
    const std::tuple<Number, Number, const char*> refusals[] = {
        {1, 0, "You haven't learned any tactics yet."},
        {2, 1, "You don't have enough tactic points to do that"},
    };
    for (const auto& [level, points, message] : refusals) {
        TacticsGame game(level, points);
        game.press("6\r");
        EXPECT_EQ(game.sit_out(), 3s);
        EXPECT_EQ(game.screen().row(3), message);
        EXPECT_TRUE(game.is_at_battle_prompt());
        EXPECT_THAT(game.screen().row(1), StartsWith("Ada "));
    }
}

TEST(Tactics, TheListFollowsTheLevel) {
    // The list holds the newest tactics, three at most here: by level 5 the first has dropped off.
    const std::pair<Number, const char*> lists[] = {
        {2, "1) Rally(2-TP HEAL)\n\n"},
        {5, "2) Scream(2-TP HIT ALL)     3) Charge(3-TP BIG HIT)\n4) Leadership(4-TP HEAL)\n"},
        {33, "16) Medicine(18-TP HEAL)     17) Nuke(30-TP HIT ALL)\n18) Behead(41-TP BIG HIT)\n"},
    };
    for (const auto& [level, list] : lists) {
        TacticsGame game(level, 2);
        game.type("6\r");
        EXPECT_EQ(game.screen().row(3) + '\n' + game.screen().row(4) + '\n', list);
    }
}

TEST(Tactics, AChoiceThatCannotBeUsedLosesTheTurn) {
    // Unlike an attack command, 2.5 is not rounded to 2, which this level could use and pay for.
    for (const std::string choice : {"", "2.5", "19", "7", "6"}) {
        TacticsGame game(8, 6);
        const GameState before = game.state;
        game.type("6\r" + choice + "\r");
        EXPECT_EQ(game.state, before) << choice;
        EXPECT_THAT(game.screen().row(1), StartsWith("Creim ")) << choice;
    }
}

TEST(Tactics, AHiddenHealStillRevivesAndStopsAtTheMaximum) {
    TacticsGame game(10, 2);
    // Creim rises from 0 to 30 men, in time to take the very next turn, while Ada, already at her
    // maximum of 120, gains nothing.
    game.state.party[2].men = 0;
    game.type("6\r1\r");
    EXPECT_EQ(game.state.tactic_points, 0);
    EXPECT_EQ(game.state.party[1].men, 120);
    EXPECT_EQ(game.state.party[2].men, 30);
    EXPECT_THAT(game.screen().row(1), StartsWith("Creim "));
}

TEST(Tactics, HitAllRollsForEverySlotAndReportsTheLiving) {
    TacticsGame game(3, 5);
    Random rolls = game.console.random();
    std::array<int, 5> damage{};
    // Each slot takes one roll of 15 to 44 in order, empty ones included, so slot 2 gets the
    // second and slot 5 the fifth.
    std::ranges::generate(damage, [&] { return 15 + rolls.next_below(30); });

    game.type("6\r2");
    EXPECT_THAT(game.watch("\r"),
                HasSubstr("\nScream killed " + std::to_string(damage[1]) + " of Two's men.\n"));
    // One second for each of the two reports; the three empty slots add no pause.
    EXPECT_EQ(game.clock, 2s);
    EXPECT_EQ(game.state.enemy[5].men, 20000 - damage[4]);
    EXPECT_EQ(game.state.tactic_points, 3);
}

TEST(Tactics, ABigHitDrawsALivingTargetAndThenItsDamage) {
    TacticsGame game(33, 41);
    // The first draw gives slot 1, which is empty and is drawn again; the second gives slot 5.
    game.rig([](Random next) { return next.next_below(5) == 0 && next.next_below(5) == 4; });
    Random rolls = game.console.random();
    rolls.next_random();
    rolls.next_random();

    game.type("6\r18\r");
    // The damage is 5000 plus a roll below 10000, and 20000 - 5000 leaves the 15000 here.
    EXPECT_EQ(game.state.enemy[5].men, 15000 - rolls.next_below(10000));
    EXPECT_EQ(game.state.enemy[2].men, 20000);
    EXPECT_EQ(game.state.tactic_points, 0);
}

}  // namespace
}  // namespace velkora
