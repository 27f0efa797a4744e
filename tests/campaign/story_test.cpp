/*
 * Plays the story's battles, gate keepers, ambush and scenes through the test Game. A test puts
 * the party on a cell at a given story stage, which starts whatever waits there, then lets time
 * pass or presses keys, and compares the screen, the clock and the game state with what should
 * follow. win_at() takes the party through a whole battle, while skip_until() presses through
 * pauses one by one for tests that need the screens between them.
 */
#include "campaign/story/scripted_battles.hpp"
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

using namespace std::chrono_literals;
using enum Cell;

// Sits through the introduction and the battle, and returns what was seen after them.
std::string win_at(Game& game, Cell cell, Number stage) {
    // Arriving starts the scene at once, so the party is prepared beforehand.
    game.make_invincible();
    game.arrive(cell, stage);
    return game.fight_automatically();
}

// Cuts pauses short until the game gets where it should, and returns the screen of the last one.
Screen skip_until(Game& game, const std::function<bool()>& has_arrived) {
    Screen last;
    // The limit of 20 makes a story that gets stuck fail the check below instead of looping for
    // ever.
    for (int pauses = 0; pauses < 20 && !has_arrived(); ++pauses) {
        // Taken before the key, so the result is the screen that the last key dismissed, not the
        // one it led to. If the game has arrived already, the result is an empty Screen.
        last = game.screen();
        // Shift ends a pause without leaving a character for the prompt that comes next.
        game.press(shift);
    }
    EXPECT_TRUE(has_arrived()) << game.screen();
    return last;
}

TEST(Story, EveryBattleOpensOnAClearScreenAndEndsInAMenuOrOnTheMap) {
    for (const ScriptedBattleRule& battle : scripted_battle_rules) {
        if (battle.cell == creature_shore || battle.stage == 50) {
            continue;  // The creature and the ending keep their last line on the screen.
        }
        SCOPED_TRACE(testing::Message() << "stage " << battle.stage);
        Game game;
        game.use_outlines();
        game.make_invincible();
        game.arrive(battle.cell, battle.stage);
        EXPECT_THAT(game.screen(), AllOf(shows(":  "), is_text_alone()));
        skip_until(game, [&] { return game.is_at_battle_prompt(); });
        game.press("8\r");

        if (battle.finish == BattleFinish::menu_follows) {
            // Here the menu of the place must open by itself, so the checks of the bare map below
            // do not apply.
            skip_until(game, [&] { return game.screen().shows("You are in "); });
            continue;
        }
        const Screen last_words = skip_until(game, [&] { return game.is_idle(); });
        // With redraw_only the map is drawn around the last words of the aftermath, so they are
        // expected on top of it. If the aftermath is empty, or the finish is another one, an empty
        // Screen is passed and the map must stand alone.
        const bool words_stay =
            battle.finish == BattleFinish::redraw_only && !std::empty(battle.aftermath);
        EXPECT_THAT(game.screen(), shows_map_of(game.state, words_stay ? last_words : Screen()));
    }
}

TEST(Story, ABattleOnAPlacePaysAndOpensItsMenuInTheSamePass) {
    Game game;
    EXPECT_THAT(win_at(game, town_of_velkora, 0), HasSubstr("\nJouny:  "));
    // One key does two things: it ends the pause after the battle and is then read by the menu, as
    // the last check shows.
    game.type("2");
    EXPECT_EQ(game.state.story_stage, 1);
    // A new game has 200 gold, so the battle's 55 were paid before the menu was drawn.
    EXPECT_EQ(game.screen().row(3), "Money you have- 255");
    EXPECT_EQ(game.screen().row(9), "2") << "the key that ended the pause is typed at the menu";
}

