// Stages 33 to 41: the invasion of Sondai's island, and the fall of Velkora.
#include "encounters/encounters.hpp"
#include "encounters/main_army.hpp"
#include "encounters/rebels.hpp"

namespace velkora {
namespace {

using enum Cell;

// Only Sandor wears this. It is a separate item from the diamond_mail of his companions Buster and
// Pumai, so a change here touches stages 38 and 40 through him alone.
constexpr Item diamond_armor{ItemKind::armor, "Diamond Armor", 52};
// The ray gun and the plasma armour reach units only through thing() below. Being local to this
// file, they cannot turn up in another chapter's army.
constexpr Item ray_gun{ItemKind::weapon, "Ray Gun", 400};
constexpr Item plasma_armor{ItemKind::armor, "Plasma Armor", 100};

// His last battle against the party. In the introductions from stage 35 on he speaks on its side,
// and no later army lists him.
constexpr EnemyUnit wei_guan = enemy_unit("Wei Guan", 12973, Str{100}, steel_sword, plate_mail);
constexpr EnemyUnit fijiji = enemy_unit("Fijiji", 7836, Str{78}, steel_sword, diamond_mail);
constexpr EnemyUnit auster = enemy_unit("Auster", 5029, Str{84}, steel_sword, diamond_mail);
// Sondai as he stands alone at Dimo, with 11783 men. The emperor_sondai of main_army.hpp is a
// different constant with 40187 men and better arms, and it is the one used from stage 41 on.
constexpr EnemyUnit sondai = enemy_unit("Sondai", 11783, Str{97}, lance, titanium_armor);
// Bolu, Golu and Solu hold the fort together with 32410 men. Only Bolu is called again, for Castle
// Sondai.
constexpr EnemyUnit bolu = enemy_unit("Bolu", 11352, Str{87}, sword, diamond_mail);
constexpr EnemyUnit golu = enemy_unit("Golu", 10273, Str{61}, sword, diamond_mail);
constexpr EnemyUnit solu = enemy_unit("Solu", 10785, Str{73}, sword, diamond_mail);
constexpr EnemyUnit sandor = enemy_unit("Sandor", 15924, Str{95}, lance, diamond_armor);
constexpr EnemyUnit buster = enemy_unit("Buster", 10052, Str{78}, steel_sword, diamond_mail);
constexpr EnemyUnit pumai = enemy_unit("Pumai", 10373, Str{81}, steel_sword, diamond_mail);
// Mandor has just rebels with him at stage 39, for 20817 men. At stage 40 he heads Sandor, Bolu,
// Buster and Pumai, each at full number again, and the total triples to 64118.
constexpr EnemyUnit mandor = enemy_unit("Mandor", 16417, Str{98}, lance, titanium_armor);

// This one entry fills all five places at the rebel camp, so every 1000 men added here add 5000 to
// that battle. It goes through rebel() and thus shows the same name as the ordinary kind.
constexpr EnemyUnit elite_rebel = rebel(5000, Str{50}, sword, chain_mail);
// Matches empire_rebel in men, sabre and scale mail, but has strength 50 where that one has 60,
// hence the separate entry.
constexpr EnemyUnit mandors_rebel = rebel(1100, Str{50}, sabre, scale_mail);

// Fixes the weapon and armour so that the creatures differ only in name, men and strength. The
// name is a view, so pass a literal, which lives as long as the program.
constexpr EnemyUnit thing(std::string_view name, Number men, Str strength) {
    return enemy_unit(name, men, strength, ray_gun, plasma_armor);
}

// The largest single unit in the story tables. With two red and two green ones the shore holds
// 99999 + 170000 + 150000 = 419999 men, against 157951 in the main army that waits at the same
// stage.
constexpr EnemyUnit purple_thing = thing("Purple Thing", 99999, Str{100});
constexpr EnemyUnit red_thing = thing("Red Thing", 85000, Str{100});
// Many men but a strength of only 25, a quarter of what the other two kinds have.
constexpr EnemyUnit green_thing = thing("Green Thing", 75000, Str{25});

// clang-format off
constexpr ScriptedEncounter rows[] = {
    {.cell = sondai_gate, .stage = 33,
     .army = {{wei_guan, island_rebel, island_rebel, island_rebel, island_rebel}},
     .intro = {blank_line,
         line("Wei Guan:  Sondai is paying me alot of money to make sure wimps like you don't  "),
         line("          enter his territory. You WILL be destroyed. My revenge is now.   "),
         pause(30)}},

    {.cell = fijiji_camp, .stage = 34,
     .army = {{fijiji, auster, island_rebel}},
     .intro = {blank_line,
         line("Fijiji:  Death!"),
         pause(5)}},

    {.cell = town_of_dimo, .stage = 35,
     .army = {{sondai}},
     .intro = {blank_line,
         line("Sondai:  You again? Did my wall of fire teach you nothing of my power?"),
         line("Wei Guan:  Your fire will never teach anyone anything again!"),
         line("Sondai:  Wei Guan! How did you get out of my prison?"),
         line("Wei Guan:  No cell can hold the strongest warrior in the land. Take this!"),
         pause(50),
         line("(Several large explosions hit Sondai's army!)"),
         pause(5),
         line("Sondai:  A pretty noise. Even so, my army is more than a match for yours."),
         pause(10)}},

    {.cell = rebel_camp, .stage = 36,
     .army = {{elite_rebel, elite_rebel, elite_rebel, elite_rebel, elite_rebel}},
     .intro = {blank_line,
         line("Rebels:  We know what you're thinking, but we are not like those other rebels!"),
         pause(10)}},

    {.cell = fort_bolu, .stage = 37,
     .army = {{bolu, golu, solu}},
     .intro = {blank_line,
         line("Bolu:  To the battlefield! Destroy {1}'s army!"),
         key_wait}},

    {.cell = sandor_camp, .stage = 38,
     .army = {{sandor, buster, pumai}},
     .intro = {blank_line,
         line("Sandor:  I swear by my lance that you shall never reach Castle Sondai."),
         pause(5)}},

    {.cell = mandor_camp, .stage = 39,
     .army = {{mandor, mandors_rebel, mandors_rebel, mandors_rebel, mandors_rebel}},
     .intro = {blank_line,
         line("Mandor:  So you beat my brother Sandor. I always was the stronger of us two."),
         pause(5)}},

    {.cell = castle_sondai, .stage = 40,
     .army = {{mandor, sandor, bolu, buster, pumai}},
     .intro = {blank_line,
         line("Wei Guan:  Nothing but the sea behind you, Sondai. You are cornered at last!"),
         pause(5),
         line("Sondai:  Cornered? I laid my plans long before the rising in Velkora Province."),
         line("     I mean to rule the whole world, and there is nothing that you can do to"),
         line("     prevent it. Minoan, make ready to raise the bridge."),
         pause(30),
         line("Minoan:  Yes Emporer Sondai. Hehehe, your too late {1}. The"),
         line("     attack on Velkora, and on every capital in the world, has already begun."),
         pause(10),
         line("Wei Guan:  Minoan, you traitor! They trusted you!"),
         pause(5),
         line("Sondai:  Minoan has been mine from the start. Who do you think stirred up the"),
         line("     rebels of Velkora? You crushed them too soon, but then you marched across"),
         line("     the world and beat every rival I had. How kind. Now you are worn out and"),
         line("     far from home, and this is the moment that I have been waiting for."),
         pause(40),
         line("     Raise the bridge! My army will cross it and take Velkora, and then the"),
         line("     world. Mandor, Sandor, Bolu: these intruders have served their purpose."),
         line("     Dispose of them. Ha ha ha ha!"),
         pause(60)}},

    {.cell = castle_velkora, .stage = 41,
     .army = main_army,
     .intro = {blank_line,
         line("Sondai:  You beat my servants, and so you hope to beat my main army? Pitiful."),
         pause(10)}},

    {.cell = creature_shore, .stage = 41,
     .army = {{purple_thing, red_thing, red_thing, green_thing, green_thing}},
     .intro = {
         line("Strange Creature: Xnhgh itrth grh rhsjda?"),
         pause(5)}},
};
// clang-format on

}  // namespace

// Two rows share stage 41, and the cell alone tells them apart: the main army is at Castle
// Velkora, the creatures at creature_shore. Moving either onto the other's cell would play both
// introductions and leave only the army of the later row.
constexpr Chapter chapter::war_on_sondai = rows;

}  // namespace velkora
