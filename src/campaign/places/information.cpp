/*
 * Plays the townsfolk's news from a fixed table, in which each row joins a place and a range of
 * story stages to a short script. gather_information walks the table and plays what fits the place
 * it is given and the current stage. It is reached from the information item of a place's menu,
 * and the menu is printed again once the script is done. The state is only read here, so hearing
 * the news any number of times does not move the story on.
 */
#include "campaign/places/information.hpp"

#include "campaign/conditions.hpp"
#include "script/script.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

using enum Cell;

// One piece of news. Both place and stages have to match before the script is played, so a place
// whose news changes with the story has one row for each range.
struct InfoBranch {
    Cell place;
    Stages stages;
    Script news;
};

// clang-format off
constexpr Step king_is_calling =
    padded(77, "Townsman:  Thank you for all you have done! King Zul is calling for you.");

// The ranges of a place follow one another and share a boundary stage: Castle Velkora changes its
// news at guywen_fled, most places at king_zen_leads, and Fort Bolu and Castle Sondai at exile.
// The Town of Velkora is the one place with three rows, as it changes at both guywen_fled and
// king_zen_leads. When a boundary moves, both rows that name it have to move together, or some
// stage ends up with two pieces of news or none. king_is_calling serves Fort Guywen and Castle Dot
// alike, so an edit to it shows in both.
constexpr InfoBranch info_branches[] = {
    {castle_velkora, before(stage::guywen_fled),
     {padded(77, "Townsman:  The rebels hold three bases: the Town of Velkora, a gate, a fort."),
      pause(5)}},
    {castle_velkora, from(stage::guywen_fled),
     {padded(77, "Townsman:  The Dot country lies to the south, on the far side of a gate."),
      pause(5)}},

    {town_of_velkora, before(stage::guywen_fled),
     {padded(77, "Townsman:  That gate to the southeast guards the way to the rebels' fort."),
      pause(5)}},
    {town_of_velkora, from_until(stage::guywen_fled, stage::king_zen_leads),
     {padded(77, "Townsman:  Thank you for bringing peace to our land!"),
      pause(5)}},
    {town_of_velkora, from(stage::king_zen_leads),
     {padded(77, "Townsman:  You brought us peace once. Defeat Sondai, and bring it again!"),
      pause(5)}},

    {fort_guywen, before(stage::king_zen_leads),
     {king_is_calling, pause(5)}},
    {fort_guywen, from(stage::king_zen_leads),
     {padded(77, "Townsman:  I wouldn't take on Sondai before level 37, if I were you."),
      pause(5)}},

    {castle_wei_guan, before(stage::king_zen_leads),
     {padded(77, "Townsman:  Castle Dot lies to the south, beyond the Town of Dot."),
      pause(5)}},
    {castle_wei_guan, from(stage::king_zen_leads),
     {padded(76, "Townsman:  They say that Fort Guywen sells very advanced weapons."),
      pause(5)}},

    {town_of_dot, before(stage::king_zen_leads),
     {padded(77, "Townsman:  Castle Dot is west of here, where this mountain range ends."),
      pause(5)}},
    {town_of_dot, from(stage::king_zen_leads),
     {padded(77, "Townsman:  Castle Wei Guan was to have 100000 troops, but I hear they fell"),
      line("     short."),
      pause(10), new_screen}},

    {castle_dot, before(stage::king_zen_leads),
     {king_is_calling, pause(5)}},
    {castle_dot, from(stage::king_zen_leads),
     {padded(77, "Townsman:  I hear that the next fort is short of defenders."),
      pause(5)}},

    {town_of_quen, before(stage::king_zen_leads),
     {padded(78, "Townsman:  Castle Quen lies to the northeast, where this continent ends."),
      pause(5)}},
    {town_of_quen, from(stage::king_zen_leads),
     {padded(78, "Townsman:  Victory is so near. Don't go and spoil it now!"),
      pause(5)}},

    {fort_quen, before(stage::king_zen_leads),
     {padded(78, "Townsman:  Castle Quen is to the north, past two gateways."),
      pause(5)}},
    {fort_quen, from(stage::king_zen_leads),
     {padded(78, "Townsman:  Beware of Skeltor in the next castle. He is a hard opponent."),
      pause(5)}},

    {castle_quen, before(stage::king_zen_leads),
     {padded(77, "Townsman:  Quenton's territory lies to the east, over the long bridge."),
      pause(5)}},
    {castle_quen, from(stage::king_zen_leads),
     {padded(77, "Townsman:  Castle Dot is guarded by Skeltor, Sondai's strongest general."),
      pause(5)}},

    {town_of_quenton, before(stage::king_zen_leads),
     {padded(78, "Townsman:  Fort Quenton lies to the northeast, where this forest ends."),
      pause(5)}},
    {town_of_quenton, from(stage::king_zen_leads),
     {padded(78, "Townsman:  Fort Quenton sells far better arms now than it used to."),
      pause(5)}},

    {fort_quenton, before(stage::king_zen_leads),
     {padded(79, "Townsman:  Two gateways to the north stand between you and Castle Quenton."),
      pause(5)}},
    {fort_quenton, from(stage::king_zen_leads),
     {padded(79, "Townsman:  Our shop has new items for sale. They are well worth a look."),
      pause(5)}},

    {castle_quenton, before(stage::king_zen_leads),
     {padded(77, "Townsman:  Zen's land lies to the northwest of here."),
      pause(5)}},
    {castle_quenton, from(stage::king_zen_leads),
     {padded(77, "Townsman:  The bridge has been repaired. Now go and destroy Sondai!"),
      pause(5)}},

    {fort_zen, before(stage::king_zen_leads),
     {padded(79, "Townsman:  You will find Castle Zen to the northwest."),
      pause(5)}},
    {fort_zen, from(stage::king_zen_leads),
     {padded(79, "Townsman:  Sondai always did hate living on that small island of his."),
      pause(5)}},

    {town_of_zenward, before(stage::king_zen_leads),
     {padded(66, "Townsman:  Castle Zen is just to the north."),
      pause(5)}},
    {town_of_zenward, from(stage::king_zen_leads),
     {padded(66, "Townsman:  The bridge between Quen and Quenton has been destroyed!"),
      pause(5)}},

    {castle_zen, before(stage::king_zen_leads),
     {padded(76, "Townsman:  Sondai's land lies to the north, across the water."),
      pause(5)}},
    {castle_zen, from(stage::king_zen_leads),
     {padded(76, "Townsman:  Sondai's army is stretched to its limit, so most areas are likely"),
      line("     unmanned."),
      pause(9), new_screen}},

    {town_of_dimo, before(stage::king_zen_leads),
     {padded(61, "Townsman:  Nobody can take the fortress in the east. Nobody."),
      pause(10)}},
    {town_of_dimo, from(stage::king_zen_leads),
     {padded(61, "Townsman:  Sondai has made Minoan the governor of Zen!"),
      pause(10)}},

    {fort_bolu, before(stage::exile),
     {padded(82, "Townsman:  Castle Sondai is a long way from here, far to the west."),
      pause(5)}},
    {fort_bolu, from(stage::exile),
     {padded(82, "Townsman:  They say that King Zen is barely holding on to his province."),
      pause(5)}},

    {castle_sondai, before(stage::exile),
     {padded(77, "Townsman:  Castle Velkora is already under attack. You must hurry!"),
      pause(5)}},
    {castle_sondai, from(stage::exile),
     {padded(77, "Townsman:  They have taken out the bridge. It will be a long way home."),
      pause(5)}},
};
// clang-format on

}  // namespace

// The const state sets this apart from talk_with_king, which may change the stage halfway through
// its table. Here the stage stays the same for the whole walk, so the order of the rows matters
// only if two of them match. Some news speaks of things kept in other tables, such as the new
// stock at Fort Quenton or the shop at Fort Guywen, and needs a look when those change.
void gather_information(const GameState& state, Console& console, Cell place) {
    for (const InfoBranch& branch : info_branches) {
        // The loop runs on after a match, so it is the separate ranges in the table that keep the
        // news to one piece. At Fort Zen in stage king_zen_leads, the row that begins there speaks
        // of Sondai's island and the row before it is passed over. Without a match nothing is
        // printed and the menu simply returns.
        if (branch.place == place && branch.stages.contains(state.story_stage)) {
            // News of one line stays on the screen while the menu is printed again. The two pieces
            // with a second line, at the Town of Dot and Castle Zen, end in new_screen instead.
            play(state, console, branch.news);
        }
    }
}

}  // namespace velkora
