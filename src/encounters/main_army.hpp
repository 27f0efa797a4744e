// Emperor Sondai and his four generals, who take Castle Velkora together, rule a province each,
// and stand together again at the end.
#pragma once

#include "state/units.hpp"

namespace velkora {

// A commander with the best weapon and armour that gold can buy.
constexpr EnemyUnit champion(std::string_view name, Number men, Str strength) {
    return enemy_unit(name, men, strength, kings_lance, super_armor);
}

constexpr EnemyUnit guard(Number men, Str strength) {
    return enemy_unit("Guard", men, strength, lance, titanium_armor);
}

// A general and the four guards of his province.
constexpr EnemyArmy garrison(EnemyUnit general, EnemyUnit each_guard) {
    return {{general, each_guard, each_guard, each_guard, each_guard}};
}

inline constexpr EnemyUnit emperor_sondai = champion("Sondai", 40187, Str{98});
inline constexpr EnemyUnit minoan = champion("Minoan", 29573, Str{67});
inline constexpr EnemyUnit rubin = champion("Rubin", 26935, Str{89});
inline constexpr EnemyUnit skeltor = champion("Skeltor", 31082, Str{99});
inline constexpr EnemyUnit blair = champion("Blair", 30174, Str{84});

inline constexpr EnemyArmy main_army{{emperor_sondai, minoan, rubin, skeltor, blair}};

}  // namespace velkora
