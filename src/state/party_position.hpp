// Moves the party and the view together, so that the party's cell is always drawn at the same
// place on the screen.
#pragma once

#include "state/cells.hpp"
#include "state/game_state.hpp"

namespace velkora {

inline constexpr int cell_pixels = 40;

struct Offset {
    int columns = 0;
    int rows = 0;

    constexpr Offset operator-() const { return {-columns, -rows}; }
    bool operator==(const Offset&) const = default;
};

inline constexpr Offset north{.rows = -1};
inline constexpr Offset south{.rows = 1};
inline constexpr Offset west{.columns = -1};
inline constexpr Offset east{.columns = 1};

void shift_party(CampaignState& state, Offset offset);
void place_party(CampaignState& state, Cell cell);

inline bool party_is_on(const CampaignState& state, Cell cell) {
    return state.party_pos == static_cast<Number>(cell);
}

}  // namespace velkora
