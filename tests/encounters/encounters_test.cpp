/*
 * Checks the tables of scripted encounters as data, then runs set_up_encounter to see which army
 * it loads and how it lays out an introduction. The party's cell and the story stage together pick
 * the encounter, so the pair must be unique and has to match exactly.
 */
#include "encounters/encounters.hpp"

#include <set>

#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

void expect_well_formed(const ScriptedEncounter& encounter) {
    EXPECT_TRUE(is_standing(encounter.army[1]));
    for (const EnemyUnit& unit : encounter.army) {
        EXPECT_EQ(is_standing(unit), !unit.name.empty());
    }
    for (const Step& step : encounter.intro) {
        EXPECT_LE(step.text.size(), text_columns) << step.text;
    }
    EXPECT_EQ(std::rbegin(encounter.intro)->kind, Step::Kind::pause);
}

TEST(Encounters, EveryRowHasItsOwnKeyLinesThatFitAndAFinalPause) {
    std::set<std::pair<Cell, Number>> keys;
    for (const Chapter* encounters : scripted_encounters) {
        for (const ScriptedEncounter& encounter : *encounters) {
            SCOPED_TRACE(testing::Message() << "stage " << encounter.stage);
            EXPECT_TRUE(keys.emplace(encounter.cell, encounter.stage).second);
            expect_well_formed(encounter);
        }
    }
    EXPECT_EQ(keys.size(), 48);
}

TEST(Encounters, OnlyTheExactCellAndStageLoadAnArmy) {
    const std::pair<Number, std::string_view> visits[] = {
        {42, "Sondai"}, {37, "Bolu"}, {38, "Stray"}, {37.5F, "Stray"}};
    for (const auto& [stage, commander] : visits) {
        Game game;
        // Slot 5 gets a name too, to see that loading an army clears the slots it does not use.
        game.state.enemy[1].name = game.state.enemy[5].name = "Stray";
        game.state.story_stage = stage;
        place_party(game.state, Cell::fort_bolu);
        game.run(set_up_encounter);

        const bool loads = commander != "Stray";
        EXPECT_EQ(game.state.enemy[1].name, commander) << stage;
        EXPECT_EQ(game.state.enemy[5].name.empty(), loads) << stage;
        // Without an encounter the routine returns at once; with one it is still waiting in the
        // introduction.
        EXPECT_EQ(game.has_ended(), !loads) << stage;
    }
}

TEST(Encounters, ALongNameBreaksItsLineBetweenThePieces) {
    const std::string call = "Jinua:  To the battlefield! Destroy";
    const auto name = [](std::size_t length) { return std::string(length, 'N'); };
    // The call is 35 characters long, so 35 + 1 + 36 + 8 = 80 fills the row. One more letter sends
    // "'s army!" down, and at 45 the name itself no longer fits, as 35 + 1 + 45 = 81.
    const std::tuple<std::size_t, std::string, std::string> layouts[] = {
        {36, call + ' ' + name(36) + "'s army!", ""},
        {37, call + ' ' + name(37), "'s army!"},
        {45, call, name(45) + "'s army!"},
    };
    for (const auto& [length, first_row, second_row] : layouts) {
        Game game;
        game.state.party[1].name = name(length);
        game.state.story_stage = 28;
        place_party(game.state, Cell::fort_zen);
        game.run(set_up_encounter);
        EXPECT_EQ(game.screen().row(2), first_row);
        EXPECT_EQ(game.screen().row(3), second_row);
    }
}

}  // namespace
}  // namespace velkora
