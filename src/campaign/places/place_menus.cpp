/*
 * Runs the numbered menu of a place from tables: place_menus gives each place its name, inn price
 * and list of items, and the items say in which stages they are shown. run_place_menu prints the
 * menu, reads a number and hands over to the king, the inn, the shop, the news or the party
 * status, until the player leaves. The stage is looked up again on each pass, so a talk that moves
 * the story on can change the very next menu.
 */
#include "campaign/places/place_menus.hpp"

#include <optional>
#include <string>

#include "campaign/places/arms_shops.hpp"
#include "campaign/places/information.hpp"
#include "campaign/places/inns.hpp"
#include "campaign/places/king_talks.hpp"
#include "screens/overworld_view.hpp"
#include "screens/party_status.hpp"
#include "script/printed_line.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

using enum Cell;
using enum PlaceItemKind;

// Builds an item with the usual label of its kind. The kind's enum value is the index into the
// labels, so their order must follow PlaceItemKind: inn is 1 and gets "Rest at the Inn for $". A
// new kind needs a label at the same position.
constexpr PlaceItem item(Number number, PlaceItemKind kind, Stages shown_when = every_stage) {
    constexpr std::string_view usual_labels[] = {
        "Talk with King Zul", "Rest at the Inn for $", "Visit the Arms Shop",
        "Gather information", "View your stats",       "Leave",
    };
    return {number, kind, usual_labels[static_cast<int>(kind)], shown_when};
}

// clang-format off
constexpr PlaceItem town_items[] = {
    item(1, inn), item(2, information), item(3, stats), item(4, leave)};

constexpr PlaceItem fort_items[] = {
    item(1, inn), item(2, shop), item(3, information), item(4, stats), item(5, leave)};

// The shop comes after Leave so that the other numbers stay the same when it opens. Its row in
// arms_shops.cpp holds for every stage, so the condition here is what keeps it closed until
// quenton_freed.
constexpr PlaceItem fort_guywen_items[] = {
    item(1, inn), item(2, information), item(3, stats), item(4, leave),
    {5, shop, "Visit the NEW Arms Shop", from(stage::quenton_freed)}};

// Two items share the number 1 and the kind talk, and differ only in the king's name. Their ranges
// meet at king_zen_leads, so that one of them is shown at a time.
constexpr PlaceItem court_items[] = {
    item(1, talk, before(stage::king_zen_leads)),
    {1, talk, "Talk with King Zen", from(stage::king_zen_leads)},
    item(2, inn), item(3, information), item(4, stats), item(5, leave)};

constexpr PlaceItem capital_items[] = {
    item(1, talk), item(2, inn), item(3, shop), item(4, information), item(5, stats),
    item(6, leave)};

// Several places share one list of items, so an edit to fort_items, for example, reaches every
// place that names it here. A list with a shop also needs the place to have a row in
// arms_shops.cpp, or the choice does nothing.
constexpr PlaceMenu rows[] = {
    //                                          inn
    {castle_velkora,  "Castle Velkora",          20, capital_items},
    {town_of_velkora, "the Town of Velkora",     20, town_items},
    {fort_guywen,     "Fort Guywen",             30, fort_guywen_items},
    {castle_wei_guan, "Castle Wei Guan",         30, fort_items},
    {town_of_dot,     "the Town of Dot",         40, town_items},
    {castle_dot,      "Castle Dot",              30, court_items},
    {town_of_quen,    "the Town of Quen",        40, town_items},
    {fort_quen,       "Fort Quen",               30, fort_items},
    {castle_quen,     "Castle Quen",             40, court_items},
    {town_of_quenton, "the Town of Quenton",     40, town_items},
    {fort_quenton,    "Fort Quenton",            40, fort_items},
    {castle_quenton,  "Castle Quenton",          40, court_items},
    {fort_zen,        "Fort Zen",                50, fort_items},
    {town_of_zenward, "the Town of Zenward",     60, town_items},
    {castle_zen,      "Castle Zen",              50, court_items},
    {town_of_dimo,    "the Town of Dimo",        80, town_items},
    {fort_bolu,       "Fort Bolu",               80, fort_items},
    {castle_sondai,   "Castle Sondai",           50, fort_items},
};
// clang-format on

// Prints over the last showing without clearing, so that what an item said stays to be read.
void show_menu(const GameState& state, Console& console, const PlaceMenu& place) {
    print_line_at(console, 2, 1, "You are in ", place.title_name,
                  ". Choose a selection and press enter.");
    print_line(console, "Money you have-", state.gold);
    print_line(console);
    for (const PlaceItem& shown : place.menu_items) {
        if (shown.shown_when.contains(state.story_stage)) {
            print_line(console, number_to_bare_string(shown.number), ") ", shown.label,
                       shown.kind == inn ? number_to_bare_string(place.inn_price) : "");
        }
    }
}

std::optional<PlaceItemKind> read_choice(const GameState& state, Console& console,
                                         const PlaceMenu& place) {
    const Number menu_choice = console.input_number();
    print_line(console);
    print_line(console);
    for (const PlaceItem& shown : place.menu_items) {
        // Tests the stage just as show_menu does, so a hidden item cannot be chosen by its number.
        // At Fort Guywen, 5 gives no choice until the shop is shown.
        if (shown.number == menu_choice && shown.shown_when.contains(state.story_stage)) {
            return shown.kind;
        }
    }
    return std::nullopt;
}

}  // namespace

// External linkage comes from the extern declaration in the header, as constexpr alone would keep
// the span private to this file.
constexpr std::span<const PlaceMenu> place_menus = rows;

void run_place_menu(GameState& state, Console& console, const PlaceMenu& place) {
    // Clears once, before the loop, because show_menu prints over whatever is there.
    console.clear_screen();
    std::optional<PlaceItemKind> choice;
    // An empty optional is not equal to leave, so the menu is shown at least once. An unknown
    // number also gives an empty choice, which fits no branch and brings the menu back.
    while (choice != leave) {
        show_menu(state, console, place);
        choice = read_choice(state, console, place);
        if (choice == talk) {
            talk_with_king(state, console, place.cell);
        } else if (choice == inn) {
            rest_at_inn(state, console, place.inn_price);
        } else if (choice == shop) {
            buy_at_arms_shop(state, console, place.cell);
        } else if (choice == information) {
            gather_information(state, console, place.cell);
        } else if (choice == stats) {
            show_party_status(state, console);
        }
    }
    console.clear_screen();
    // PlaceMenu::rule ties this same flag to the place's cell, so it has to be set by the time
    // control returns to the map with the army still on that cell.
    state.just_left_place = 1;
    draw_overworld(state, console);
}

}  // namespace velkora
