/*
 * Plays the three story turns that need more than a battle's list of effects: each shows its
 * script and then changes the state itself or ends the program. Two of them leave the units with
 * one man each and set the party down elsewhere; the third does not return. None of them draws the
 * map or touches the story stage, which are left to the caller.
 */
#include "campaign/story/scenes.hpp"

#include "campaign/story/companions.hpp"
#include "script/script.hpp"
#include "state/party_position.hpp"

namespace velkora {
namespace {

// clang-format off
constexpr Script fire_trap = {
    line("Wei Guan:  I cannot believe it. In every battle you have shown great courage"),
    line("          and great skill, and once again it is I who have lost."),
    pause(10),
    line("(Sondai rides up on horseback.)"),
    pause(3),
    line("Sondai:  You have failed me, Wei Guan. You will go to my prison with what is"),
    line("          left of your family, and there you can all rot for your failure."),
    pause(15),
    line("         As for you intruders, let me give you a warm welcome to my island."),
    pause(3),
    line("(A giant wall of flame bursts up around your army! There seems to be no way out.)"),
    pause(10),
    new_screen,
    line("King Zul: {1}, {2}, {3}, {4}.   "),
    line("          Are you all right? We found you lying injured just outside the town."),
    line("          I have bad news. Topo was too badly hurt, and he is dead. I am so"),
    line("          sorry. Let it be one more reason to destroy Sondai's army. Rest here"),
    line("          until you are healed, then carry the push on into his territory."),
    line("          Good luck, my friends."),
    pause(60),
    line("Minoan:  Hello again! I helped you to defeat the rebels back in the Velkoran"),
    line("          province, and I would be glad to be of service once more."),
    pause(10),
};

constexpr Script capture = {
    line("Sondai:  Ha ha ha! Take these prisoners and dump them across the water. I want"),
    line("     them alive, so that they can watch me ruin all that they ever lived for."),
    pause(15),
    new_screen,
    line("Townsman:  You are awake at last! I wish I had better news. Sondai has had King"),
    line("     Zul executed. He has taken every castle and declared himself emperor."),
    line("     Why not give up now? At least you would keep your lives."),
    pause(30),
    blank_line,
    line("Wei Guan:  {1}, {2}, {3}, {4}."),
    line("     You know what we have to do. We must avenge King Zul and restore order."),
    line("     The world needs us, and we will not fail it."),
    pause(30),
};

constexpr Script ending = {
    line("(Wei Guan walks up to Sondai and beheads him with a single stroke.)"),
    pause(5),
    line("Wei Guan:  At last the world is at peace. Let us lay down our arms forever."),
    pause(30),
    line("King Zen:  Applaud yourselves, every one of you, for you have saved us all."),
    line("     My brother chose well. Good job!"),
    pause(15),
    new_screen,
    blank_line,
    line(" YOU WIN, THE END!!!"),
    key_wait,
};
// clang-format on

void leave_for_dead(GameState& state, Cell cell) {
    for (PartyUnit& unit : state.party) {
        // max_men stays as it was, so the unit keeps its full size on record while one man is
        // left.
        unit.men = 1;
    }
    place_party(state, cell);
}

}  // namespace

void fire_trap_scene(GameState& state, Console& console) {
    play(state, console, fire_trap);
    leave_for_dead(state, Cell::below_castle_zen);
    state.just_left_place = 0;
    // Has to follow leave_for_dead: joining gives Minoan's unit 237 men, which the loop over the
    // party would otherwise cut to 1. He takes slot 5, the one Topo joined in, so Topo needs no
    // removal of his own.
    change_companions(state, CompanionChange::minoan_replaces_topo);
}

void capture_scene(GameState& state, Console& console) {
    play(state, console, capture);
    leave_for_dead(state, Cell::beside_castle_sondai);
    // Undoes one of the four bridges that the battle at castle_sondai lays over strait_1 to
    // strait_4; the other three cells are not touched.
    state.world_map.set(Cell::strait_1, TerrainCode::water);
}

void ending_scene(GameState& state, Console& console) {
    play(state, console, ending);
    // Throws ProgramEnded, so nothing after this runs and the [[noreturn]] in the header holds.
    console.quit_after_key();
}

}  // namespace velkora
