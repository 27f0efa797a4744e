/*
 * Plays battles from the keyboard: a test prepares both armies, starts fight_battle, types
 * commands, then reads the screen, the clock and the state left behind. Chance is handled in two
 * ways: rig picks a generator whose next draws meet a condition, or a copy of the console's
 * generator is drawn from in step with the battle to predict it. The armies are set before run,
 * because the first picture and prompt already depend on them.
 */
#include "battle/battle.hpp"

#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

using namespace std::literals;
using testing::EndsWith;
using testing::MatchesRegex;

constexpr EnemyUnit brute = enemy_unit("Brute", 5000, Str{50}, axe, cloth);
constexpr EnemyUnit weakling = enemy_unit("Weakling", 1, Str{50}, knife, no_armor);

TEST(Attack, FollowsTheRuleAtItsThresholds) {
    // The figures fit attack_power * strength / 100 less armor_class, cut to a whole number before
    // it is multiplied by the strikes: 65 * 89 / 100 - 4 = 53.85, so two strikes kill 106 and not
    // 107. The minimum of one man comes last: armour 57 leaves 0.85, cut to 0, and eight doubled
    // strikes still kill 1, not 16.
    const struct {
        const char* why;
        Number men, attack_power, strength, armor_class;
        bool critical;
        int killed;
    } attacks[] = {
        {"99 men strike once", 99, 65, 89, 4, false, 53},
        {"100 men twice", 100, 65, 89, 4, false, 106},
        {"999 men twice", 999, 65, 89, 4, false, 106},
        {"1000 men four times", 1000, 65, 89, 4, false, 212},
        {"9999 men four times", 9999, 65, 89, 4, false, 212},
        {"10000 men eight times", 10000, 65, 89, 4, false, 424},
        {"a critical hit doubles", 1000, 65, 89, 4, true, 424},
        {"armour holds it to one", 10000, 65, 89, 57, true, 1},
        {"the base is exact", 1, 100, 29, 0, false, 29},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.why);
        Game game;
        PartyUnit& ada = game.state.party[1];
        ada.men = ada.max_men = attack.men;
        ada.attack_power = attack.attack_power;
        ada.strength = attack.strength;
        game.state.enemy[3] = brute;
        game.state.enemy[3].armor_class = attack.armor_class;
        // A draw of 1 out of 20 makes the blow critical, and 2 does not. The generator is passed
        // by value, so trying draws here uses none up.
        game.rig([&](Random next) { return next.next_below(20) == (attack.critical ? 1 : 2); });
        game.run(fight_battle);

        game.press("3\r");
        EXPECT_EQ(game.screen().row(3) == "Critical HIT!", attack.critical);
        EXPECT_EQ(game.screen().row(attack.critical ? 4 : 3),
                  "Ada killed " + std::to_string(attack.killed) + " of Brute's men.");
        EXPECT_EQ(game.sit_out(), 1s);
        EXPECT_EQ(game.state.enemy[3].men, 5000 - attack.killed);
    }
}

TEST(Battle, ACommandAttacksOnlyWhenItRoundsToASlot) {
    // Halves go to the even number: 2.5 is slot 2, 3.5 is slot 4, and 0.5 is 0, which is no slot.
    // 5.5 and 6.5 become 6, yet the turn passes without a tactic. Slot 3 has no men and can still
    // be struck.
    const std::pair<std::string, std::string> commands[] = {
        {"0.6", "A"}, {"2.5", "B"}, {"3.5", "D"}, {"5.4", "E"}, {"3", "Gone"}, {"0.5", ""},
        {"5.5", ""},  {"5.9", ""},  {"", ""},     {"-1", ""},   {"6.5", ""},   {"9", ""},
    };
    for (const auto& [command, victim] : commands) {
        SCOPED_TRACE(command);
        Game game;
        int slot = 1;
        for (const char* name : {"A", "B", "Gone", "D", "E"}) {
            game.state.enemy[slot++] = enemy_unit(name, 500, Str{50}, axe, cloth);
        }
        game.state.enemy[3].men = 0;
        game.run(fight_battle);

        const std::string seen = game.watch(command + "\r");
        if (victim.empty()) {
            EXPECT_THAT(seen, Not(HasSubstr("killed")));
        } else {
            EXPECT_THAT(seen, HasSubstr("of " + victim + "'s men."));
        }
        // Creim is next in every case, so a command that hits nobody still costs Ada her turn.
        EXPECT_EQ(game.screen().row(1),
                  "Creim 1-5)Attack 1-5   6)Tactic   7)View Enemy   8)Automatic   TP- 5 / 5");
    }
}

