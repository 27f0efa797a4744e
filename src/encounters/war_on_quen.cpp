// Stages 9 to 17: the raid on Castle Dot, and the counter-attack into the Quen country.
#include "encounters/encounters.hpp"
#include "encounters/rebels.hpp"

namespace velkora {
namespace {

using enum Cell;

// Zhao Pen is in three rows, at stages 9, 12 and 17, and a change to his numbers moves all three.
// At stage 9 he has four Quen rebels of 130 men with him, which makes 810 + 520 = 1330.
constexpr EnemyUnit zhao_pen = enemy_unit("Zhao Pen", 810, Str{69}, club, steel_vest);
constexpr EnemyUnit gue_yin = enemy_unit("Gue Yin", 612, Str{51}, club, steel_vest);
constexpr EnemyUnit doi_doi = enemy_unit("Doi Doi", 597, Str{68}, club, steel_vest);
// Club and steel vest are the usual outfit of this chapter's officers. Quen Be differs by his
// light mail, Xavier by his spear, and Quen Ae has both.
constexpr EnemyUnit quen_be = enemy_unit("Quen Be", 725, Str{75}, club, light_mail);
constexpr EnemyUnit poiseu = enemy_unit("Poiseu", 791, Str{69}, club, steel_vest);
// First met in Poiseu's camp at stage 13, where he brings more men than Poiseu himself, 848
// against 791. He is the only one of that army who returns at stage 17.
constexpr EnemyUnit xavier = enemy_unit("Xavier", 848, Str{66}, spear, steel_vest);
constexpr EnemyUnit yunglin = enemy_unit("Yunglin", 679, Str{81}, club, steel_vest);
// At stage 14 Quen Ae's 917 men are backed by rebels alone, 1437 in all. At stage 17 the rebels
// give way to Zhao Pen, Quen Be and Xavier, and the total rises to 3300, the largest army of this
// chapter.
constexpr EnemyUnit quen_ae = enemy_unit("Quen Ae", 917, Str{94}, spear, light_mail);
constexpr EnemyUnit rene_gade = enemy_unit("Rene Gade", 892, Str{90}, club, steel_vest);
constexpr EnemyUnit sloshen = enemy_unit("Sloshen", 890, Str{87}, club, steel_vest);
constexpr EnemyUnit yoland = enemy_unit("Yoland", 809, Str{42}, club, steel_vest);
// The weakest officer of the chapter in both men and strength. His army at the inner gateway has
// no rebels to fill it up, so his 572 count fully in its 2271.
constexpr EnemyUnit canterbin = enemy_unit("Canterbin", 572, Str{19}, club, steel_vest);
constexpr EnemyUnit slugisth = enemy_unit("Slugisth", 890, Str{67}, club, steel_vest);

// clang-format off
constexpr ScriptedEncounter rows[] = {
    {.cell = raiders_field, .stage = 9,
     .army = {{zhao_pen, quen_rebel, quen_rebel, quen_rebel, quen_rebel}},
     .intro = {blank_line,
         line("Zhao Pen:  I am from the Quen territory. WE were planning a sneak attack but"),
         line("           you fools found us. Either way, you cannot win."),
         key_wait}},

    {.cell = quen_gate, .stage = 11,
     .army = {{gue_yin, doi_doi, quen_rebel, quen_rebel, quen_rebel}},
     .intro = {blank_line,
         line("Gue Yin:  A counter-attack? How quaint. It will break on this gate like an egg."),
         key_wait}},

    {.cell = town_of_quen, .stage = 12,
     .army = {{zhao_pen, quen_be, quen_rebel}},
     .intro = {blank_line,
         line("Zhao Pen:  We meet again, and this time I have brought reinforcements."),
         key_wait}},

    {.cell = poiseu_camp, .stage = 13,
     .army = {{poiseu, xavier, yunglin, quen_rebel}},
     .intro = {blank_line,
         line("Poiseu:  This is as far as you go. You will never get past me!"),
         key_wait}},

    {.cell = fort_quen, .stage = 14,
     .army = {{quen_ae, quen_rebel, quen_rebel, quen_rebel, quen_rebel}},
     .intro = {blank_line,
         line("Quen Ae:  You dare to set your muddy boots on MY land? The insolence!"),
         key_wait}},

    {.cell = quen_outer_gateway, .stage = 15,
     .army = {{rene_gade, sloshen, quen_rebel, quen_rebel, quen_rebel}},
     .intro = {blank_line,
         line("Rene Gade:  I was told to wait behind the walls. Forget that. Attack!"),
         key_wait}},

    {.cell = quen_inner_gateway, .stage = 16,
     .army = {{yoland, canterbin, slugisth}},
     .intro = {blank_line,
         line("Yoland:  Die!"),
         key_wait}},

    {.cell = castle_quen, .stage = 17,
     .army = {{quen_ae, zhao_pen, quen_be, xavier}},
     .intro = {blank_line,
         line("Quen Ae:  Every foe you have made in my realm has joined me to destroy you!"),
         key_wait}},
};
// clang-format on

}  // namespace

// The header declares this name as extern, and that gives the definition its external linkage; a
// constexpr variable at namespace scope would otherwise be private to its file. Stage 10 has no
// row here, so there is no scripted battle between the raid and the Quen gate.
constexpr Chapter chapter::war_on_quen = rows;

}  // namespace velkora
