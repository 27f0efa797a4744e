// What every list of units has in common, whichever side it shows.
#pragma once

#include "script/printed_line.hpp"

namespace velkora {

// The row of a unit's name. Its second line stands right below.
constexpr int row_of_slot(int slot) {
    return 5 * slot;
}

// Two lines on a unit, around its name. The items say how many men it has.
void print_unit_details(Console& console, int slot, const auto& unit, const auto&... men_items) {
    print_line_at(console, row_of_slot(slot), 20, men_items..., "      Str-", unit.strength);
    print_line_at(console, row_of_slot(slot) + 1, 1, "A.P.-", unit.attack_power, "     A.C.",
                  unit.armor_class, "     Weapon- ", unit.weapon, "     Armor- ", unit.armor);
}

}  // namespace velkora
