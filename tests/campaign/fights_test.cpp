/*
 * Checks what a fight pays and when rebels come. The level tests win at once against empty slots,
 * so that only the reward changes the state; the rebel tests start random_battle at chosen stages
 * and follow its draws with a copied or rigged generator.
 */
#include "campaign/fights/random_battles.hpp"
#include "campaign/fights/rewards.hpp"
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

// Against empty slots the battle is won at once.
void win(Game& game, Reward reward) {
    game.run(
        [reward](GameState& state, Console& console) { fight_and_reward(state, console, reward); });
    game.settle();
}

TEST(Levels, OneIsGainedWhenTheExperienceNeededFallsBelowOne) {
    Game game;
    // 400 is needed at first, so 399 leaves exactly 1, which is not yet below one.
    win(game, {.gold = 55, .experience = 399});
    EXPECT_EQ(game.state.gold, 255);
    EXPECT_EQ(game.state.army_level, 1);

    game.state.tactic_points = 1;
    win(game, {.experience = 99999});
    EXPECT_EQ(game.screen().row(2), "Your army has gained a level!");
    EXPECT_EQ(game.screen().row(3), "Your now at level 2");
    EXPECT_THAT(game.screen(), is_text_alone());
    game.type(shift);
    EXPECT_TRUE(game.has_ended());
    // Only one level is gained however large the reward, and the surplus is dropped: the need
    // starts afresh at 800. Points and their maximum both rise by 5, but the men stay at 120 under
    // the new maximum.
    EXPECT_EQ(game.state.exp_to_level, 800);
    EXPECT_EQ(game.state.tactic_points, 6);
    EXPECT_EQ(game.state.tactic_points_max, 10);
    EXPECT_EQ(game.state.party[1].max_men, 137);
    EXPECT_EQ(game.state.party[1].men, 120);
    EXPECT_EQ(game.state.party[3].max_men, 237) << "Minoan is not of the player's own army";
}

TEST(Levels, TheHighOnesCostMoreStepByStep) {
    // The need is the level times a rate that rises at 35, 40, 45 and 50: 34 * 400 = 13600, then
    // 35 * 600 = 21000, 40 * 900, 45 * 1500 and 50 * 2500.
    const std::pair<Number, Number> steps[] = {{34, 13600}, {35, 21000}, {39, 23400}, {40, 36000},
                                               {44, 39600}, {45, 67500}, {49, 73500}, {50, 125000}};
    for (const auto& [level, needed] : steps) {
        Game game;
        game.state.army_level = level - 1;
        win(game, {.experience = 400});
        EXPECT_EQ(game.state.exp_to_level, needed) << "level " << level;
    }
}

TEST(RandomBattles, ComeAtEveryStageButTheFiveQuietOnes) {
    std::vector<Number> quiet;
    Number last_size = 0;
    for (int stage = 0; stage <= 52; ++stage) {
        Game game;
        game.state.story_stage = static_cast<Number>(stage);
        Random expected = game.console.random();
        // One draw is used at every stage, quiet or not, which keeps later draws the same either
        // way.
        expected.next_random();
        game.run(random_battle);

        if (game.has_ended()) {
            quiet.push_back(game.state.story_stage);
        } else {
            // Over the stages with a battle, the first slot's men may stay level but must not
            // shrink.
            EXPECT_GE(game.state.enemy[1].men, last_size) << "stage " << stage;
            last_size = game.state.enemy[1].men;
        }
        EXPECT_EQ(game.console.random().next_random(), expected.next_random()) << "stage " << stage;
    }
    EXPECT_THAT(quiet, testing::ElementsAre(3, 9, 18, 19, 26));
}

TEST(RandomBattles, InheritNoUnitsAndPayForEachRebelEvenWhenLostAtTheSiege) {
    Game game;
    game.make_helpless();
    game.state.story_stage = 41;
    game.state.enemy[4] = enemy_unit("Survivor", 30000, Str{99}, lance, super_armor);
    // The number of rebels is 2 plus a draw below 4; this picks three, so slot 4 must come out
    // empty and not keep its earlier unit.
    game.rig([](Random next) { return next.next_below(4) + 2 == 3; });
    game.run(random_battle);
    EXPECT_EQ(game.state.enemy[3].name, "Rebel");
    EXPECT_EQ(game.state.enemy[4], EnemyUnit{});

    game.fight_automatically();
    EXPECT_TRUE(game.has_ended());
    // Three rebels pay 3 * 170 = 510 gold, although the battle is lost: at stage 41 a defeat
    // returns to the caller, which still gives the reward.
    EXPECT_EQ(game.state.gold, 200 + 3 * 170);
    EXPECT_EQ(game.state.exp_to_level, 1000000 - 3 * 1100);
}

}  // namespace
}  // namespace velkora
