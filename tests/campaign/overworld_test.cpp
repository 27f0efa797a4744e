/*
 * Walks the party about the map by key and checks that the map is drawn properly again after each
 * step, screen or battle. arrive places the party on a cell at a given story stage; a key then
 * moves it, opens a screen or does nothing, and a step may bring rebels. Most tests stay at a
 * stage without rebels, so that chance cannot break into the walk.
 */
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

// No rebels roam at this stage.
constexpr Number quiet_stage = 3;
constexpr Cell open_plains = cell_at(6, 6);

TEST(Overworld, ArrowsMoveThePartyAndTheViewUnlessTheTerrainBlocks) {
    const struct {
        const char* why;
        Cell from;
        std::string keys;
        Cell to;
    } walks[] = {
        {"all four ways", open_plains, up + left + down + down + right + right, cell_at(7, 7)},
        {"forest", cell_at(5, 5), up, cell_at(5, 5)},
        {"mountains", cell_at(8, 7), right, cell_at(8, 7)},
        {"water", cell_at(5, 4), left, cell_at(5, 4)},
        {"other keys", open_plains, "x 8\x1b", open_plains},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.why);
        Game game;
        game.arrive(walk.from, quiet_stage);
        for (const char key : walk.keys) {
            const Screen before = game.screen();
            // A single char has no terminating null, so its length is given. Checking after each
            // key catches a bad picture in the middle of a walk as well as at its end.
            game.type({&key, 1});
            EXPECT_THAT(game.screen(), shows_map_of(game.state, before));
        }
        EXPECT_TRUE(party_is_on(game.state, walk.to));
        // The view moves with the party, a cell being 40 pixels, so their distance stays fixed: in
        // column 7 view_x is 40 * (7 - 9) = -80. It may be negative near the edge.
        EXPECT_EQ(game.state.view_x, 40 * (column_of(walk.to) - 9));
        EXPECT_EQ(game.state.view_y, 40 * (row_of(walk.to) - 7));
    }
}

TEST(Overworld, EveryScreenLeadsBackToACleanMap) {
    // Saving needs no key to close, so its way out is empty. The town is entered by stepping onto
    // it, hence its own starting cell.
    const struct {
        const char* name;
        std::string way_in, way_out;
        Cell from = open_plains;
    } screens[] = {
        {"the status", "\r", shift},
        {"the equipment", "t", "3\r"},
        {"the whole map", "m", shift},
        {"saving", "s", ""},
        {"a town", down, "4\r", cell_at(7, 6)},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        Game game;
        game.arrive(screen.from, quiet_stage);
        game.press(screen.way_in);
        // The party is drawn in yellow, so a screen without that colour has covered the map.
        EXPECT_EQ(game.screen().count(Color::yellow), 0) << "the party is out of sight";
        game.type(screen.way_out);
        EXPECT_THAT(game.screen(), shows_map_of(game.state));
    }
}

TEST(Overworld, RebelsLeaveACleanMapWhetherOrNotTheyCome) {
    for (const Number stage : {0.0F, quiet_stage}) {
        Game game;
        game.make_invincible();
        game.arrive(open_plains, stage);
        // 0 is the lowest roll, below any chance above none, so the quiet stage must stay quiet
        // even then.
        game.rig([](Random next) { return next.next_below(100) == 0; });
        game.type(left);
        if (stage != quiet_stage) {
            EXPECT_THAT(game.screen().row(5), HasSubstr("Rebel"));
            game.fight_automatically();
        }
        EXPECT_THAT(game.screen(), shows_map_of(game.state)) << "stage " << stage;
    }
}

TEST(Overworld, TheRoadsSouthGrowSaferAsTheStoryGoesOn) {
    // Chances are in percent, and a roll below the chance brings rebels: at 8, a roll of 7 does
    // and 8 does not. Only the way down gets safer; up and left still have 8 at stage 50.
    const std::tuple<std::string, Number, int> chances[] = {
        {down, 25, 8}, {down, 27, 7}, {down, 32, 7}, {down, 33, 5}, {up, 50, 8}, {left, 50, 8}};
    for (const auto& [key, stage, chance] : chances) {
        for (const int roll : {chance - 1, chance}) {
            Game game;
            game.arrive(open_plains, stage);
            game.rig([roll](Random next) { return next.next_below(100) == roll; });
            game.type(key);
            EXPECT_EQ(game.is_at_battle_prompt(), roll < chance)
                << key << " at stage " << stage << " with roll " << roll;
        }
    }
}

