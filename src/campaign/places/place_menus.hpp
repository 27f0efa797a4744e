// The 18 towns, castles and forts, and the numbered menu that each offers.
#pragma once

#include <span>
#include <string_view>

#include "campaign/conditions.hpp"
#include "console/console.hpp"

namespace velkora {

enum class PlaceItemKind { talk, inn, shop, information, stats, leave };

struct PlaceItem {
    Number number;
    PlaceItemKind kind;
    std::string_view label;  // The inn's price is added to its label.
    Stages shown_when = every_stage;
};

struct PlaceMenu {
    Cell cell;
    std::string_view title_name;
    Number inn_price;
    std::span<const PlaceItem> menu_items;

    LocationRule rule() const { return {cell, every_stage, &CampaignState::just_left_place}; }
};

extern const std::span<const PlaceMenu> place_menus;

// Returns when the player leaves the place.
void run_place_menu(GameState& state, Console& console, const PlaceMenu& place);

}  // namespace velkora
