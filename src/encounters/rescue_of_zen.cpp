// Stages 27 to 32: the road north to King Zen, who is held in his own castle.
#include "encounters/encounters.hpp"
#include "encounters/rebels.hpp"

namespace velkora {
namespace {

using enum Cell;

// Sonun fights at stage 27 and again at stage 32. Both rows use this constant, so he comes back
// with all 3002 men, whatever he lost at the gate.
constexpr EnemyUnit sonun = enemy_unit("Sonun", 3002, Str{63}, bow, chain_mail);
constexpr EnemyUnit rendin = enemy_unit("Rendin", 2692, Str{47}, bow, chain_mail);
// The Fort Zen trio appears once in this chapter, with 3510 + 3391 + 2726 = 9627 men. The
// liberation chapter has its own constants of the same names; both sets sit in unnamed namespaces,
// so they do not clash.
constexpr EnemyUnit jinua = enemy_unit("Jinua", 3510, Str{75}, sword, plate_mail);
constexpr EnemyUnit sund = enemy_unit("Sund", 3391, Str{41}, bow, plate_mail);
constexpr EnemyUnit quew = enemy_unit("Quew", 2726, Str{65}, bow, plate_mail);
// Stages 29 and 32 share this entry. With four Zen rebels of 350 men he leads 5399 at the pass; at
// the castle he stands beside Sondy and Sonun instead, for 11016 in all.
constexpr EnemyUnit wei_guan = enemy_unit("Wei Guan", 3999, Str{100}, sword, plate_mail);
constexpr EnemyUnit sondy = enemy_unit("Sondy", 4015, Str{86}, sword, plate_mail);
constexpr EnemyUnit mikuy = enemy_unit("Mikuy", 3117, Str{70}, sword, plate_mail);
constexpr EnemyUnit gainlanyu = enemy_unit("Gainlanyu", 3722, Str{97}, sword, plate_mail);

// Whatever Gainlanyu's rebels carry, they hit as hard as those with clubs.
constexpr EnemyUnit rebel_archer = rebel(350, Str{40}, rated(bow, 50), leather);
// Apart from the weapon this is zen_rebel again: 350 men, strength 40, leather. Two of them fill
// the last places of Gainlanyu's army, behind one archer and one ordinary Zen rebel.
constexpr EnemyUnit rebel_axeman = rebel(350, Str{40}, rated(axe, 50), leather);

// clang-format off
constexpr ScriptedEncounter rows[] = {
    {.cell = zen_gate, .stage = 27,
     .army = {{sonun, rendin, zen_rebel}},
     .intro = {blank_line,
         line("Sonun:  So you think you can save Zen? I very much doubt it."),
         key_wait}},

    {.cell = fort_zen, .stage = 28,
     .army = {{jinua, sund, quew}},
     .intro = {blank_line,
         line("Jinua:  To the battlefield! Destroy {1}'s army!"),
         key_wait}},

    {.cell = zen_pass, .stage = 29,
     .army = {{wei_guan, zen_rebel, zen_rebel, zen_rebel, zen_rebel}},
     .intro = {blank_line,
         line("Wei Guan:  March where you like. I will hunt you to the end of the world."),
         key_wait}},

    {.cell = town_of_zenward, .stage = 30,
     .army = {{sondy, mikuy}},
     .intro = {blank_line,
         line("Sondy:  I was sent to conquer this land, and I never leave a task half done."),
         key_wait}},

    {.cell = zen_gateway, .stage = 31,
     .army = {{gainlanyu, rebel_archer, zen_rebel, rebel_axeman, rebel_axeman}},
     .intro = {blank_line,
         line("Gainlanyu:  Perish!"),
         key_wait}},

    {.cell = castle_zen, .stage = 32,
     .army = {{sondy, sonun, wei_guan}},
     .intro = {blank_line,
         line("Sondy:  King Zen is just behind this wall, and you will never save him."),
         key_wait}},
};
// clang-format on

}  // namespace

// The span only points at rows, which must therefore live as long as the program, as a constant at
// namespace scope does. Its length comes from the array, so a new row needs no count changed here.
constexpr Chapter chapter::rescue_of_zen = rows;

}  // namespace velkora