TEST(Overworld, AStepOffTheMapIsReportedAndTheGameGoesOn) {
    Game game;
    game.arrive(open_plains, quiet_stage);
    // The position is spoiled only after arrival, so the error comes from the step and not from
    // the first drawing of the map.
    game.state.party_pos = 5000;
    game.type(down);
    EXPECT_THAT(game.screen(), shows("Subscript out of range"));
    game.type("y");
    EXPECT_TRUE(game.is_idle());
}

TEST(Overworld, TheKeyThatClosesAScreenIsTheNextCommand) {
    Game game;
    game.arrive(open_plains, quiet_stage);
    // The second Enter closes the status and, as the next command, opens it again.
    game.type("\r\r");
    const Screen status = game.screen();
    EXPECT_EQ(status.row(2), "         Army Level - 1           Tactic Points - 5 / 5");
    EXPECT_EQ(status.row(3), "         To Level Up- 400         Gold Pieces   - 200");
    EXPECT_EQ(status.row(10), "Creim              Men- 115 / 115       Str- 83");
    EXPECT_EQ(status.row(11), "A.P.- 15      A.C. 0      Weapon- Knife     Armor-");
    EXPECT_EQ(status.row(25), "Mikawa             Men- 91 / 91       Str- 60");
    // Row 10 covers y 144 to 159. Creim's mark is there, and from 160 down there must be none for
    // the other three units.
    EXPECT_GT(status.count(Color::cyan, 0, 144, 39, 159), 0) << "Creim is of the player's army";
    EXPECT_EQ(status.count(Color::cyan, 0, 160), 0);
    EXPECT_EQ(game.state.unit_index, 6);

    // One key does two things again: M closes the status and opens the whole map, and then q
    // closes the map and quits.
    game.type("M");
    EXPECT_EQ(game.screen().pixel(100, 20), Color::blue);
    game.type("q");
    EXPECT_THAT(game.screen().row(30), StartsWith("Press any key to continue"));
    game.type(" ");
    EXPECT_TRUE(game.has_ended());
}

TEST(EquipmentScreen, MovesAnItemOnlyBetweenTwoDifferentUnits) {
    Game game;
    game.state.party[2].equip(lance);
    game.state.party[5].equip(vest);
    const Party expected = game.state.party;
    game.arrive(open_plains, quiet_stage);
    game.type("t");
    const Screen menu = game.screen();
    EXPECT_EQ(menu.row(2), "1) Move Weapons       2) Move Armor       3) Done       ?");

    // None of these names two different slots: 1.5 and 2.5 both round to 2, 5.5 rounds to 6, and a
    // missing number picks no unit. The menu must also come back without a trace of the answer.
    for (const std::string units : {"2,2", "1.5,2.5", "2", "0,2", "2,5.5", "-1,2", "2,1e30", ""}) {
        game.type("1\r" + units + "\r");
        game.type("2\r" + units + "\r");
        EXPECT_EQ(game.state.party, expected) << units;
        EXPECT_EQ(game.screen(), menu) << units;
    }

    game.type("1\r");
    EXPECT_EQ(game.screen().row(4), "(#1-5 with item , #1-5 to get item)     ?");
    // 2.5 rounds to 2, so Creim's lance goes to Minoan; then Mikawa's vest goes to Ada. The giver
    // is left with no item and a rating of 0, as Creim's A.P. shows.
    game.type("2.5,3\r2\r5,1\r");
    EXPECT_EQ(game.screen().row(6), "A.P.- 15      A.C. 4      Weapon- Knife     Armor- Vest");
    EXPECT_EQ(game.screen().row(11), "A.P.- 0      A.C. 0      Weapon-      Armor-");
    EXPECT_EQ(game.screen().row(16), "A.P.- 220      A.C. 0      Weapon- Lance     Armor-");
    EXPECT_EQ(game.screen().row(26), "A.P.- 15      A.C. 0      Weapon- Knife     Armor-");
    // 4 is no item of this menu and is passed over; 3 then leaves.
    game.type("4\r3\r");
    EXPECT_TRUE(game.is_idle());
}

}  // namespace
}  // namespace velkora
