// Holds the campaign's tables against each other and against the map.
#include <set>

#include "campaign/places/arms_shops.hpp"
#include "campaign/places/place_menus.hpp"
#include "campaign/story/ambush.hpp"
#include "campaign/story/bonus_battles.hpp"
#include "campaign/story/gates.hpp"
#include "campaign/story/scripted_battles.hpp"
#include "encounters/encounters.hpp"
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

// Asks for exactly one menu, so a cell listed twice fails just like a cell that is missing.
bool has_place(Cell cell) {
    return std::ranges::count(place_menus, cell, &PlaceMenu::cell) == 1;
}

TEST(Tables, EveryStoryBattleHasItsEncounterItsRewardAndAScreenToFollow) {
    // The ambush has an encounter but no row among the scripted battles, so it is added by hand.
    // Multisets keep duplicates: two encounters for one battle make the final comparison fail
    // instead of merging into one.
    std::multiset<std::pair<Cell, Number>> battles{{ambush_rule.cell, stage::quen_conquered}};
    for (const ScriptedBattleRule& battle : scripted_battle_rules) {
        SCOPED_TRACE(testing::Message() << "stage " << battle.stage);
        battles.emplace(battle.cell, battle.stage);

        // The two battles for Castle Velkora lead to scenes, not to pay and the castle's menu.
        const bool is_ordinary = battle.cell != Cell::castle_velkora;
        // Compares two truths, so it works both ways: an ordinary battle must pay gold and
        // experience, and one for Castle Velkora must not pay both.
        EXPECT_EQ(battle.reward.gold > 0 && battle.reward.experience > 0, is_ordinary);
        EXPECT_EQ(battle.finish == BattleFinish::menu_follows,
                  is_ordinary && has_place(battle.cell));
    }

    std::multiset<std::pair<Cell, Number>> encounters;
    for (const Chapter* rows : scripted_encounters) {
        for (const ScriptedEncounter& encounter : *rows) {
            encounters.emplace(encounter.cell, encounter.stage);
        }
    }
    EXPECT_EQ(battles, encounters);
}

TEST(Tables, EveryAftermathEndsInAPauseSoThatItIsSeen) {
    // Takes either table, since both kinds of battle have an aftermath and a cell. The test for
    // emptiness comes first because an empty aftermath has no last step to look at.
    const auto expect_pauses = [](const auto& battles) {
        for (const auto& battle : battles) {
            EXPECT_TRUE(std::empty(battle.aftermath) ||
                        std::rbegin(battle.aftermath)->kind == Step::Kind::pause)
                << "on cell " << static_cast<int>(battle.cell);
        }
    };
    expect_pauses(scripted_battle_rules);
    expect_pauses(bonus_battles);
}

TEST(Tables, TheMapShowsEveryPlaceAndCampWhereItsRulesAre) {
    const WorldMap map = new_game_state().world_map;
    // Cells are numbered from 1, so the last one is map_cells itself.
    for (int index = 1; index <= map_cells; ++index) {
        const auto cell = static_cast<Cell>(index);
        const bool is_built_on =
            map.holds(cell, TerrainCode::castle) || map.holds(cell, TerrainCode::town);
        // Catches a menu on open ground as well as a castle or town without a menu.
        EXPECT_EQ(has_place(cell), is_built_on) << index;
        // Works one way only: a camp needs exactly one scripted battle, but a battle may lie
        // elsewhere. Gates must stand on camps, so this also gives each gate its battle.
        if (map.holds(cell, TerrainCode::camp)) {
            EXPECT_EQ(std::ranges::count(scripted_battle_rules, cell, &ScriptedBattleRule::cell), 1)
                << index;
        }
    }
    for (const GateRule& gate : gate_rules) {
        EXPECT_TRUE(map.holds(gate.cell, TerrainCode::camp));
    }
    for (const BonusBattle& battle : bonus_battles) {
        EXPECT_TRUE(has_place(battle.cell));
    }
}

TEST(Tables, APlaceThatOffersAShopHasOneListAtEveryStage) {
    for (const PlaceMenu& place : place_menus) {
        const auto offered =
            std::ranges::count(place.menu_items, PlaceItemKind::shop, &PlaceItem::kind);
        // Stage 52 is the one that the strange creature leaves behind. For a place with one shop,
        // a gap between two lists counts 0 and an overlap counts 2, and both fail; a place without
        // a shop must have no list at all.
        for (int stage = 0; stage <= 52; ++stage) {
            const auto lists = std::ranges::count_if(arms_shops, [&](const ArmsShop& shop) {
                return shop.place == place.cell && shop.stages.contains(static_cast<Number>(stage));
            });
            EXPECT_EQ(lists, offered) << place.title_name << " at stage " << stage;
        }
    }
}

}  // namespace
}  // namespace velkora
