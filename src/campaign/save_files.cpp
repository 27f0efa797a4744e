/*
 * Saves and loads the game through lists of pointers into a GameState, one list per file, so that
 * writing and reading share a single description of the format. save_game turns each list into a
 * line of comma-separated items and replaces the files as a set. load_saved_game reads the lines
 * into a copy of the state and puts it in place only once all have been read.
 */
#include "campaign/save_files.hpp"

#include <string>
#include <variant>
#include <vector>

#include "console/files/file_items.hpp"
#include "console/files/file_set.hpp"
#include "screens/overworld_view.hpp"
#include "script/printed_line.hpp"

namespace velkora {
namespace {

// Where each item of a file belongs in the state. Writer and reader follow the same layouts.
using SavedValue = std::variant<Number*, std::string*>;
using FileLayout = std::vector<SavedValue>;

// One field for all five slots, then the next.
FileLayout party_fields(Party& party, auto... fields) {
    // The first file holds five fields of five slots, 25 items in all: items 1 to 5 are max_men,
    // and item 6 is the men of the first slot. Reordering the fields makes existing saves load
    // into the wrong places.
    FileLayout layout;
    const auto add = [&](auto field) {
        for (PartyUnit& unit : party) {
            layout.emplace_back(&(unit.*field));
        }
    };
    (add(fields), ...);
    return layout;
}

// clang-format off
std::vector<FileLayout> layouts_of(GameState& state) {
    using enum Cell;
    // The layouts point straight into this state, so it must outlive them and stay where it is in
    // memory.
    WorldMap& map = state.world_map;
    return {
        party_fields(state.party, &PartyUnit::max_men, &PartyUnit::men, &PartyUnit::strength,
                     &PartyUnit::attack_power, &PartyUnit::armor_class),

        party_fields(state.party, &PartyUnit::weapon, &PartyUnit::armor, &PartyUnit::name,
                     &PartyUnit::core),

        {&state.troop_bar_scale, &state.tile_x, &state.tile_y,
         &state.view_x, &state.view_y, &state.party_pos,
         &state.tactic_points, &state.tactic_points_max, &state.just_left_place, &state.unit_index,
         &state.gold, &state.story_stage, &state.army_level, &state.exp_to_level,
         &state.bonus_battle1_done, &state.bonus_battle2_done,
         // The only cells that the story changes
         &map[strait_1], &map[strait_2], &map[strait_3], &map[strait_4],
         &map[forest_shortcut], &map[quen_bridgehead]},
    };
}
// clang-format on

FileSet save_files_on(Disk& disk) {
    return {disk, {"Forvel1.sav", "Forvel2.sav", "Forvel3.sav"}};
}

std::string write_item(Number number) {
    return number_to_bare_string(number);
}

std::string write_item(const std::string& text) {
    return '"' + text + '"';
}

void read_item(FileItems& items, Number& number) {
    number = items.read_file_number();
}

void read_item(FileItems& items, std::string& text) {
    text = items.read_file_string();
}

std::string write_line(const FileLayout& layout) {
    std::string line;
    for (const SavedValue& value : layout) {
        line += std::visit([](const auto* item) { return write_item(*item); }, value);
        // Compares addresses, not contents, to find the last item, since equal values may occur
        // earlier. Three items 1, 2 and 3 become 1,2,3 and a line end.
        line += &value == &layout.back() ? "\r\n" : ",";
    }
    return line;
}

void read_line(std::string_view line, const FileLayout& layout) {
    FileItems items(line);
    for (const SavedValue& value : layout) {
        std::visit([&](auto* item) { read_item(items, *item); }, value);
    }
}

}  // namespace

void save_game(GameState& state, Console& console) {
    console.clear_screen();
    print_line(console, "SAVING............");
    console.show_page();

    // All lines are ready before the disk is touched.
    std::vector<std::string> lines;
    for (const FileLayout& layout : layouts_of(state)) {
        lines.push_back(write_line(layout));
    }
    try {
        save_files_on(console.disk()).replace(lines);
        console.pause_seconds(1);
    } catch (const RuntimeError& error) {
        console.report(error);
    }

    console.clear_screen();
    draw_overworld(state, console);
}

bool load_saved_game(GameState& state, Console& console) {
    // Starts as a copy of the running game, so whatever the layouts leave out, such as the enemy
    // army, keeps its present value.
    GameState loaded = state;
    try {
        const std::vector<std::string> lines = save_files_on(console.disk()).read();
        const std::vector<FileLayout> layouts = layouts_of(loaded);
        for (std::size_t file = 0; file < layouts.size(); ++file) {
            read_line(lines[file], layouts[file]);
        }
    } catch (const RuntimeError& error) {
        console.report(error);
        return false;
    }
    // Reached only when every item has been read; an error halfway leaves just the copy half
    // filled.
    state = std::move(loaded);
    return true;
}

}  // namespace velkora
