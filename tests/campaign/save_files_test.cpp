/*
 * Saves and loads games through the test Game, whose disk can be given files and told to fail at a
 * numbered operation. Files stands for the whole disk, so two outcomes are compared as sets of
 * files: loaded_from() loads one set and writes the resulting game out again, and
 * for_each_faulty_save() repeats one save with the fault moved one operation further each time.
 * The tests cover the exact bytes, the round trip, failed and interrupted saves, and damaged files
 * that a load must refuse.
 */
#include "campaign/save_files.hpp"

#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

// Differs from a new game in all three files.
GameState later_game(Number gold) {
    // The gold lands in Forvel3.sav, the men in Forvel1.sav and the name in Forvel2.sav. Two games
    // made with 1000 and 2000 therefore differ in each file (unit 3 has 10 men or 20), and a
    // mixture of old and new files equals neither.
    GameState state = new_game_state();
    state.gold = gold;
    state.party[3].men = gold / 100;
    state.party[1].name = number_to_string(gold);
    return state;
}

// The game that these files give, written out again so that two can be compared; none if refused.
Files loaded_from(const Files& files, std::optional<DiskFault> fault = std::nullopt) {
    Game game;
    game.disk.files = files;
    game.disk.fault = fault;
    game.run(
        [](GameState& state, Console& console) { std::ignore = load_saved_game(state, console); });
    // A refused load is still waiting at its error dialog, so it has not ended. It gives the empty
    // set, which cannot be mistaken for a saved game of three files.
    return game.has_ended() ? saved(game.state) : Files{};
}

TEST(Saves, ANewGameIsWrittenByteForByte) {
    Game game;
    game.launch();
    game.type("1\r0\rAda\r\r");
    EXPECT_THAT(game.watch("S"), StartsWith("SAVING............\n"));

    // Each file is a single line of comma-separated items closed by CR LF, with texts in quotes
    // and numbers bare. A change to the order of the fields or to the way numbers are printed
    // shows up here, and would make existing saves unreadable.
    const Files expected{
        {"Forvel1.sav",
         "120,115,237,90,91,120,115,237,90,91,98,83,67,72,60,15,15,15,15,15,0,0,0,0,0\r\n"},
        {"Forvel2.sav", R"("Knife","Knife","Knife","Knife","Knife","","","","","",)"
                        R"("Ada","Creim","Minoan","Gainen","Mikawa",1,1,0,0,0)"
                        "\r\n"},
        {"Forvel3.sav", "1,1480,1320,-80,-80,151,5,5,1,100,200,0,1,400,0,0,4,4,4,4,2,7\r\n"},
    };
    EXPECT_EQ(game.disk.files, expected);
}

TEST(Saves, ALoadGivesBackWhatWasSavedWithAnyName) {
    // Names are written between quotes, so the hard cases are blanks at the ends, quotes inside or
    // at the end, one unpaired quote, and a byte above 127.
    for (const char* name : {"", " Ada ", "Ada \"the Bold\"", "A\"\"", "6'2\" tall", "Zo\x89"}) {
        Game first;
        GameState& state = first.state;
        state.party[1].name = name;
        state.party[4] = {"Topo", 1, 2, 3, 4, 5, "King's Lance", "Vest", 1};
        state.gold = 1.5e7F;
        // Seven significant digits, which the text in the file has to keep for the two states to
        // compare equal.
        state.unit_index = -0.09904858F;
        state.story_stage = 45;
        state.tactic_points = 3;
        state.bonus_battle1_done = 1;
        // Story battles change these two cells, so a load has to restore them and not just the map
        // of a new game.
        state.world_map.set(Cell::strait_2, TerrainCode::bridge);
        state.world_map.set(Cell::quen_bridgehead, TerrainCode::water);
        shift_party(state, south);
        first.run(save_game);
        first.settle();

        Game second;
        second.disk.files = first.disk.files;
        second.load();
        EXPECT_EQ(second.state, first.state) << name;
        // Equal states are not enough: the load must also have drawn the loaded map.
        EXPECT_THAT(second.screen(), shows_map_of(first.state));
    }
}

// Saves over `files` with a fault at each operation in turn, and checks each outcome.
void for_each_faulty_save(const Files& files, const GameState& state, DiskFault::Kind kind,
                          const std::function<void(const Files&, bool failed)>& check) {
    // Has no upper limit. If a save takes N operations, runs 0 to N-1 meet the fault and are
    // checked; run N finishes before reaching it, is checked as a faultless save, and ends the
    // loop.
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(testing::Message() << "fault at operation " << operation);
        Game game;
        game.state = state;
        game.disk.files = files;
        game.disk.fault = {kind, operation};
        game.run(save_game);
        if (!game.disk.fault_was_reached()) {
            EXPECT_EQ(game.disk.files, saved(state)) << "a finished save leaves no other file";
            return;
        }
        // Has to be read before the key below, which closes the dialog.
        const bool failed = game.wants_key();
        game.press("y");
        EXPECT_TRUE(game.has_ended()) << "one dialog at most";
        check(game.disk.files, failed);
    }
}

TEST(Saves, AFailureIsReportedExactlyWhenTheOldGameStays) {
    const Files old_files = saved(later_game(1000));
    const GameState state = later_game(2000);
    for_each_faulty_save(
        old_files, state, DiskFault::Kind::once, [&](const Files& files, bool failed) {
            // After a dialog the disk must equal the old set byte for byte, with no extra file.
            // Without one the files are judged by what a load makes of them, since an unreported
            // fault may leave work that a load completes.
            EXPECT_EQ(failed ? files : loaded_from(files), failed ? old_files : saved(state));
        });
}