TEST(Story, BattlesRaiseAndBreakBridges) {
    Game game;
    win_at(game, castle_sondai, 40);
    // The battle at stage 40 raises all four strait bridges at once.
    for (const Cell cell : {strait_1, strait_2, strait_3, strait_4}) {
        EXPECT_TRUE(game.state.world_map.holds(cell, TerrainCode::bridge));
    }
    win_at(game, fort_zen, 44);
    game.type(shift);
    // The same cell is broken at stage 44 and rebuilt at stage 45, so it has to be checked between
    // the two battles; at the end it would look untouched.
    EXPECT_TRUE(game.state.world_map.holds(quen_bridgehead, TerrainCode::water));
    win_at(game, castle_quenton, 45);
    EXPECT_TRUE(game.state.world_map.holds(quen_bridgehead, TerrainCode::bridge));
}

TEST(Gates, OneKeeperSpeaksUntilTheGatesOwnBattle) {
    // The last field is the party's position once the keeper has sent it back. The dot gate has
    // two rows because its keeper says something else at stage 3 than at stage 2.
    const struct {
        Cell gate;
        Number stage;
        const char* words;
        int pushed_to;
    } gates[] = {
        {guywen_gate, 0, "in here", 366},      {dot_gate, 2, "northern gate", 438},
        {dot_gate, 3, "your king needs", 438}, {quen_gate, 10, "get lost", 729},
        {quenton_gate, 19, "wimp", 814},       {zen_gate, 26, "not Quenton land", 673},
    };
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.words);
        Game game;
        game.use_outlines();
        game.arrive(gate.gate, gate.stage);
        // Kept before time passes, since the words are needed again for the check of the map.
        const Screen keeper = game.screen();
        EXPECT_THAT(keeper.row(2), HasSubstr(gate.words));
        EXPECT_THAT(keeper, is_text_alone());
        game.settle();
        // No key is pressed, so the keeper's words give way by themselves after five seconds.
        EXPECT_EQ(game.clock, 5s);
        EXPECT_EQ(game.state.party_pos, gate.pushed_to);
        // At the quen gate the keeper's words stay on top of the redrawn map; at the other gates
        // the map stands alone.
        EXPECT_THAT(game.screen(),
                    shows_map_of(game.state, gate.gate == quen_gate ? keeper : Screen()));
    }

    Game game;
    game.arrive(dot_gate, 4);
    // At stage 4 somebody else speaks at the same gate, and at stage 5 nobody stops the party, so
    // the game is idle straight after the arrival.
    EXPECT_THAT(game.screen().row(2), StartsWith("Windly:"));
    game.arrive(dot_gate, 5);
    EXPECT_TRUE(game.is_idle());
}

TEST(Companions, JoinAtTheSizeOfTheLevelOrKeepTheSlotsMen) {
    // Zhao Pen takes slot 3, which has 237 men in a new game. At levels 6 and 21 he keeps those
    // 237, while level 8 gives him 295. The row without a name checks that slot 5 is emptied by
    // the battle that brings Wu Young into slot 4. The gold does not depend on the level.
    const struct {
        Cell cell;
        Number stage, level;
        int slot;
        const char* name;
        Number men, strength, gold_after;
    } joinings[] = {
        {castle_quen, 17, 6, 3, "Zhao Pen", 237, 89, 10430},
        {castle_quen, 17, 8, 3, "Zhao Pen", 295, 89, 10430},
        {castle_quen, 17, 21, 3, "Zhao Pen", 237, 89, 10430},
        {castle_quenton, 25, 23, 4, "Wu Young", 2160, 94, 40475},
        {castle_quenton, 25, 23, 5, "", 0, 0, 40475},
        {town_of_dimo, 35, 30, 5, "Wei Guan", 120 + 36, 100, 1700},
    };
    for (const auto& joining : joinings) {
        SCOPED_TRACE(testing::Message() << joining.name << " at level " << joining.level);
        Game game;
        // Set before the battle, because the companion joins, and is given his men, within
        // win_at().
        game.state.army_level = joining.level;
        win_at(game, joining.cell, joining.stage);

        const PartyUnit& unit = game.state.party[joining.slot];
        EXPECT_EQ(unit.name, joining.name);
        // Both numbers are checked, since a companion must join at full strength and not as a unit
        // with losses.
        EXPECT_EQ(unit.max_men, joining.men);
        EXPECT_EQ(unit.men, joining.men);
        EXPECT_EQ(unit.strength, joining.strength);
        EXPECT_EQ(unit.core, unit.name.empty() ? 0 : 1);
        EXPECT_EQ(unit.weapon, "Knife");
        EXPECT_EQ(game.state.gold, joining.gold_after);
    }
}

