/*
 * Sells weapons and armour from a fixed table that ties a place and a range of stages to the items
 * on offer. buy_at_arms_shop picks the row that fits the place and the story stage; visit then
 * prints the list, asks for an item and a unit, and settles the purchase. The rows take their
 * prices from price_list at compile time, so a new item needs an entry there before a shop can
 * stock it. Gold and equipment change together, in a single branch of visit.
 */
#include "campaign/places/arms_shops.hpp"

#include <string>

#include "script/printed_line.hpp"
#include "script/script.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

// clang-format off
constexpr ShopItem price_list[] = {
    {"Knife",        150, knife},
    {"Flail",        250, flail},
    {"Axe",          800, axe},
    {"Club",        1500, club},
    {"Spear",       1950, spear},
    {"Sabre",       3200, sabre},
    {"Bow",         5000, bow},
    {"Sword",       7500, sword},
    {"Steel Swrd", 11000, steel_sword},
    {"Lance",      15000, lance},
    {"Kings Lnce", 20000, kings_lance},
    {"Cloth",        100, cloth},
    {"Vest",         200, vest},
    {"Leather",      350, leather},
    {"Steel Vest",  1800, steel_vest},
    {"Light Mail",  2400, light_mail},
    {"Scale Mail",  4400, scale_mail},
    {"Chain Mail",  6000, chain_mail},
    {"Plate Mail", 10000, plate_mail},
    {"Diam. Mail", 13000, diamond_mail},
    {"Titm. Armr", 16500, titanium_armor},
    {"Super Armr", 21000, super_armor},
};
// clang-format on

// An item costs the same in every shop.
consteval ShopItem sells(const Item& item) {
    for (const ShopItem& listed : price_list) {
        if (listed.item.name == item.name) {
            return listed;
        }
    }
    // Reaching a throw in a consteval function is a compile error, so an item that is missing from
    // price_list stops the build and not the game.
    throw std::invalid_argument("the item has no price");
}

using enum Cell;

// clang-format off
constexpr ArmsShop rows[] = {
    {castle_velkora, every_stage,
     {sells(knife), sells(flail), sells(cloth), sells(vest), sells(leather)}},
    {castle_wei_guan, every_stage,
     {sells(flail), sells(axe), sells(vest), sells(leather)}},
    {fort_quen, every_stage,
     {sells(club), sells(spear), sells(steel_vest), sells(light_mail)}},
    {fort_quenton, before(stage::exile),
     {sells(spear), sells(sabre), sells(scale_mail), sells(chain_mail)}},
    {fort_quenton, from(stage::exile),
     {sells(steel_sword), sells(lance), sells(diamond_mail), sells(titanium_armor)}},
    {fort_zen, every_stage,
     {sells(bow), sells(sword), sells(plate_mail), sells(diamond_mail)}},
    {fort_bolu, every_stage,
     {sells(sword), sells(steel_sword), sells(diamond_mail), sells(titanium_armor)}},
    {castle_sondai, every_stage,
     {sells(steel_sword), sells(lance), sells(diamond_mail), sells(titanium_armor)}},
    // The fort's menu says when this one has opened.
    {fort_guywen, every_stage,
     {sells(lance), sells(kings_lance), sells(titanium_armor), sells(super_armor)}},
};

constexpr Script welcome = {
    padded(77, "Welcome to the arms shop. What do you want?"),
    blank_line,
    line("#   Name       Cost    A.P.   A.C."),
    blank_line,
};

constexpr Script unit_question = {
    line("Give to whom?  1){1} 2){2} 3){3} 4){4} 5){5}"),
};

constexpr Script thanks = {
    blank_line,
    line("Thank you for coming."),
    pause(4), new_screen,
};
// clang-format on

std::string left_aligned(std::string_view text, std::size_t width) {
    // The text must not be longer than the width, because the subtraction is unsigned and would
    // wrap round to a huge count. The longest labels have 10 letters, which leaves 2 spaces in the
    // column of 12.
    return std::string(text).append(width - text.size(), ' ');
}

void print_list(Console& console, const ArmsShop& shop) {
    Number number = 1;
    for (const auto& [label, price, item] : shop.shop_items) {
        // An item has a single rating, which goes under A.P. for a weapon and under A.C. for
        // armour; the other column shows 0.
        const Number attack_power = item.kind == ItemKind::weapon ? item.rating : 0;
        const Number armor_class = item.kind == ItemKind::armor ? item.rating : 0;
        print_line(console, number_to_bare_string(number++), ") ", left_aligned(label, 12),
                   left_aligned(number_to_bare_string(price), 8),
                   left_aligned(number_to_bare_string(attack_power), 7),
                   number_to_bare_string(armor_class));
    }
}

// Counts from 1 in the same order as print_list, so the number typed is the number shown. At
// Castle Velkora, 3 finds the Cloth, while 0 or 6 finds nothing and gives a null pointer.
const ShopItem* find_item(const ArmsShop& shop, Number item_number) {
    Number number = 1;
    for (const ShopItem& offer : shop.shop_items) {
        if (number++ == item_number) {
            return &offer;
        }
    }
    return nullptr;
}

void visit(GameState& state, Console& console, const ArmsShop& shop) {
    play(state, console, welcome);
    print_list(console, shop);
    const Number item_number = ask_number(console);
    state.unit_index = item_number;
    play(state, console, unit_question);
    const auto give_to_unit = slot_for(ask_number(console));

    const ShopItem* offer = find_item(shop, item_number);
    // Both questions have been asked by now, so a bad item number, a bad unit number and too
    // little gold all end here, with nothing changed and the same thanks. In whole gold pieces the
    // exact price is enough: 150 > 149 buys the Knife, 149 > 149 does not.
    if (offer != nullptr && give_to_unit && state.gold > offer->price - 1) {
        state.gold -= offer->price;
        state.party[*give_to_unit].equip(offer->item);
    }
    play(state, console, thanks);
}

}  // namespace

// The extern declaration in the header gives this span external linkage; a constexpr variable
// would otherwise be private to this file.
constexpr std::span<const ArmsShop> arms_shops = rows;

void buy_at_arms_shop(GameState& state, Console& console, Cell place) {
    // The search does not stop at a match, so the rows of one place must cover separate stages, as
    // the two of Fort Quenton do on either side of stage::exile. With overlapping rows the player
    // would go through two visits in a row. A place without a fitting row does nothing.
    for (const ArmsShop& shop : arms_shops) {
        if (shop.place == place && shop.stages.contains(state.story_stage)) {
            visit(state, console, shop);
        }
    }
}

}  // namespace velkora
