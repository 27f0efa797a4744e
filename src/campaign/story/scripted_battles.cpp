/*
 * Runs the battles that carry the story forward, each from one row of a constant table. A row is
 * matched by cell and stage together, since the story comes back to places such as castle_zen, at
 * stages 32 and 43. run_scripted_battle takes the row through a fixed order: encounter, fight,
 * closing words, effects, new stage, scene and lastly the screen. The encounter depends on the
 * state, so the stage may move on only after it; a scene may move the party or end the program, so
 * it comes after the new stage and before the map.
 */
#include "campaign/story/scripted_battles.hpp"

#include "campaign/story/scenes.hpp"
#include "encounters/encounters.hpp"
#include "screens/overworld_view.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

using enum BattleFinish;
using enum Cell;
using enum TerrainCode;

// clang-format off
constexpr Script creature_aftermath = {
    blank_line,
    line("Strange Creature: Grhlxnth..."),
    pause(10),
};

// Fields must keep the order in which ScriptedBattleRule declares them, as designated initializers
// require. next_stage is left out where the story takes a single step: .stage = 17 gives 18. The
// stages have gaps: no row has 3, 10, 18, 19 or 26, so the battle at stage 2 leads to 3 and this
// table does not take the story on from there. Sums in a row's words are plain text: at stage 17
// the 10,000 that King Zul speaks of comes from gift_of_gold, beside the 230 in the reward. Change
// such a sum in both places.
constexpr ScriptedBattleRule rows[] = {
    // The rising in Velkora
    {.cell = town_of_velkora, .stage = 0, .reward = {.gold = 55, .experience = 348},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Jouny:  They bite harder than they look! Fall back to the southeast gateway!"),
         key_wait}},

    {.cell = guywen_gate, .stage = 1, .reward = {.gold = 95, .experience = 739},
     .finish = redraw_only,
     .aftermath = {blank_line,
         line("Bagfly:  The gate is lost! Run for the fortress, and let me through first!"),
         key_wait}},

    {.cell = fort_guywen, .stage = 2, .reward = {.gold = 75, .experience = 879},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Guywen:  I have not lost yet. I have allies across the border who will hide me."),
         key_wait}},

    // The war on Dot
    {.cell = dot_gate, .stage = 4, .reward = {.gold = 95, .experience = 759},
     .finish = redraw_only,
     .aftermath = {blank_line,
         line("Windly:  I guessed wrong about you. Retreat, men! They are too strong!"),
         key_wait}},

    {.cell = wei_guan_camp, .stage = 5, .reward = {.gold = 70, .experience = 619},
     .finish = redraw_only,
     .aftermath = {blank_line,
         line("Wei Guan:  The day is yours. But I always pay my debts, and I will pay this one."),
         key_wait}},

    {.cell = castle_wei_guan, .stage = 6, .reward = {.gold = 125, .experience = 1175},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Dot:  Let them have this heap of stones. We will regroup at Castle Dot!"),
         key_wait}},

    {.cell = town_of_dot, .stage = 7, .reward = {.gold = 120, .experience = 1148},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Tunshin:  The line is broken! Everyone back to the castle!"),
         key_wait}},

    {.cell = castle_dot, .stage = 8, .reward = {.gold = 150, .experience = 1392},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Dot:  Noooooooooooooooooooo!"),
         pause(5),
         line("With Guywen and Dot both dead, peace has returned to the land of Velkora."),
         line("The King should be told the good news. He is already on the road, and will"),
         line("arrive at Castle Dot shortly."),
         key_wait}},

    // The war on Quen
    {.cell = raiders_field, .stage = 9, .reward = {.gold = 150, .experience = 1330},
     .finish = redraw_only,
     .aftermath = {blank_line,
         line("Zhao Pen:  You have won today, but you cannot hold out against Quen forever."),
         key_wait}},

    {.cell = quen_gate, .stage = 11, .reward = {.gold = 175, .experience = 1599},
     .finish = redraw_only,
     .aftermath = {blank_line,
         line("Gue Yin:  Well, well. You are stronger than I thought. It seems that we shall"),
         line("           have to send the real troops. Farewell, for now."),
         key_wait}},

    {.cell = town_of_quen, .stage = 12, .reward = {.gold = 125, .experience = 1665},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Zhao Pen:  I have never seen such courage, or so strong a will. I admire you."),
         line("         We shall have one more battle, you and I, before this is over."),
         key_wait}},

    {.cell = poiseu_camp, .stage = 13, .reward = {.gold = 190, .experience = 2448},
     .finish = redraw_only,
     .aftermath = {blank_line,
         line("Poiseu:  It appears that they have got past me. Retreat to the fort!"),
         key_wait}},

    {.cell = fort_quen, .stage = 14, .reward = {.gold = 165, .experience = 1437},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Quen Ae:  This is an outrage! Withdraw to Castle Quen and regroup!"),
         key_wait}},

    {.cell = quen_outer_gateway, .stage = 15, .reward = {.gold = 175, .experience = 2172},
     .finish = redraw_only},

    {.cell = quen_inner_gateway, .stage = 16, .reward = {.gold = 150, .experience = 2271},
     .finish = redraw_only},

    {.cell = castle_quen, .stage = 17, .reward = {.gold = 230, .experience = 3300},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Quen Ae:  My whole kingdom, lost? It cannot be! My brother will avenge me!"),
         pause(5),
         line("Zhao Pen:  Your skill and your courage are greater than mine. I would be"),
         line("      honored to fight on your side, if you will have me."),
         line("Minoan:  As it happens, I must be leaving anyway. Zhao Pen may have my place."),
         line("Zhao Pen:  Thank you. I will serve you faithfully."),
         pause(15),
         line("King Zul:  Well done {1}, but another task lies ahead."),
         line("          Quen Ae's brother is more powerful still, and he wants revenge. He"),
         line("          says he will wait on the bridge just east of here. I fear foul play,"),
         line("          so I have raised 10,000 gold. Spend it well before you face him."),
         pause(30),
         line("Zhao Pen:  For such a king I will fight all the harder! (Zhao Pen gains 20 Str)"),
         pause(10)},
     .effects = {.companions = CompanionChange::zhao_pen_joins, .gift_of_gold = 10000}},

    // The war on Quenton
    {.cell = quenton_gate, .stage = 20, .reward = {.gold = 250, .experience = 2908},
     .finish = clear_and_redraw,
     .aftermath = {blank_line,
         line("Winword:  Perhaps I spoke too soon. Pull back to the town!"),
         key_wait}},

    {.cell = town_of_quenton, .stage = 21, .reward = {.gold = 225, .experience = 2833},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Wei Guan:  Must you shame me at every turn? You have not seen the last of me."),
         key_wait}},

    {.cell = fort_quenton, .stage = 22, .reward = {.gold = 250, .experience = 3877},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Qoipi:  Abandon the fort! We will regroup at Castle Quenton!"),
         key_wait}},

    {.cell = quenton_outer_gateway, .stage = 23, .reward = {.gold = 170, .experience = 3401},
     .finish = clear_and_redraw,
     .aftermath = {blank_line,
         line("Xanian:  This is your fault, brother! Run for the castle!"),
         key_wait}},

    {.cell = quenton_inner_gateway, .stage = 24, .reward = {.gold = 180, .experience = 4628},
     .finish = clear_and_redraw,
     .aftermath = {blank_line,
         line("Clubber:  Clubber not run! Fight to the death!"),
         key_wait}},

    {.cell = castle_quenton, .stage = 25, .reward = {.gold = 275, .experience = 4931},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Quenton:  Uuuhhh......."),
         pause(5),
         line("Quan Young:  Quenton and Quen Ae are beaten, and peace is restored. It is time"),
         line("          for When Young and me to say farewell. But our younger brother is"),
         line("          very strong, and he has been begging us for a chance to help you."),
         line("Wu Young:  It is an honor to serve you. King Zul is here, and is calling for"),
         line("          you. And please, accept these 40000 gold pieces for the cause."),
         pause(10),
         pause(20)},
     .effects = {.companions = CompanionChange::wu_young_joins, .gift_of_gold = 40000}},

    // The rescue of Zen
    {.cell = zen_gate, .stage = 27, .reward = {.gold = 250, .experience = 6044},
     .finish = clear_and_redraw,
     .aftermath = {blank_line,
         line("Sonun:  Back to the fort! And send word to seize King Zen before they reach him!"),
         key_wait}},

    {.cell = fort_zen, .stage = 28, .reward = {.gold = 350, .experience = 9927},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Jinua:  Off the battlefield! Retreat!"),
         key_wait}},

    {.cell = zen_pass, .stage = 29, .reward = {.gold = 350, .experience = 5399},
     .finish = clear_and_redraw,
     .aftermath = {blank_line,
         line("Wei Guan:  Again! Will I never win?"),
         key_wait}},

    {.cell = town_of_zenward, .stage = 30, .reward = {.gold = 300, .experience = 7132},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Sondy:  We hold King Zen at Castle Zen. He will be dead before you get there."),
         key_wait}},

    {.cell = zen_gateway, .stage = 31, .reward = {.gold = 350, .experience = 5122},
     .finish = redraw_only},

    {.cell = castle_zen, .stage = 32, .reward = {.gold = 550, .experience = 14738},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Sondy:  Enjoy your victory. The forces of Velkora will be crushed soon enough."),
         pause(5),
         line("King Zen:  Thank you for my life, and for my kingdom. But the man who sent these"),
         line("          armies is still free. Sondai, in the north, is as cunning as he is"),
         line("          dangerous. Choose your battles and your tactics with care. I wish you"),
         line("          the best of luck."),
         pause(20),
         line("King Zul:  Only one more battle remains. Sondai's kingdom grows with every day"),
         line("          that passes. Cross the bridge to the north, and stop him before he can"),
         line("          invade us all."),
         pause(30)}},

    // The war on Sondai
    {.cell = sondai_gate, .stage = 33, .reward = {.gold = 900, .experience = 15773},
     .finish = clear_and_redraw,
     .scene = fire_trap_scene},

    {.cell = fijiji_camp, .stage = 34, .reward = {.gold = 850, .experience = 13565},
     .finish = clear_and_redraw,
     .aftermath = {
         line("Fijiji:  Urrrgh..."),
         pause(5)}},

    {.cell = town_of_dimo, .stage = 35, .reward = {.gold = 1500, .experience = 11783},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Sondai:  I have a place prepared for people like you. Until then!"),
         pause(10),
         line("Wei Guan:  Now he will be truly angry. We have had our differences, you and I,"),
         line("       but I would be honored to join you, if you can forgive them."),
         pause(30),
         line("Minoan:  Wei Guan may take my place. I have business elsewhere. Goodbye!"),
         pause(10)},
     .effects = {.companions = CompanionChange::wei_guan_joins}},

    {.cell = rebel_camp, .stage = 36, .reward = {.gold = 1000, .experience = 10000},
     .finish = clear_and_redraw,
     .aftermath = {
         line("Rebels:  See? We told you. We are slightly stronger."),
         pause(5)}},

    {.cell = fort_bolu, .stage = 37, .reward = {.gold = 50000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("You find Bolu's treasury! 50000 gold!"),
         pause(10)}},

    {.cell = sandor_camp, .stage = 38, .reward = {.gold = 2000, .experience = 20000},
     .finish = clear_and_redraw,
     .aftermath = {
         line("Sandor:  My lance is broken, but I am not finished yet!"),
         pause(5)}},

    {.cell = mandor_camp, .stage = 39, .reward = {.gold = 2000, .experience = 20000},
     .finish = clear_and_redraw,
     .aftermath = {
         line("Mandor:  Go on, then. You have no idea what you are getting into."),
         pause(5)}},

    {.cell = castle_sondai, .stage = 40, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Wei Guan:  There is no time to lose! Across the bridge! We must stop Sondai!"),
         pause(10)},
     .effects = {.map_changes = {{strait_1, bridge}, {strait_2, bridge},
                                 {strait_3, bridge}, {strait_4, bridge}}}},

    // Whichever of these two the party reaches first decides the story.
    {.cell = castle_velkora, .stage = 41,
     .finish = clear_and_redraw,
     .scene = capture_scene},

    {.cell = creature_shore, .stage = 41, .reward = {.gold = 99999, .experience = 99999},
     .finish = last_line_stays,
     .aftermath = creature_aftermath,
     .next_stage = stage::creature_met},

    // The liberation
    {.cell = fort_bolu, .stage = 42, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Sondai:  You have scratched my escort, no more. This little victory means"),
         line("     nothing. You will all be dead long before you see Velkora again."),
         pause(15)}},

    {.cell = castle_zen, .stage = 43, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Minoan:  You will pay for this! I shall have my land back before long."),
         pause(10),
         line("King Zen:  Once more I must thank you. Without your help I would have fallen."),
         line("     But other lands are still in chains, and we must free them quickly."),
         pause(15)}},

    {.cell = fort_zen, .stage = 44, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Jinua:  They must not reach Velkora! Destroy the southern bridge!"),
         key_wait},
     .effects = {.map_changes = {{quen_bridgehead, water}}}},

    {.cell = castle_quenton, .stage = 45, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Rubin:  A short term of office. No matter; we shall meet again."),
         pause(10),
         line("Townsman:  Thank you for freeing our town! We have no gold to give you, but"),
         line("     we will repair the broken bridge in the west as your reward."),
         pause(15)},
     .effects = {.map_changes = {{quen_bridgehead, bridge}}}},

    {.cell = castle_quen, .stage = 46, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Blair:  Eek! They are coming this way! Run!"),
         pause(5)}},

    {.cell = fort_quen, .stage = 47, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Igo:  Oh no!"),
         pause(5)}},

    {.cell = castle_dot, .stage = 48, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Skeltor:  I have failed him. I am disgraced."),
         pause(5)}},

    {.cell = castle_wei_guan, .stage = 49, .reward = {.gold = 2000, .experience = 20000},
     .finish = menu_follows,
     .aftermath = {blank_line,
         line("Dot Jr.:  Ow! Look, can't we all just get along?"),
         key_wait}},

    {.cell = castle_velkora, .stage = 50,
     .finish = last_line_stays,
     .scene = ending_scene},
};
// clang-format on

