// The units of both sides, and the armies of five slots that they stand in.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "state/items.hpp"
#include "state/number.hpp"

namespace velkora {

struct PartyUnit {
    std::string name;
    Number men = 0;
    Number max_men = 0;
    Number strength = 0;
    Number attack_power = 0;
    Number armor_class = 0;
    std::string weapon;
    std::string armor;
    Number core = 0;  // 1 for a unit of the player's own army, which grows with every level.

    // Whatever the unit had of that kind is lost.
    void equip(const Item& item);

    // Good until the unit is next equipped.
    Item equipped(ItemKind kind) const;

    bool operator==(const PartyUnit&) const = default;
};

// Enemies come from constant tables alone, so their texts need no storage.
struct EnemyUnit {
    std::string_view name;
    Number men = 0;
    Number strength = 0;
    Number attack_power = 0;
    Number armor_class = 0;
    std::string_view weapon;
    std::string_view armor;

    bool operator==(const EnemyUnit&) const = default;
};

// Labels a strength in a table row, where it stands beside the number of men.
struct Str {
    Number value;
};

constexpr EnemyUnit enemy_unit(std::string_view name, Number men, Str strength, Item weapon,
                               Item armor) {
    return {name, men, strength.value, weapon.rating, armor.rating, weapon.name, armor.name};
}

constexpr bool is_standing(const auto& unit) {
    return unit.men >= 1;
}

inline constexpr int slot_count = 5;

template <typename Unit>
struct Army {
    Unit units[slot_count]{};

    // Slots count from 1, as the player sees them.
    constexpr Unit& operator[](int slot) { return units[slot - 1]; }
    constexpr const Unit& operator[](int slot) const { return units[slot - 1]; }

    constexpr Unit* begin() { return std::begin(units); }
    constexpr Unit* end() { return std::end(units); }
    constexpr const Unit* begin() const { return std::begin(units); }
    constexpr const Unit* end() const { return std::end(units); }

    constexpr bool is_destroyed() const { return std::ranges::none_of(units, is_standing<Unit>); }

    bool operator==(const Army&) const = default;
};

using Party = Army<PartyUnit>;
using EnemyArmy = Army<EnemyUnit>;

// The slot that a typed number rounds to, if there is one.
std::optional<int> slot_for(Number typed);

}  // namespace velkora
