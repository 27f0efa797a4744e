// The ordinary attack and the choice of a target, which are the same for both sides.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "state/units.hpp"

namespace velkora {

// Automatic play does not stop for the player to read each blow.
enum class PlayMode { manual, automatic };

// A party unit against an enemy unit, or the other way round.
template <typename Attacker, typename Target>
void resolve_attack(Console& console, const Attacker& attacker, Target& target, PlayMode mode);

// A random unit that is standing, or any at all when none is.
template <typename Unit>
Unit& draw_target(Army<Unit>& army, Random& random) {
    for (;;) {
        Unit& unit = army[random.next_below(slot_count) + 1];
        if (is_standing(unit) || army.is_destroyed()) {
            return unit;
        }
    }
}

void report_kill(Console& console, std::string_view killer, Number men, std::string_view victim,
                 PlayMode mode);

}  // namespace velkora