TEST(Ambush, EachEnemyStrikesOnceAndThePartyGoesOn) {
    Game game;
    for (PartyUnit& unit : game.state.party) {
        unit.armor_class = 100;
    }
    game.use_outlines();
    game.arrive(ambush_bridge, 18);
    EXPECT_THAT(game.screen(), is_text_alone());
    game.settle();
    // Ends the introduction; the two rows checked next belong to the screen after it.
    game.press(shift);
    EXPECT_EQ(game.screen().row(1), "You were caught off guard!");
    EXPECT_THAT(game.screen().row(5), HasSubstr("Quenton"));

    // No key is typed here: the strikes and the parting words go by on their own.
    const std::string seen = game.watch("");
    for (const char* text : {"Spearman killed 1 of", "\n\nQuenton:  Go home Ada"}) {
        EXPECT_THAT(seen, HasSubstr(text));
    }

    Number lost = 0;
    for (const PartyUnit& unit : game.state.party) {
        // Summed over the party, so the result does not depend on which unit each strike hits.
        lost += unit.max_men - unit.men;
    }
    EXPECT_EQ(lost, 4);
    // Counted from the start of the game, so it includes the introduction.
    EXPECT_EQ(game.clock, 26s);
    EXPECT_EQ(game.state.story_stage, 19);
    // Still the gold of a new game: getting through the ambush moves the story on but pays
    // nothing.
    EXPECT_EQ(game.state.gold, 200);
    EXPECT_TRUE(game.is_idle());
    EXPECT_THAT(game.screen(), shows_map_of(game.state));
}

TEST(Ambush, EndsTheGameWhenNoWholeManIsLeft) {
    // One man is lost to the strikes, while half a man and none are already too few. All three
    // must end the game, so a fraction above zero does not count as a survivor.
    for (const Number men : {1.0F, 0.5F, 0.0F}) {
        Game game;
        game.make_helpless();
        game.state.party[1].men = men;
        game.arrive(ambush_bridge, 18);
        game.type(shift);
        EXPECT_EQ(game.screen().row(30), "Press any key to continue") << men;
        // The game ends before the ambush can move the story to stage 19.
        EXPECT_EQ(game.state.story_stage, 18) << men;
    }
}

TEST(Scenes, TheFireTrapLeavesOneManInEachUnitAndBringsMinoanBack) {
    Game game;
    EXPECT_THAT(win_at(game, sondai_gate, 33),
                AllOf(HasSubstr("wall of flame"),
                      HasSubstr("King Zul: Ada, Creim, Minoan, Gainen."), HasSubstr("Minoan:  ")));
    EXPECT_EQ(game.state.story_stage, 34);
    EXPECT_EQ(std::tuple(game.state.party_pos, game.state.view_x, game.state.view_y),
              std::tuple(379, 400, 160));
    // The party cannot be beaten in this battle, so the losses come from the scene that follows
    // it.
    EXPECT_EQ(game.state.party[4].men, 1);
    EXPECT_EQ(game.state.party[5].name, "Minoan");
    // Minoan returns with the 237 men of a new game, not with the single man left to the others.
    EXPECT_EQ(game.state.party[5].men, 237);
}

