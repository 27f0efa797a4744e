/*
 * Plays the king's talks from a table keyed by castle and story stage, and lets some of them
 * change the game. For each row that fits, talk_with_king plays the script, applies the row's
 * effects and then stores the next stage if the row has one. The stage is shared with the shops,
 * the news and the menus, which choose their own rows by it, so a talk here can change what they
 * offer. The order of the rows is part of the logic, since the stage may change while the table is
 * being walked.
 */
#include "campaign/places/king_talks.hpp"

#include <optional>

#include "campaign/conditions.hpp"
#include "campaign/story/story_effects.hpp"
#include "script/script.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

using enum Cell;
using namespace stage;

// One talk, with what follows from it. A row that gives only place, stages and steps is pure
// speech: the two defaults below leave the stage and the rest of the state to themselves.
struct KingTalk {
    Cell place;
    Stages stages;
    Script steps;
    // Empty when the talk leaves the story where it is. When it is set, the row's own stages
    // should not include the new stage, or the talk and its effects would come again on the next
    // visit.
    std::optional<Number> next_stage{};
    // What the king says and what he does are written separately and have to agree: the 3000 gold
    // pieces of the talk at Castle Dot stand once in the text and once in gift_of_gold. A map
    // change needs care as well, because save_files.cpp stores only six cells of the map.
    // forest_shortcut is one of them; a change to a cell outside that list would not be brought
    // back by a load.
    StoryEffects effects{};
};