TEST(Battle, TheEnemyViewSpendsTheTurnAndTheFallenHaveNone) {
    Game game;
    game.state.enemy[1] = brute;
    game.state.enemy[5] = weakling;
    // With Creim fallen, the prompt after Ada's spent turn must be Minoan's.
    game.state.party[2].men = 0;
    game.run(fight_battle);

    game.type("7\r");
    EXPECT_EQ(game.screen().row(2), std::string(19, ' ') + "Enemy Commander -Brute");
    EXPECT_EQ(game.screen().row(5), "Brute              Men Left- 5000       Str- 50");
    EXPECT_EQ(game.screen().row(6), "A.P.- 40      A.C. 2      Weapon- Axe     Armor- Cloth");
    EXPECT_EQ(game.screen().row(25), "Weakling           Men Left- 1       Str- 50");
    EXPECT_THAT(game.screen(), is_text_alone());
    game.type(shift);
    EXPECT_THAT(game.screen().row(1), StartsWith("Minoan 1-5)"));
}

TEST(Battle, EachEnemyBlowIsShownOnTheTopRowOfAFreshPicture) {
    Game game;
    game.make_invincible();
    game.state.party = {{game.state.party[1]}};
    game.state.enemy = {{brute, {}, {}, {}, weakling}};
    game.run(fight_battle);
    game.press("\r");

    const std::pair<const char*, const char*> blows[] = {{"Brute", " 120 "}, {"Weakling", " 119 "}};
    for (const auto& [enemy, men_before] : blows) {
        EXPECT_EQ(game.screen().row(1), enemy + " killed 1 of Ada's men."s);
        // The picture is drawn before the loss is taken off, so Brute's report stands over 120 men
        // and only Weakling's over 119.
        EXPECT_THAT(game.screen().row(6), StartsWith(men_before));
        EXPECT_EQ(game.sit_out(), 1s);
    }
    EXPECT_TRUE(game.is_at_battle_prompt());
}

TEST(Battle, AVictoryStillFinishesTheRound) {
    Game game;
    game.state.enemy[1] = weakling;
    game.run(fight_battle);
    game.type("1\r");

    EXPECT_TRUE(game.has_ended());
    EXPECT_EQ(game.clock, 5s) << "the blow, then a second for each of the other four units";
    EXPECT_EQ(game.state.enemy[1].men, 0);
    // The turn counter ends one past the last slot, so the round ran on after the only enemy fell.
    EXPECT_EQ(game.state.unit_index, 6);
}

TEST(Battle, AutomaticPlayPausesOnlyBetweenRoundsAndWastesItsLastDraws) {
    Game game;
    game.state.enemy[4] = weakling;
    game.state.enemy[4].men = 7;
    // This armour holds each blow to one man, critical or not, so seven men last exactly seven
    // blows.
    game.state.enemy[4].armor_class = 100;
    game.state.party[3].men = 0;

    // Four blows of one man each, the enemy's answer, three blows more, and one at nobody.
    Random expected = game.console.random();
    // Draws slots until one is acceptable, then takes the one further draw that belongs to the
    // blow.
    const auto blow = [&](auto is_target) {
        while (!is_target(expected.next_below(5) + 1)) {
        }
        expected.next_random();
    };
    const auto at_weakling = [](int slot) { return slot == 4; };
    for (int count = 0; count < 7; ++count) {
        // Four of the five units stand, so the enemy answers after four blows, and a draw of the
        // fallen slot 3 is repeated.
        if (count == 4) {
            blow([](int slot) { return slot != 3; });
        }
        blow(at_weakling);
    }
    // No enemy stands any more, so the fourth unit's first draw is accepted whatever slot it
    // gives.
    blow([](int) { return true; });

    game.run(fight_battle);
    game.type("8\r");
    EXPECT_TRUE(game.has_ended());
    EXPECT_EQ(game.clock, 1s);
    EXPECT_EQ(game.console.random().next_random(), expected.next_random());
}

