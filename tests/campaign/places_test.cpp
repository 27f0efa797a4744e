/*
 * Visits towns, castles and forts through their menus, and checks what is offered, said, sold and
 * changed there. Arriving on a place opens its menu, which takes item numbers until the party
 * leaves. What a place offers depends on story_stage, and a talk with a king can move that stage
 * on, so one visit may span two stages.
 */
#include "campaign/places/place_menus.hpp"
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

using enum Cell;

TEST(PlaceMenu, StaysUntilLeftAndOpensAgainOnlyAfterAMove) {
    Game game;
    game.arrive(town_of_velkora, 3);
    const Screen menu = game.screen();
    EXPECT_THAT(menu.text(),
                StartsWith("\nYou are in the Town of Velkora. Choose a selection and press enter.\n"
                           "Money you have- 200\n\n"
                           "1) Rest at the Inn for $20\n2) Gather information\n"
                           "3) View your stats\n4) Leave\n\n"));
    EXPECT_THAT(menu, is_text_alone());

    // An empty line, an unused number and a fraction choose nothing, and the menu waits again.
    game.type("\r5\r2.5\r");
    EXPECT_EQ(game.screen().row(9), "2.5") << "the menu is printed over itself";
    game.type("3\r");
    EXPECT_THAT(game.screen(), shows("Army Level"));
    // After leaving, the whole map is opened and closed with the party still on the town, and the
    // menu must not come back by itself.
    game.type(shift + "4\rm ");
    EXPECT_TRUE(game.is_idle());

    game.type(left);  // Into the sea, so the party stays where it is.
    EXPECT_EQ(game.screen(), menu);
}

TEST(PlaceMenu, ItemsChangeWithTheStory) {
    // Where an item changes, both sides of the turning point are tried, such as Quen's king at 42
    // and 43 or Guywen's arms shop at 45 and 46. The text "hop" finds the shop whether or not its
    // name has a capital.
    const struct {
        Cell place;
        Number stage;
        std::string keys;
        const char* text;
        bool seen;
    } visits[] = {
        {castle_quen, 42, "", "1) Talk with King Zul\n2)", true},
        {castle_quen, 43, "", "\n\n1) Talk with King Zen\n2)", true},
        {castle_quen, 43, "1\r", "King Zen:  Skeltor", true},
        {castle_velkora, 43, "", "1) Talk with King Zul", true},
        {castle_dot, 5, "1\r", ":  ", false},
        {fort_guywen, 45, "5\r", "hop", false},
        {fort_guywen, 46, "5\r", "4) Leave\n5) Visit the NEW Arms Shop", true},
        {fort_guywen, 46, "5\r", "2) Kings Lnce  20000   260    0", true},
        {fort_quenton, 41, "2\r", "1) Spear       1950    65     0", true},
        {fort_quenton, 42, "2\r", "3) Diam. Mail  13000   0      52", true},
        {castle_sondai, 41, "3\r", "under attack", true},
        {castle_sondai, 42, "3\r", "under attack", false},
        {castle_zen, 44, "3\r", "Townsman", false},  // The news is cleared away.
    };
    for (const auto& visit : visits) {
        Game game;
        game.state.bonus_battle2_done = 1;
        game.arrive(visit.place, visit.stage);
        game.type(visit.keys);
        EXPECT_EQ(game.screen().shows(visit.text), visit.seen) << visit.text << game.screen();
    }
}

TEST(PlaceMenu, EveryTownsmanAndKingIsGivenTimeToBeRead) {
    for (const PlaceMenu& place : place_menus) {
        for (const Number stage : {2.0F, 5.0F, 9.0F, 11.0F, 18.0F, 20.0F, 27.0F, 33.0F, 52.0F}) {
            for (const PlaceItem& item : place.menu_items) {
                if (item.kind != PlaceItemKind::information && item.kind != PlaceItemKind::talk) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << place.title_name << " at stage " << stage);
                Game game;
                game.state.story_stage = stage;
                // The menu is run directly, so each place can be tried at each stage without
                // walking there.
                game.run([&](GameState& state, Console& console) {
                    run_place_menu(state, console, place);
                });
                game.press(number_to_bare_string(item.number) + '\r');

                // Only a king may have nothing to say, at a castle that is not yet his.
                const bool speaks = game.screen().shows(":  ");
                EXPECT_TRUE(speaks || item.kind == PlaceItemKind::talk);
                // After speech a timed pause must be running, so no key is wanted yet; when
                // nothing is said the menu asks for the next choice at once.
                EXPECT_EQ(game.wants_key(), !speaks);
            }
        }
    }
}

TEST(Inn, RestoresTheArmyForItsFullPriceOnly) {
    Game game;
    game.state.party[4].men = 0;
    game.state.tactic_points = 1;
    // 19.5 would round to the price of 20, so the refusal shows that gold is compared unrounded.
    for (const Number too_little : {19.0F, 19.5F}) {
        game.state.gold = too_little;
        game.arrive(town_of_velkora, 3);
        const GameState before = game.state;
        game.press("1\r");
        // The refusal stays for five seconds, and nothing in the state may change, the fallen unit
        // and the spent tactic points included.
        EXPECT_EQ(game.sit_out(), std::chrono::seconds(5));
        EXPECT_EQ(game.screen().row(12), "Innkeeper:  Hey! You don't have enough money.");
        EXPECT_EQ(game.state, before) << too_little;
    }

    game.state.gold = 20;
    game.arrive(town_of_velkora, 3);
    game.type("1\r");
    EXPECT_EQ(game.screen().row(3), "Money you have- 0");
    // Even a unit with no men is brought back, here from 0 to its 90, and tactic points go from 1
    // to their maximum of 5.
    EXPECT_EQ(game.state.party[4].men, 90);
    EXPECT_EQ(game.state.tactic_points, 5);
    EXPECT_EQ(game.state.unit_index, 6);
}

