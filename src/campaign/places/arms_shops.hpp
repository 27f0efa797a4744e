// The shops that sell weapons and armour. They buy nothing back and never run out.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "campaign/conditions.hpp"
#include "console/console.hpp"

namespace velkora {

struct ShopItem {
    std::string_view label;
    Number price;
    Item item;
};

struct ArmsShop {
    Cell place;
    Stages stages;
    std::initializer_list<ShopItem> shop_items;
};

extern const std::span<const ArmsShop> arms_shops;

// One visit, for one item at most.
void buy_at_arms_shop(GameState& state, Console& console, Cell place);

}  // namespace velkora