void finish_screen(GameState& state, Console& console, BattleFinish finish) {
    // Decides whether the map is put up here or the screen is left as it is. Rows on a town, fort
    // or castle use menu_follows, apart from castle_velkora, where capture_scene has moved the
    // party away and ending_scene does not return.
    switch (finish) {
    // Both draw nothing, so in this switch the names differ only in what they tell the reader: a
    // menu comes next, or the last words are meant to stay, like the creature's line at
    // creature_shore.
    case menu_follows:
    case last_line_stays:
        break;
    // Wipes the text of the battle or scene before the map goes up, as after fire_trap_scene,
    // which ends on Minoan's words.
    case clear_and_redraw:
        console.clear_screen();
        // Goes on into the next case, so that the map is drawn in one place for both; a break here
        // would leave an empty screen.
        [[fallthrough]];
    // Draws the map without clearing first. It is drawn from the state as it stands now, so
    // effects and scene must have made their changes by this time.
    case redraw_only:
        draw_overworld(state, console);
        break;
    }
}

}  // namespace

// Spans the whole of rows, so a new battle is part of it as soon as its row is added. rows is
// private to this source but lives as long as the program, which keeps the span valid for users
// elsewhere.
constexpr std::span<const ScriptedBattleRule> scripted_battle_rules = rows;

