/*
 * Moves gear between a unit's fields and an Item, with every kind but weapon going to the armour
 * fields, and turns a typed number into a slot from 1 to 5, or nothing.
 */
#include "state/units.hpp"

#include "console/rounding.hpp"

namespace velkora {

void PartyUnit::equip(const Item& item) {
    if (item.kind == ItemKind::weapon) {
        weapon = item.name;
        attack_power = item.rating;
    } else {
        armor = item.name;
        armor_class = item.rating;
    }
}

Item PartyUnit::equipped(ItemKind kind) const {
    return kind == ItemKind::weapon ? Item{kind, weapon, attack_power}
                                    : Item{kind, armor, armor_class};
}

std::optional<int> slot_for(Number typed) {
    const int slot = round_to_integer(typed);
    if (slot < 1 || slot > slot_count) {
        return std::nullopt;
    }
    return slot;
}

}  // namespace velkora