TEST(ArmsShop, ChargesOnlyForWhatAUnitReceives) {
    const struct {
        const char* why;
        Number gold;
        std::string keys;
        Number gold_after;
        // A typed unit is rounded, so 2.5 is Creim, but a typed item is not, so 1.5 buys nothing.
        // A worse weapon still replaces the better one: the knife costs 150 and the lance is lost.
        std::optional<Item> for_creim{};
    } visits[] = {
        {"exact price", 250, "2\r2\r", 0, flail}, {"a worse weapon", 250, "1\r2.5\r", 100, knife},
        {"armour", 500, "5\r2\r", 150, leather},  {"one short", 249, "2\r2\r", 249},
        {"no such item", 999, "6\r2\r", 999},     {"half an item", 999, "1.5\r2\r", 999},
        {"no answer", 250, "2\r\r", 250},         {"no such unit", 250, "2\r5.5\r", 250},
        {"a negative unit", 250, "2\r-1\r", 250},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.why);
        Game game;
        game.state.gold = visit.gold;
        // Creim starts with the lance, so a weapon changed by mistake shows up in the comparison
        // with expected.
        game.state.party[2].equip(lance);
        Party expected = game.state.party;
        if (visit.for_creim) {
            expected[2].equip(*visit.for_creim);
        }
        game.arrive(castle_velkora, 0);

        game.press("3\r" + visit.keys);
        EXPECT_THAT(game.screen().row(14), StartsWith("Welcome to the arms shop."));
        // The question is asked on every visit, even when the item does not exist or costs too
        // much.
        EXPECT_EQ(game.screen().row(24), "Give to whom?  1)Ada 2)Creim 3)Minoan 4)Gainen 5)Mikawa");
        EXPECT_EQ(game.screen().row(27), "Thank you for coming.");
        EXPECT_EQ(game.state.gold, visit.gold_after);
        EXPECT_EQ(game.state.party, expected);
        // unit_index keeps the item number as typed, fraction included; stof reads it from the
        // keys and stops at the first Enter.
        EXPECT_EQ(game.state.unit_index, std::stof(visit.keys));
        game.settle();
        EXPECT_THAT(game.screen(), Not(shows("Welcome")));
    }
}

TEST(KingTalks, FourMoveTheStoryOnOnceAndRunIntoTheNextTalk) {
    const struct {
        Cell castle;
        Number stage;
        const char* next_talk;
        const char* slot_5;
        Number strength;
        Number gold_after;
    } talks[] = {
        {castle_velkora, 3, "while Guywen hides", "Hain Zong", 76, 200},
        {castle_dot, 10, "You must stop Quen", "When Young", 90, 3200},
        {castle_quen, 19, "Press on", "Mikawa", 60, 200},
        {castle_quenton, 26, "Please, help my brother", "Topo", 82, 200},
    };
    for (const auto& talk : talks) {
        SCOPED_TRACE(talk.next_talk);
        Game game;
        // A newcomer takes over slot 5 with the gear already there, so the bow must survive the
        // change of name and strength. At Quen nobody new comes and Mikawa stays.
        game.state.party[5].equip(bow);
        game.arrive(talk.castle, talk.stage);
        game.type("1\r");
        EXPECT_THAT(game.screen(), shows(talk.next_talk));

        // Asking again repeats the later talk but must not advance the stage or pay the 3000 gold
        // of Dot a second time.
        game.type("1\r");
        EXPECT_EQ(game.state.story_stage, talk.stage + 1);
        EXPECT_EQ(game.state.gold, talk.gold_after);
        EXPECT_EQ(game.state.party[5].name, talk.slot_5);
        EXPECT_EQ(game.state.party[5].strength, talk.strength);
        EXPECT_EQ(game.state.party[5].weapon, "Bow");
        // Only the talk at Quenton turns this forest cell into plains.
        EXPECT_EQ(game.state.world_map.holds(forest_shortcut, TerrainCode::plains),
                  talk.castle == castle_quenton);
    }
}

TEST(KingTalks, WhatIsSaidNextLeavesNoLetterOfTheirFirstLine) {
    const struct {
        Cell castle;
        Number stage;
        int row;
        std::string items;  // The talk, the inn without gold, and the news.
    } talks[] = {
        {castle_velkora, 3, 14, "124"},
        {castle_dot, 10, 13, "123"},
        {castle_quen, 19, 13, "123"},
        {castle_quenton, 26, 13, "123"},
    };
    for (const auto& talk : talks) {
        for (const char item : talk.items) {
            Game game;
            game.arrive(talk.castle, talk.stage);
            game.type("1\r");
            // Without gold the innkeeper refuses, so that item also prints a spoken line in the
            // row under test.
            game.state.gold = 0;
            game.type(std::string{item, '\r'});
            // The row is kept as a string because the second arrival draws over the screen.
            const std::string over_the_talk = game.screen().row(talk.row);

            // A fresh visit one stage later shows the same line with no earlier talk beneath it,
            // so leftover letters would make the two rows differ.
            game.arrive(talk.castle, talk.stage + 1);
            game.type(std::string{item, '\r'});
            // Two blank rows would also be equal, so this makes sure that the row holds speech.
            EXPECT_THAT(over_the_talk, HasSubstr(":  "));
            EXPECT_EQ(over_the_talk, game.screen().row(talk.row));
        }
    }
}

}  // namespace
}  // namespace velkora