TEST(Battle, ADefeatEndsTheGameExceptAtTheSiegeOfVelkora) {
    for (const Number stage : {40.0F, 41.0F, 42.0F}) {
        for (const Number men : {1.0F, 0.5F}) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", men " << men);
            Game game;
            game.make_helpless();
            game.state.party[1].men = men;
            game.state.story_stage = stage;
            game.state.enemy = {{brute, brute}};
            game.run(fight_battle);
            game.type("1\r");

            // At stage 41 fight_battle returns to its caller after the defeat; at 40 and 42 it is
            // still waiting under the closing message.
            EXPECT_EQ(game.screen().row(30), stage == 41 ? "" : "Press any key to continue");
            EXPECT_EQ(game.has_ended(), stage == 41);
        }
    }
}

TEST(BattlePicture, ShowsTheNameMenAndBarOfEverySlotOnBothSides) {
    Game game;
    for (int slot = 1; slot <= slot_count; ++slot) {
        game.state.party[slot].men = static_cast<Number>(12 * slot);
        game.state.enemy[slot] = brute;
        game.state.enemy[slot].men = static_cast<Number>(20 * slot);
    }
    game.run(fight_battle);

    const Screen& screen = game.screen();
    for (int slot = 1; slot <= slot_count; ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot << screen);
        const PartyUnit& unit = game.state.party[slot];
        EXPECT_THAT(screen.row(5 * slot), AllOf(StartsWith(unit.name), EndsWith(" Brute")));
        EXPECT_THAT(screen.row(5 * slot + 1),
                    MatchesRegex(number_to_string(unit.men) + " +" + std::to_string(20 * slot)));

        // This line crosses the slot's bars. A pixel is two men here and both ends are drawn: in
        // slot 5, 60 men give 31 pixels and 100 give 51.
        const int y = 80 * slot - 10;
        EXPECT_EQ(screen.count(Color::red, 0, y, 319, y), 6 * slot + 1);
        EXPECT_EQ(screen.count(Color::red, 320, y, 639, y), 10 * slot + 1);
    }
}

TEST(BattlePicture, BarsFollowTheMenAtTheScaleOfTheFirstUnit) {
    // Men per pixel are 2 for red, 8 for brown, 32 for yellow, 128 for green and 512 for blue. A
    // first unit of 393 leaves the earlier scale in force, hence yellow from scale 3, while the
    // larger ones replace it. The party's bar stops at max_men: 900 men are drawn as 393. Enemy
    // bars that reach 200 pixels in red or yellow are drawn 220 long, but the blue one shows its
    // full 300.
    const struct {
        Number max_men, scale_before, party_men, enemy_men;
        Color color;
        int party_end, enemy_end;
    } pictures[] = {
        {393, 1, 120, 399, Color::red, 120, 300},
        {393, 1, 3, 400, Color::red, 62, 280},
        {393, 1, 900, 1, Color::red, 256, 500},
        {393, 3, 320, 6400, Color::yellow, 70, 280},
        {394, 5, 80, 800, Color::brown, 70, 400},
        {6400, 1, 1280, 25599, Color::green, 70, 300},
        {25600, 1, 5120, 153600, Color::blue, 70, 200},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(testing::Message() << picture.party_men << " against " << picture.enemy_men);
        Game game;
        game.state.troop_bar_scale = picture.scale_before;
        game.state.party[1].max_men = picture.max_men;
        game.state.party[1].men = picture.party_men;
        game.state.enemy[5] = brute;
        game.state.enemy[5].men = picture.enemy_men;
        game.run(fight_battle);

        const Screen& screen = game.screen();
        // Bars are 21 pixels high, the party's growing right from x = 60 and the enemy's left from
        // x = 500, both ends included: 120 men fill 60 to 120, or 61 columns.
        EXPECT_EQ(screen.count(picture.color, 0, 60, 499, 90), (picture.party_end - 59) * 21);
        EXPECT_EQ(screen.count(picture.color, 150, 380, 639, 400), (501 - picture.enemy_end) * 21);
        EXPECT_EQ(screen.row(25).substr(64), "Brute");
    }
}

}  // namespace
}  // namespace velkora