// A talk that moves the story on runs straight into the row of the new stage, which follows it.
// Whatever is said next is printed over a talk's first line, so its letters stop short of the end.
// clang-format off
constexpr KingTalk king_talks[] = {
    {.place = castle_velkora, .stages = before(guywen_fled), .steps = {
        padded(77, "King Zul:  Please, wipe out the rebels. My people are counting on you."),
        pause(5)}},
    {.place = castle_velkora, .stages = at(guywen_fled), .steps = {
        padded(77, "King Zul:  So Guywen has fled into the Dot country. You must hunt him down."),
        line("           That will be harder than anything you have done, so I am recalling"),
        line("           Gainen and Mikawa. In their place I lend you two of my finest men,"),
        padded(77, "           Mindu and Hain Zong. Good luck!"),
        pause(5)},
     .next_stage = war_on_dot,
     .effects = {.companions = CompanionChange::kings_best_men_join}},
    {.place = castle_velkora, .stages = from_until(war_on_dot, dot_conquered), .steps = {
        padded(76, "King Zul:  We shall have no peace while Guywen hides in the Dot country."),
        padded(77, "           Go south, and do not rest until you have found him."),
        pause(5)}},
    {.place = castle_velkora, .stages = from(dot_conquered), .steps = {
        padded(76, "King Zul:  I am leaving for Castle Dot. Join me there."),
        pause(5)}},

    {.place = castle_dot, .stages = at(dot_conquered), .steps = {
        padded(77, "King Zul:  Splendid work! Take some leave. The fields to the east are lovely."),
        pause(5)}},
    {.place = castle_dot, .stages = at(raid_repelled), .steps = {
        padded(79, "King Zul:  It is lucky you caught the Quen attack in time, or my court would"),
        line("            be in ashes tonight. But that was only their vanguard. My scouts"),
        line("            report an army that is more than twice as big as ours."),
        line("            I will not send my people to die in a war they cannot win."),
        line("            I fear we must give up."),
        pause(15),
        line("Man:  Do not lose hope, Your Majesty! I am Quan Young and this is my brother,"),
        line("       When Young. We know the Quen country well, and we will beat it for"),
        line("       you, if only you will pay for our arms."),
        line("King Zul:  Then there is hope still. I accept! Counter-attack at their gate in"),
        line("            the east. Take these 3000 gold pieces and arm yourselves well.")},
     .next_stage = war_on_quen,
     .effects = {.companions = CompanionChange::young_brothers_join, .gift_of_gold = 3000}},
    {.place = castle_dot, .stages = from_until(war_on_quen, quen_conquered), .steps = {
        padded(78, "King Zul:  You must stop Quen before he can launch his invasion."),
        pause(5)}},
    {.place = castle_dot, .stages = from_until(quen_conquered, king_zen_leads), .steps = {
        padded(78, "King Zul:  I am moving my court to Castle Quen. Meet me there."),
        pause(5)}},
    {.place = castle_dot, .stages = from(king_zen_leads), .steps = {
        padded(78, "King Zen:  The province of Velkora lies just ahead. Good luck to you all."),
        pause(5)}},

    {.place = castle_quen, .stages = at(quen_conquered), .steps = {
        padded(77, "King Zul:  Go and meet Quen Ae's brother on the bridge to the east."),
        pause(5)}},
    {.place = castle_quen, .stages = at(ambushed), .steps = {
        line("King Zul:  I knew it was a trick! Luckily, Quenton thought too little of you"),
        line("          to finish the work. Prove him wrong and attack! While he lives, he"),
        line("          is a danger, and he may go back on his offer to spare you."),
        pause(5)},
     .next_stage = war_on_quenton},
    {.place = castle_quen, .stages = from_until(war_on_quenton, quenton_conquered), .steps = {
        padded(76, "King Zul:  Press on against Quenton, and give him no time to recover."),
        pause(5)}},
    {.place = castle_quen, .stages = from_until(quenton_conquered, king_zen_leads), .steps = {
        padded(76, "King Zul:  I ride for Castle Quenton today. Come and find me there."),
        pause(5)}},
    {.place = castle_quen, .stages = from(king_zen_leads), .steps = {
        padded(76, "King Zen:  Skeltor rules the Dot Province. You will find him a hard foe."),
        pause(5)}},

    {.place = castle_quenton, .stages = at(quenton_conquered), .steps = {
        padded(77, "King Zul:  I thank you all. But my brother, who rules the Zen territory to"),
        line("          the north, is hard pressed by his own northern neighbors. He appeals"),
        line("          for help, and I have offered him your army. My foresters have cleared"),
        line("          a stretch of the forest west of here to shorten your road. Zen sends"),
        line("          one of his finest officers, a man named Topo, to fight at your side."),
        pause(15), pause(15)},
     .next_stage = rescue_of_zen,
     .effects = {.companions = CompanionChange::topo_joins,
                 .map_changes = {{forest_shortcut, TerrainCode::plains}}}},
    {.place = castle_quenton, .stages = from_until(rescue_of_zen, war_on_sondai), .steps = {
        padded(76, "King Zul:  Please, help my brother. He is all the family I have."),
        pause(5)}},
    {.place = castle_quenton, .stages = from_until(war_on_sondai, king_zen_leads), .steps = {
        padded(76, "King Zul:  I am off to my brother at Castle Zen. Join us there."),
        pause(5)}},
    {.place = castle_quenton, .stages = from(king_zen_leads), .steps = {
        padded(76, "King Zen:  Three provinces remain to be freed. Go carefully."),
        pause(5)}},

    {.place = castle_zen, .stages = before(king_zen_leads), .steps = {
        padded(63, "King Zul:  You must beat Sondai, before he ruins us all."),
        pause(10)}},
    {.place = castle_zen, .stages = from(king_zen_leads), .steps = {
        padded(63, "King Zen:  Be careful in battle, and take no needless risks."),
        pause(10)}},
};
// clang-format on

}  // namespace

// The talk item appears only in court_items and capital_items, which belong to the same five
// castles that have rows here. A castle may still have nothing to say: no row covers Castle Dot
// before dot_conquered, and then the call returns without printing.
void talk_with_king(GameState& state, Console& console, Cell castle) {
    // The walk goes on after a match, which lets two talks follow each other in one visit. At
    // Castle Velkora in stage guywen_fled, the second row plays and sets war_on_dot; the third
    // row, which starts at war_on_dot, then matches and plays too. If the third row stood above
    // the second, its words would wait until the player chose the talk again.
    for (const KingTalk& talk : king_talks) {
        // Reads the stage afresh for each row. A copy taken before the loop would miss the change
        // made by an earlier row.
        if (talk.place == castle && talk.stages.contains(state.story_stage)) {
            // The script runs before the effects, so it is played with the party as it was when
            // the king began to speak, before any companions come or go.
            play(state, console, talk.steps);
            apply_effects(state, talk.effects);
            // Without a next stage this stores the current one again, which changes nothing.
            state.story_stage = talk.next_stage.value_or(state.story_stage);
        }
    }
}

}  // namespace velkora