TEST(Saves, YesToAFailureReturnsToTheMap) {
    Game game;
    // Operations count from 0, so the first one fails.
    game.disk.fault = {DiskFault::Kind::once, 0};
    game.arrive(cell_at(6, 6), 0);
    game.type("s");
    EXPECT_THAT(game.screen(), shows("could not be read or written"));
    game.type("y");
    EXPECT_THAT(game.screen(), shows_map_of(game.state));
}

TEST(Saves, PowerCutsInTwoSavesRunningStillLeaveOneWholeGame) {
    const auto cut_each_save = [](const Files& files, Number gold, const auto& go_on) {
        // Taken from a load and not from the files themselves, because in the second round the
        // files may already be those of an interrupted save.
        const Files old_game = loaded_from(files);
        const Files new_game = saved(later_game(gold));
        // Different cuts can leave the same files; the set keeps one of each, so the next round is
        // not repeated for them.
        std::set<Files> outcomes;
        for_each_faulty_save(files, later_game(gold), DiskFault::Kind::power_cut,
                             [&](const Files& left_behind, bool failed) {
                                 // With a dialog either game may be found. Without one both
                                 // alternatives are the new game, so the old one no longer passes.
                                 EXPECT_THAT(
                                     loaded_from(left_behind),
                                     testing::AnyOf(failed ? old_game : new_game, new_game));
                                 outcomes.insert(left_behind);
                             });
        std::ranges::for_each(outcomes, go_on);
    };
    // Every distinct outcome of cutting 1000 to 2000 becomes the start of a save of 3000. The
    // empty function ends the nesting after two rounds.
    cut_each_save(saved(later_game(1000)), 2000,
                  [&](const Files& files) { cut_each_save(files, 3000, [](const Files&) {}); });
}

TEST(Saves, ALoadFinishesASaveThatWasCutShortOrReadsItWhereItLies) {
    const Files new_game = saved(later_game(2000));
    Files half_renamed;
    for_each_faulty_save(
        saved(later_game(1000)), later_game(2000), DiskFault::Kind::power_cut,
        [&](const Files& files, bool /*failed*/) {
            // Cuts come in rising order, so this keeps the earliest one at which Forvel1.sav
            // already has its new content. If none matched, the set would stay empty and the check
            // after the load would fail.
            if (half_renamed.empty() && files.at("Forvel1.sav") == new_game.at("Forvel1.sav")) {
                half_renamed = files;
            }
        });

    Game game;
    game.disk.files = half_renamed;
    game.load();
    EXPECT_EQ(game.disk.files, new_game);

    // A load follows the three names, and its next operations are its attempt to finish.
    for (int operation = 3; operation < 13; ++operation) {
        // Even when finishing fails, the load has to give the whole new game, by reading new
        // content that has not reached its final name.
        EXPECT_EQ(loaded_from(half_renamed, DiskFault{DiskFault::Kind::once, operation}), new_game)
            << operation;
    }
}

TEST(Saves, AFileCutAtAnyByteBeforeItsLineEndIsRefused) {
    const Files whole = saved(later_game(1000));
    for (const auto& [name, text] : whole) {
        for (std::size_t length = 0; length < text.size(); ++length) {
            Files files = whole;
            files[name].resize(length);
            // Only the line end may be missing. For a text of n bytes ending in CR LF, cuts to n-2
            // and n-1 still load, and shorter ones are refused.
            EXPECT_EQ(loaded_from(files), length < text.find('\r') ? Files{} : whole)
                << name << " cut to " << length;
        }
    }
}

TEST(Saves, ABadLoadShowsOneErrorThenStartsAnewAndTouchesNothing) {
    // No content means that the file is deleted; otherwise its text is replaced. The long
    // Forvel3.sav line has 21 numbers where a saved game has 22, and 1E+39 is beyond the largest
    // float, about 3.4E+38.
    const struct {
        const char* file;
        std::optional<std::string> content;
        const char* message;
    } damages[] = {
        {"Forvel1.sav", std::nullopt, "File not found"},
        {"Forvel3.sav", std::nullopt, "File not found"},
        {"Forvel2.sav", "", "Input past end of file"},
        {"Forvel3.sav", "1,0,0,0,0,225,5,5,1,6,9,9,9,9,1,1,7,7,7,7,1\r\n",
         "Input past end of file"},
        {"Forvel3.sav", "1,1E+39", "Overflow"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(testing::Message() << damage.file << ": " << damage.message);
        Files files = saved(later_game(1000));
        files.erase(damage.file);
        if (damage.content) {
            files[damage.file] = *damage.content;
        }
        Game game;
        game.disk.files = files;
        game.load();
        EXPECT_THAT(game.screen(), shows(damage.message));

        // Goes on past the dialog and names the leader of the new game. The name has to be the one
        // in new_game_state() for the parties to compare equal.
        game.type("yAda\r\r");
        EXPECT_TRUE(game.is_idle());
        // The saved party has 10 men in unit 3 and another name in unit 1, so anything kept from
        // the refused files would show here.
        EXPECT_EQ(game.state.party, new_game_state().party);
        EXPECT_EQ(game.state.world_map, new_game_state().world_map);
        EXPECT_EQ(game.state.bonus_battle1_done, 0);
        EXPECT_EQ(game.disk.files, files);
    }
}

}  // namespace
}  // namespace velkora
