// Stages 42 to 50: the long way home through Sondai's empire, to the final battle.
#include "encounters/encounters.hpp"
#include "encounters/main_army.hpp"

namespace velkora {
namespace {

using enum Cell;

// Jinua, Sund and Quew held Fort Zen at stage 28 and hold it again at stage 44. Each keeps his
// strength and has 15000 men more than in the Zen chapter, so Jinua goes from 3510 to 18510. The
// two sets are separate constants, and a change to one does not carry over to the other.
constexpr EnemyUnit jinua = champion("Jinua", 18510, Str{75});
constexpr EnemyUnit sund = champion("Sund", 18391, Str{41});
constexpr EnemyUnit quew = champion("Quew", 17726, Str{65});
// Igo and Boom meet the party at Fort Quen with no guards beside them, so these two numbers are
// the whole battle: 25782 + 21467 = 47249 men.
constexpr EnemyUnit igo = champion("Igo", 25782, Str{95});
constexpr EnemyUnit boom = champion("Boom", 21467, Str{95});
// He boasts of over a hundred thousand men, but the only other entry in his army has none, so the
// party faces just these 30461.
constexpr EnemyUnit dot_jr = champion("Dot Jr.", 30461, Str{90});

// All that Dot Jr.'s deserters left behind.
constexpr EnemyUnit dropped_armor = enemy_unit("", 0, Str{0}, no_weapon, rated(no_armor, 7));

// clang-format off
constexpr ScriptedEncounter rows[] = {
    {.cell = fort_bolu, .stage = 42,
     .army = {{emperor_sondai}},
     .intro = {blank_line,
         line("Sondai:  I was just on my way to retake my castle. But you bore me now.   "),
         line("     Time to kill you.  "),
         pause(10)}},

    {.cell = castle_zen, .stage = 43,
     .army = garrison(minoan, guard(5000, Str{70})),
     .intro = {blank_line,
         line("Minoan:  So you survived, old friends. How awkward. Sondai has made me"),
         line("     governor of the Zen Province, and you are not welcome in it."),
         pause(15)}},

    {.cell = fort_zen, .stage = 44,
     .army = {{jinua, sund, quew}},
     .intro = {blank_line,
         line("Jinua:  To the battlefield! Destroy {1}'s army!"),
         key_wait}},

    {.cell = castle_quenton, .stage = 45,
     .army = garrison(rubin, guard(7000, Str{72})),
     .intro = {blank_line,
         line("Rubin:  I am the new governor of the Quenton Province. Prepare to die."),
         pause(10)}},

    {.cell = castle_quen, .stage = 46,
     .army = garrison(blair, guard(9000, Str{74})),
     .intro = {blank_line,
         line("Blair:  Intruders! With me, guards! Destroy every last one of them!"),
         pause(5)}},

    {.cell = fort_quen, .stage = 47,
     .army = {{igo, boom}},
     .intro = {blank_line,
         line("Igo:  Charge!"),
         key_wait}},

    {.cell = castle_dot, .stage = 48,
     .army = garrison(skeltor, guard(11000, Str{76})),
     .intro = {blank_line,
         line("Skeltor:  I am Sondai's greatest general, and I will not fail him."),
         pause(5)}},

    {.cell = castle_wei_guan, .stage = 49,
     .army = {{dot_jr, dropped_armor}},
     .intro = {blank_line,
         line("Dot Jr.:  Ha ha! You can't beat me. I have over a hundred thousand men!"),
         pause(10),
         line("     Uh oh. Where'd they all go?"),
         pause(5)}},

    {.cell = castle_velkora, .stage = 50,
     .army = main_army,
     .intro = {
         line("Sondai:  This is it. The fate of the world rests in this battle."),
         line("     Let's finish this now."),
         pause(15),
         line("Wei Guan:  It ends here. I will restore honor to my family and the world. "),
         pause(15)}},
};
// clang-format on

}  // namespace

// The generals in these rows come from main_army.hpp, where main_army is built from the same
// constants. Giving Skeltor more men there strengthens Castle Dot at stage 48 and also both
// battles at Castle Velkora, at stages 41 and 50. The guards are set per row and grow by 2000 men
// and 2 strength from one garrison to the next, from 5000 and 70 to 11000 and 76.
constexpr Chapter chapter::liberation = rows;

}  // namespace velkora
