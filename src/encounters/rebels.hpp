// The nameless rebels of each land, who fill the ranks of story armies and roam the overworld.
#pragma once

#include "state/units.hpp"

namespace velkora {

constexpr EnemyUnit rebel(Number men, Str strength, Item weapon, Item armor) {
    return enemy_unit("Rebel", men, strength, weapon, armor);
}

inline constexpr EnemyUnit velkora_rebel = rebel(60, Str{30}, knife, no_armor);
inline constexpr EnemyUnit dot_rebel = rebel(95, Str{35}, knife, no_armor);
inline constexpr EnemyUnit quen_rebel = rebel(130, Str{35}, flail, cloth);
inline constexpr EnemyUnit quenton_rebel = rebel(200, Str{35}, axe, vest);
inline constexpr EnemyUnit zen_rebel = rebel(350, Str{40}, club, leather);
inline constexpr EnemyUnit island_rebel = rebel(700, Str{50}, spear, rated(light_mail, 12));
inline constexpr EnemyUnit empire_rebel = rebel(1100, Str{60}, sabre, scale_mail);

}  // namespace velkora
