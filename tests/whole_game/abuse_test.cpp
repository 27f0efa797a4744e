// Plays the game badly: random keys, and save files damaged in every way. Each run is one short
// round from a fixed seed; for a long one, repeat with --gtest_repeat=N --gtest_shuffle, which
// gives every repetition a seed of its own and prints it.
#include <random>

#include "support/matchers.hpp"
#include "whole_game/player.hpp"

namespace velkora {
namespace {

// Both tests draw their choices from dice_, so the seed settles which saves, keys and damage a run
// gets.
class Abuse : public testing::Test {
protected:
    // One save from each stage of the story.
    static const std::vector<Files>& story_saves() {
        // The story is played once, on the first call, and later calls share its saves.
        static const std::vector<Files> saves = [] {
            Player player;
            player.play_to_the_ending();
            std::vector<Files> all;
            for (const auto& [stage, files] : player.record().saves) {
                all.push_back(files);
            }
            return all;
        }();
        return saves;
    }

    // Gives 0 to count - 1. The count must not be 0, so callers that pick a place in a text pass
    // its size + 1, which also allows the very end.
    std::size_t below(std::size_t count) { return dice_() % count; }
    const auto& any_of(const auto& choices) { return choices[below(std::size(choices))]; }

    // Leans towards keys that lead somewhere, and presses them in pauses as well as at prompts.
    std::size_t press_something(Game& game) {
        const std::string useful[] = {
            up,    down,  left,  right, up + up, down + down, left + left,
            "1\r", "2\r", "3\r", "4\r", "5\r",   "6\r",       "8\r",
            "7\r", "\r",  "t",   "m",   "s",     shift,       "3\r1\r",
            "2,",  "-",   ".5",  "e9",  "\b",    "16\r",      right + right};
        // One draw in ten is any byte at all. Two times in three the game settles first; otherwise
        // the keys land in whatever pause is running.
        const std::string keys = below(10) == 0 ? std::string(1, any_byte()) : any_of(useful);
        if (below(3) != 0) {
            game.settle();
        }
        game.press(keys);
        return keys.size();
    }

    char any_byte() { return static_cast<char>(below(256)); }

    // Swaps one item between commas for a hostile one. From a random position it looks back for a
    // comma: in "5,12,7" position 3 finds the one at 1, so the item starts at 2 and "12" is
    // replaced. Without a comma before it, npos + 1 wraps to 0, the first item.
    void replace_an_item(std::string& file) {
        // clang-format off
        const std::string hostile[] = {
            "0", "-1", "-40", "0.5", ".25", "1E-45", "16777217", "3E+38", "-3E+38", "1E+39",
            "4", "18", "41", "809", "1153",
            "", "word", "nan", "\"", R"("a"b")", "1,2", "\r\n",
            std::string(500, '9'), '"' + std::string(200'000, 'x') + '"'};
        // clang-format on
        const std::size_t start = file.rfind(',', below(file.size() + 1)) + 1;
        // For the last item the search gives npos, and replace cuts the overlong length down to
        // the end of the text.
        file.replace(start, file.find(',', start) - start, any_of(hostile));
    }

    void damage(std::string& file) {
        // Five times in eight, one to eight items are replaced. The other cases cut the file
        // short, insert a byte, or fill it with up to 1999 random bytes.
        switch (below(8)) {
        case 0:
            file.resize(below(file.size() + 1));
            break;
        case 1:
            file.insert(below(file.size() + 1), 1, any_byte());
            break;
        case 2:
            file.resize(below(2000));
            std::ranges::generate(file, [&] { return any_byte(); });
            break;
        default:
            for (std::size_t count = below(8) + 1; count > 0; --count) {
                replace_an_item(file);
            }
        }
    }

private:
    // Each test has a fixture of its own, so its dice start over from the seed and do not depend
    // on what the other test drew.
    std::mt19937 dice_{GTEST_FLAG_GET(shuffle)
                           ? static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())
                           : 1U};
};

// No other screen has any light grey on it.
bool shows_dialog(const Game& game) {
    return game.screen().pixel(150, 200) == Color::light_grey;
}

TEST_F(Abuse, RandomKeysRaiseNoErrorAndKeepTheViewOnTheParty) {
    // Counts characters over all games. A game that ends early leaves the rest of its 400 to
    // further games.
    for (std::size_t keys = 0; keys < 10'000;) {
        Game game;
        game.start_time_of_day = Time(below(86'400'000));
        game.disk.files = any_of(story_saves());
        game.load();
        for (const std::size_t last = keys + 400; keys < last && !game.has_ended();) {
            keys += press_something(game);
            const auto cell = static_cast<Cell>(game.state.party_pos);
            ASSERT_FALSE(shows_dialog(game)) << game.screen();
            // The view moves 40 for each cell: in column 12 view_x must be 40 * 3 = 120, and in
            // row 7 view_y must be 0.
            ASSERT_EQ(game.state.view_x, 40 * (column_of(cell) - 9));
            ASSERT_EQ(game.state.view_y, 40 * (row_of(cell) - 7));
        }
    }
}

TEST_F(Abuse, DamagedSavesAreRefusedUntouchedOrPlayedWithoutHarm) {
    int refused = 0;
    constexpr int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        Game game;
        game.start_time_of_day = Time(below(86'400'000));
        Files files = any_of(story_saves());
        // Both draws may name the same file, which is then damaged twice.
        for (const std::size_t which : {below(3), below(3)}) {
            damage(files.at("Forvel" + std::to_string(which + 1) + ".sav"));
        }
        game.disk.files = files;
        game.load();
        ASSERT_EQ(game.disk.files, files);

        if (shows_dialog(game)) {
            ++refused;
            game.press("n");
            ASSERT_TRUE(game.has_ended());
        }
        for (int turn = 0; turn < 80 && !game.has_ended(); ++turn) {
            press_something(game);
            // Only this one error is accepted during play, and "y" lets the round go on after it.
            if (shows_dialog(game)) {
                ASSERT_THAT(game.screen(), shows("Subscript out of range"));
                game.press("y");
            }
        }
    }
    // Both outcomes have to occur, or the round would have tested only refusing or only playing
    // on.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, rounds);
}

}  // namespace
}  // namespace velkora
