// The turning points of the story, as values of `story_stage`. Each is named for what is true
// while it lasts.
#pragma once

#include "state/number.hpp"

namespace velkora::stage {

inline constexpr Number new_game = 0;
inline constexpr Number guywen_fled = 3;
inline constexpr Number war_on_dot = 4;
inline constexpr Number dot_conquered = 9;
inline constexpr Number raid_repelled = 10;
inline constexpr Number war_on_quen = 11;
inline constexpr Number quen_conquered = 18;
inline constexpr Number ambushed = 19;
inline constexpr Number war_on_quenton = 20;
inline constexpr Number quenton_conquered = 26;
inline constexpr Number rescue_of_zen = 27;
inline constexpr Number war_on_sondai = 33;
inline constexpr Number fort_bolu_taken = 38;
inline constexpr Number velkora_besieged = 41;
inline constexpr Number exile = 42;
inline constexpr Number king_zen_leads = 43;
inline constexpr Number zen_freed = 44;
inline constexpr Number fort_zen_freed = 45;
inline constexpr Number quenton_freed = 46;
inline constexpr Number creature_met = 52;  // The story goes no further from here.

}  // namespace velkora::stage