// Does not check that the party stands on battle.cell or that the stage is battle.stage, so the
// caller has to have matched battle.rule() first. Example: castle_dot at stage 8 hands over 150
// gold and 1392 experience, shows Dot's last words and the news for the King, changes nothing
// through effects, sets the stage to 9, has no scene and draws nothing, since a menu follows.
void run_scripted_battle(GameState& state, Console& console, const ScriptedBattleRule& battle) {
    console.clear_screen();
    // Must run while story_stage still has its old value. It is given no row, so the state alone
    // tells it which encounter to set up, and castle_zen at stage 32 and at stage 43 are different
    // battles.
    set_up_encounter(state, console);
    // The reward goes in with the fight, before the closing words, so the line about Bolu's
    // treasury at stage 37 only reports the 50000 in .reward; that row has no gift_of_gold. A row
    // without .reward, as at castle_velkora, passes a default one.
    fight_and_reward(state, console, battle.reward);

    // Six rows have no aftermath and hand over an empty script. At stages 15, 16 and 31 the story
    // simply goes on; the other three, at 33, 50 and castle_velkora at 41, have a scene that tells
    // what happens instead.
    play(state, console, battle.aftermath);
    // Comes after the words that announce the changes, so Minoan takes his leave before Zhao Pen
    // is written into the party. Likewise quen_bridgehead turns to water after Jinua's order at
    // stage 44, and becomes a bridge again after the townsman's promise at stage 45.
    apply_effects(state, battle.effects);
    // Set outright, not counted up, so the row decides where the story goes: castle_velkora at 41
    // leads to 42, while creature_shore, also at 41, names creature_met. It has to be set before
    // the scene, since ending_scene never returns and nothing below it would run.
    state.story_stage = battle.next_stage;
    // Only three rows name a scene; in the others the pointer keeps its null default and must not
    // be called. Scenes do what StoryEffects has no field for, such as moving the party or ending
    // the program.
    if (battle.scene != nullptr) {
        battle.scene(state, console);
    }
    // Comes last so that the map shows the finished state: after capture_scene the party has been
    // placed beside castle_sondai and strait_1 is water before the map is drawn. The battle at
    // stage 50 does not get this far, because ending_scene leaves by an exception that
    // Console::run catches.
    finish_screen(state, console, battle.finish);
}

}  // namespace velkora
