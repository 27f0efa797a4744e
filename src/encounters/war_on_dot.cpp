// Stages 0 to 8: the rising in Velkora, and the hunt for its leader through the Dot country.
#include "encounters/encounters.hpp"
#include "encounters/rebels.hpp"

namespace velkora {
namespace {

using enum Cell;

// Jouny opens the story at stage 0 with 268 men and two Velkora rebels of 60, 388 men in all. He
// is back at full number beside Guywen at stage 2, because the army is loaded from the row and not
// from what the last fight left.
constexpr EnemyUnit jouny = enemy_unit("Jouny", 268, Str{68}, flail, cloth);
constexpr EnemyUnit bagfly = enemy_unit("Bagfly", 299, Str{60}, flail, cloth);
constexpr EnemyUnit wendton = enemy_unit("Wendton", 260, Str{58}, flail, cloth);
constexpr EnemyUnit guywen = enemy_unit("Guywen", 312, Str{73}, flail, cloth);
// The Guywen of stage 8, who has fled to Castle Dot. Men, strength and cloth match the entry above
// and only the flail has become an axe, so a change to his men or strength has to be made in both.
constexpr EnemyUnit guywen_rearmed = enemy_unit("Guywen", 312, Str{73}, axe, cloth);
// From here on the officers carry axes and wear leather, where those of stages 0 to 2 had flails
// and cloth.
constexpr EnemyUnit windly = enemy_unit("Windly", 363, Str{71}, axe, leather);
constexpr EnemyUnit raizton = enemy_unit("Raizton", 301, Str{48}, axe, leather);
// Wei Guan has a constant of his own in each chapter that he fights in, with more men each time:
// 429 here, then 1432, 3999 and 12973. His strength is 100 in all four, so keep them in step if
// that changes.
constexpr EnemyUnit wei_guan = enemy_unit("Wei Guan", 429, Str{100}, axe, leather);
// Dot leads at stages 6 and 8 with the same 461 men. The armies around him make the difference:
// 1175 men in all the first time, 1672 the second.
constexpr EnemyUnit dot = enemy_unit("Dot", 461, Str{92}, axe, leather);
constexpr EnemyUnit tunshin = enemy_unit("Tunshin", 375, Str{87}, axe, leather);
constexpr EnemyUnit warbringer = enemy_unit("Warbringer", 391, Str{89}, axe, leather);
constexpr EnemyUnit poluant = enemy_unit("Poluant", 382, Str{32}, axe, leather);

// clang-format off
constexpr ScriptedEncounter rows[] = {
    {.cell = town_of_velkora, .stage = 0,
     .army = {{jouny, velkora_rebel, velkora_rebel}},
     .intro = {blank_line,
         line("Jouny:  Is this all the king could spare? That little troop won't stop us!"),
         key_wait}},

    {.cell = guywen_gate, .stage = 1,
     .army = {{bagfly, wendton, velkora_rebel, velkora_rebel, velkora_rebel}},
     .intro = {blank_line,
         line("Bagfly:  To the battlefield! Destroy {1}'s army!"),
         key_wait}},

    {.cell = fort_guywen, .stage = 2,
     .army = {{guywen, jouny, bagfly}},
     .intro = {blank_line,
         line("Guywen:  All that marching, just to destroy me? What a long walk to a grave."),
         key_wait}},

    {.cell = dot_gate, .stage = 4,
     .army = {{windly, raizton, dot_rebel}},
     .intro = {blank_line,
         line("Windly:  Let me guess: you are after Guywen. Well, your hunt ends at my gate."),
         key_wait}},

    {.cell = wei_guan_camp, .stage = 5,
     .army = {{wei_guan, dot_rebel, dot_rebel}},
     .intro = {blank_line,
         line("Wei Guan:  I here you are a good warrior. But I doubt you can match up against"),
         line("           me!"),
         key_wait}},

    {.cell = castle_wei_guan, .stage = 6,
     .army = {{dot, wei_guan, dot_rebel, dot_rebel, dot_rebel}},
     .intro = {blank_line,
         line("Dot:  You think that a ragged band like yours can take my whole country from me?"),
         key_wait}},

    {.cell = town_of_dot, .stage = 7,
     .army = {{tunshin, warbringer, poluant}},
     .intro = {blank_line,
         line("Tunshin:  We are the castle's last line of defense. Hold them off, men!"),
         key_wait}},

    {.cell = castle_dot, .stage = 8,
     .army = {{dot, wei_guan, guywen_rearmed, tunshin, dot_rebel}},
     .intro = {blank_line,
         line("Dot:  Yes, Guywen is here at my side, and you will take neither of us alive!"),
         key_wait}},
};
// clang-format on

}  // namespace

// No row has stage 3, so set_up_encounter finds nothing at that stage on any cell. The stage is
// compared for equality, and a battle is not held over: the row of stage 2 no longer matches once
// the story has moved on.
constexpr Chapter chapter::war_on_dot = rows;

}  // namespace velkora
