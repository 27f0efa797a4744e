/*
 * Draws both armies as names, numbers of men and bars, the party's growing to the right and the
 * enemy's to the left. Drawing changes the game, because draw_armies first corrects the men in the
 * state itself. The scale is a step number kept in the state: update_bar_scale chooses it, and
 * draw_armies only looks it up, so the choice has to come first when the maximum has changed.
 */
#include "battle/battle_picture.hpp"

#include <algorithm>
#include <optional>

#include "console/screen/drawing.hpp"
#include "script/unit_lines.hpp"

namespace velkora {
namespace {

struct BarScale {
    Number step;
    std::optional<Number> threshold{};  // Chosen when the first unit's maximum is above this.
    Number divisor;                     // Men to a pixel.
    Color color;
    std::optional<Number> enemy_cap{};  // From this many men on, an enemy's bar grows no more.
};

// The thresholds must rise from row to row, because update_bar_scale keeps the last one that is
// passed. The first row has none, so at a maximum of 393 or less the stored step stays as it was.
constexpr BarScale bar_scale_steps[] = {
    {.step = 1, .divisor = 2, .color = Color::red, .enemy_cap = 400},
    {.step = 2, .threshold = 393, .divisor = 8, .color = Color::brown, .enemy_cap = 1600},
    {.step = 3, .threshold = 1487, .divisor = 32, .color = Color::yellow, .enemy_cap = 6400},
    {.step = 4, .threshold = 6399, .divisor = 128, .color = Color::green, .enemy_cap = 25600},
    {.step = 5, .threshold = 25599, .divisor = 512, .color = Color::blue},
};

// The top row of pixels of each slot's bars.
constexpr Army<float> bar_rows{{65, 145, 225, 305, 380}};
constexpr float bar_height = 20;
constexpr float party_bar_base = 60;
constexpr float enemy_bar_base = 500;
constexpr float capped_bar_length = 220;

constexpr int enemy_column = 65;

void clamp_men(GameState& state) {
    for (PartyUnit& unit : state.party) {
        // Healing adds men without looking at the maximum: a unit with 90 of 100 men that gains 30
        // stands at 120 until this line makes it 100.
        unit.men = std::min(std::max<Number>(unit.men, 0), unit.max_men);
    }
    for (EnemyUnit& unit : state.enemy) {
        unit.men = std::max<Number>(unit.men, 0);
    }
}

void print_names_and_men(const GameState& state, Console& console) {
    for (int slot = 1; slot <= slot_count; ++slot) {
        print_line_at(console, row_of_slot(slot), 1, state.party[slot].name);
        print_line(console, state.party[slot].men);
    }
    for (int slot = 1; slot <= slot_count; ++slot) {
        print_line_at(console, row_of_slot(slot), enemy_column, state.enemy[slot].name);
        print_line_at(console, row_of_slot(slot) + 1, enemy_column, state.enemy[slot].men);
    }
}

float enemy_bar_length(Number men, const BarScale& scale) {
    // In the red scale 399 men give 199.5 pixels, and from 400 on the length is fixed at 220.
    return scale.enemy_cap && men >= *scale.enemy_cap ? capped_bar_length : men / scale.divisor;
}

void draw_bars(const GameState& state, Page& page, const BarScale& scale) {
    for (int slot = 1; slot <= slot_count; ++slot) {
        const auto draw_bar = [&](float base, float end) {
            const float top = bar_rows[slot];
            draw_line(page, {base, top}, {end, top + bar_height}, scale.color, Shape::filled_box);
        };
        draw_bar(party_bar_base, party_bar_base + state.party[slot].men / scale.divisor);
        // Subtracting from the base makes the bar grow to the left. With a divisor of 8, 800 men
        // on each side reach from 60 to 160 and from 500 back to 400.
        draw_bar(enemy_bar_base, enemy_bar_base - enemy_bar_length(state.enemy[slot].men, scale));
    }
}

}  // namespace

void draw_armies(GameState& state, Console& console) {
    console.clear_screen();
    // Must come before the printing and the bars, or overkill would show as negative men and as a
    // bar on the wrong side of its base.
    clamp_men(state);
    print_names_and_men(state, console);
    for (const BarScale& scale : bar_scale_steps) {
        // A stored step that matches no row leaves the picture without bars.
        if (scale.step == state.troop_bar_scale) {
            draw_bars(state, console.page(), scale);
        }
    }
}

void update_bar_scale(GameState& state) {
    for (const BarScale& scale : bar_scale_steps) {
        // No break here: a maximum of 2000 passes 393 and then 1487, so step 3 replaces step 2.
        if (scale.threshold && state.party[1].max_men > *scale.threshold) {
            state.troop_bar_scale = scale.step;
        }
    }
}

}  // namespace velkora
