/*
 * Writes newcomers into the party's slots when the story changes its members. change_companions
 * picks every row of one change from the table, and join overwrites the slot's name and strength,
 * then asks CountMen for the size of the unit. One change may own several rows, as when Wu Young
 * takes slot 4 and slot 5 is emptied, so the search does not stop at the first match.
 */
#include "campaign/story/companions.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace velkora {
namespace {

// The size of a companion's unit is fixed, or follows the army's level or the player's own unit.
struct MenByLevel {
    Number first_level;
    std::span<const Number> men;
};

struct MoreThanPlayer {
    Number men;
};

using UnitSize = std::variant<Number, MenByLevel, MoreThanPlayer>;

constexpr UnitSize men(Number count) {
    return count;
}

// Counting from 0, entry i belongs to level first_level + i. With 7 as the first level, these 14
// entries cover levels 7 to 20.
constexpr Number zhao_pen_men_by_level[] = {257, 295, 337, 385, 440,  502,  573,
                                            654, 747, 853, 974, 1113, 1272, 1453};
constexpr Number wu_young_men_by_level[] = {499,  570,  651,  744,  850,  971,
                                            1109, 1267, 1448, 1654, 1890, 2160};

enum class Service { on_loan, core };

struct Companion {
    CompanionChange change;
    int slot;
    std::string_view name;
    UnitSize size;
    Str strength;
    Service service = Service::on_loan;
};

using enum CompanionChange;
using enum Service;

constexpr Companion companion_changes[] = {
    {kings_best_men_join, 4, "Mindu", men(190), Str{81}},
    {kings_best_men_join, 5, "Hain Zong", men(214), Str{76}},
    {young_brothers_join, 4, "Quan Young", men(386), Str{71}},
    {young_brothers_join, 5, "When Young", men(401), Str{90}},
    {zhao_pen_joins, 3, "Zhao Pen", MenByLevel{7, zhao_pen_men_by_level}, Str{89}, core},
    {wu_young_joins, 4, "Wu Young", MenByLevel{12, wu_young_men_by_level}, Str{94}, core},
    {wu_young_joins, 5, "", men(0), Str{0}},  // Both his brothers go home.
    {topo_joins, 5, "Topo", men(1126), Str{82}},
    {minoan_replaces_topo, 5, "Minoan", men(237), Str{67}},
    {wei_guan_joins, 5, "Wei Guan", MoreThanPlayer{36}, Str{100}, core},
};

// Gives nothing at a level outside the companion's table.
struct CountMen {
    const GameState& state;

    std::optional<Number> operator()(Number fixed) const { return fixed; }

    std::optional<Number> operator()(MoreThanPlayer more) const {
        // Built on max_men, not men, so the player's losses do not shrink the newcomer's unit:
        // 1500 gives 1536.
        return state.party[1].max_men + more.men;
    }

    std::optional<Number> operator()(const MenByLevel& table) const {
        Number level = table.first_level;
        for (const Number count : table.men) {
            // Compares first and counts up afterwards. For Zhao Pen at level 9 it tries 7, 8 and 9
            // and returns the third entry, 337.
            if (level++ == state.army_level) {
                return count;
            }
        }
        return std::nullopt;
    }
};

void join(GameState& state, const Companion& companion) {
    PartyUnit& unit = state.party[companion.slot];
    unit.name = companion.name;
    unit.strength = companion.strength.value;
    // Without a count the slot keeps the men and max_men of its last holder under the new name.
    if (const auto count = std::visit(CountMen{state}, companion.size)) {
        unit.men = unit.max_men = *count;
    }
    // Only ever set here: a companion on loan leaves the slot's core mark as it was.
    if (companion.service == core) {
        unit.core = 1;
    }
}

}  // namespace

void change_companions(GameState& state, CompanionChange change) {
    for (const Companion& companion : companion_changes) {
        if (companion.change == change) {
            join(state, companion);
        }
    }
}

}  // namespace velkora