TEST(Scenes, TheCaptureFollowsVictoryAndDefeatAlike) {
    // Pointers to member functions let the same checks run for a sure victory and a sure defeat.
    for (const auto prepare : {&Game::make_invincible, &Game::make_helpless}) {
        Game game;
        (game.*prepare)();
        // The battle at stage 40 raises this bridge, but the test starts at stage 41. It is put up
        // by hand so that the check for water shows that the scene broke it.
        game.state.world_map.set(strait_1, TerrainCode::bridge);
        game.arrive(castle_velkora, 41);
        EXPECT_THAT(
            game.fight_automatically(),
            AllOf(HasSubstr("Sondai:  "), HasSubstr("Townsman:  "), HasSubstr("Wei Guan:  ")));

        EXPECT_TRUE(game.is_idle()) << "the castle's menu stays shut";
        EXPECT_EQ(game.state.story_stage, 42);
        EXPECT_EQ(std::tuple(game.state.party_pos, game.state.view_x, game.state.view_y),
                  std::tuple(160, 280, -80));
        EXPECT_TRUE(game.state.world_map.holds(strait_1, TerrainCode::water));
        // A victory without losses also has to end with one man in each unit.
        EXPECT_THAT(game.state.party.units, testing::Each(testing::Field(&PartyUnit::men, 1)));
    }
}

TEST(Scenes, TheCreaturePaysWonOrLostAndStopsTheStory) {
    for (const auto prepare : {&Game::make_invincible, &Game::make_helpless}) {
        Game game;
        (game.*prepare)();
        game.arrive(creature_shore, 41);
        game.fight_automatically();

        EXPECT_TRUE(game.is_idle());
        EXPECT_THAT(game.screen().row(2), StartsWith("Strange Creature: "));
        // The stage jumps from 41 to 52, past the ending at stage 50, and the defeated party is
        // paid like the victorious one.
        EXPECT_EQ(game.state.story_stage, 52);
        EXPECT_EQ(game.state.gold, 200 + 99999);
        game.sit_out();
        // Enemies may still be standing after a lost battle, so they are looked for one pass later
        // and not directly after the fight.
        EXPECT_EQ(game.state.enemy, EnemyArmy{}) << "the next pass sends the survivors away";
    }
}

TEST(Scenes, TheEndingTakesTwoKeysToLeave) {
    Game game;
    EXPECT_THAT(win_at(game, castle_velkora, 50), HasSubstr("My brother chose well."));
    EXPECT_EQ(game.screen().row(2), " YOU WIN, THE END!!!");
    // The first key only brings up the closing prompt; the game must still be running until the
    // second.
    game.type(" ");
    EXPECT_EQ(game.screen().row(30), "Press any key to continue");
    EXPECT_FALSE(game.has_ended());
    game.type(" ");
    EXPECT_TRUE(game.has_ended());
}

TEST(BonusBattles, AreFoughtOnceFromTheirStageOn) {
    const std::tuple<Cell, Number, std::string, Number> battles[] = {
        {fort_quenton, 44, "Qoipi II", 50000}, {fort_guywen, 45, "Guywen II", 2000}};
    for (const auto& [fort, stage, commander, gold] : battles) {
        SCOPED_TRACE(stage);
        Game game;
        // One stage too early the fort opens its menu without a fight: at 43 for Fort Quenton,
        // whose battle begins at 44.
        game.arrive(fort, stage - 1);
        EXPECT_THAT(game.screen(), shows("You are in Fort"));

        game.make_invincible();
        game.arrive(fort, stage);
        EXPECT_THAT(game.screen(), AllOf(shows(commander + ":  "), is_text_alone()));
        game.press(shift);
        EXPECT_THAT(game.screen().row(5), HasSubstr(commander));
        EXPECT_THAT(game.fight_automatically(), HasSubstr(commander + ":  "));
        EXPECT_THAT(game.screen(), shows("You are in Fort"));
        EXPECT_EQ(game.state.gold, 200 + gold);
        // Unlike a scripted battle, this one pays without moving the story on.
        EXPECT_EQ(game.state.story_stage, stage);

        // The cell and the stage are the same as before, so what keeps the battle from starting
        // again is that it has been fought.
        game.arrive(fort, stage);
        EXPECT_THAT(game.screen(), shows("You are in Fort"));
    }
}

}  // namespace
}  // namespace velkora
