// The weapons and armours of the land.
#pragma once

#include <string_view>

#include "state/number.hpp"

namespace velkora {

// Tells which of a unit's two places an item is for, and with it what the item's rating means.
enum class ItemKind { weapon, armor };

// The name is a view and owns no text, so it must point to something that outlives the item, as
// the literals below do. The constants fill the fields by position: kind, name, rating.
struct Item {
    ItemKind kind;
    std::string_view name{};
    Number rating = 0;  // The attack power of a weapon, or the armour class of an armour.
};

// Stands for an empty hand: still of the weapon kind, but with the default rating of 0.
inline constexpr Item no_weapon{ItemKind::weapon};
// Ratings rise down the list, from 15 here to 260 for the King's Lance.
inline constexpr Item knife{ItemKind::weapon, "Knife", 15};
inline constexpr Item flail{ItemKind::weapon, "Flail", 25};
inline constexpr Item axe{ItemKind::weapon, "Axe", 40};
inline constexpr Item club{ItemKind::weapon, "Club", 50};
inline constexpr Item spear{ItemKind::weapon, "Spear", 65};
inline constexpr Item sabre{ItemKind::weapon, "Sabre", 80};
inline constexpr Item bow{ItemKind::weapon, "Bow", 100};
inline constexpr Item sword{ItemKind::weapon, "Sword", 150};
inline constexpr Item steel_sword{ItemKind::weapon, "Steel Sword", 185};
inline constexpr Item lance{ItemKind::weapon, "Lance", 220};
inline constexpr Item kings_lance{ItemKind::weapon, "King's Lance", 260};

// The armour list works in the same way: 0 for none, then rising from 2 to 80.
inline constexpr Item no_armor{ItemKind::armor};
inline constexpr Item cloth{ItemKind::armor, "Cloth", 2};
inline constexpr Item vest{ItemKind::armor, "Vest", 4};
inline constexpr Item leather{ItemKind::armor, "Leather", 7};
inline constexpr Item steel_vest{ItemKind::armor, "Steel Vest", 12};
inline constexpr Item light_mail{ItemKind::armor, "Light Mail", 16};
inline constexpr Item scale_mail{ItemKind::armor, "Scale Mail", 22};
inline constexpr Item chain_mail{ItemKind::armor, "Chain Mail", 30};
inline constexpr Item plate_mail{ItemKind::armor, "Plate Mail", 40};
inline constexpr Item diamond_mail{ItemKind::armor, "Diamond Mail", 52};
inline constexpr Item titanium_armor{ItemKind::armor, "Titanium Armor", 65};
inline constexpr Item super_armor{ItemKind::armor, "Super Armor", 80};

// A piece that is better or worse than its name suggests.
constexpr Item rated(Item item, Number rating) {
    // Builds a new item and leaves the constant as it is. rated(sword, 200) is still a weapon
    // named "Sword", so its name alone does not tell it from the usual one rated 150.
    return {item.kind, item.name, rating};
}

}  // namespace velkora
