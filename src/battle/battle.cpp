/*
 * Plays a battle in rounds: the party's slots act in turn, then the enemy's, until one of the
 * armies is destroyed. Each party turn hands its play mode to the next, and nothing turns
 * automatic play back to manual, so command 8 holds for the rest of the battle, the enemy's blows
 * included. Both halves work on the same state, and the picture drawn before each turn also brings
 * the men changed by the last blow back into range.
 */
#include "battle/battle.hpp"

#include "battle/battle_picture.hpp"
#include "battle/enemy_view.hpp"
#include "battle/tactics.hpp"
#include "script/printed_line.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

// The commands after 1 to 5, which attack that enemy slot.
constexpr Number tactic_command = 6;
constexpr Number view_command = 7;
constexpr Number automatic_command = 8;

// A loaded unit may hold a fraction of a man: too little to stand, but enough to take a turn.
bool can_act(const auto& unit) {
    return unit.men > 0;
}

void print_prompt(const GameState& state, Console& console, const PartyUnit& unit) {
    print_line_at(console, 1, 1, unit.name,
                  " 1-5)Attack 1-5   6)Tactic   7)View Enemy   8)Automatic   TP-",
                  state.tactic_points, "/", state.tactic_points_max);
}

// Only a refused tactic gives the unit a second command.
Number read_command(const GameState& state, Console& console, const PartyUnit& unit) {
    for (;;) {
        print_prompt(state, console, unit);
        const Number command = console.input_number();
        // The order of the two tests matters: refuse_tactics prints its reason and waits, so it
        // may run only after command 6. A refusal then brings the prompt up again.
        if (command != tactic_command || !refuse_tactics(state, console)) {
            return command;
        }
    }
}

void attack_automatically(GameState& state, Console& console, const PartyUnit& unit) {
    resolve_attack(console, unit, draw_target(state.enemy, console.random()), PlayMode::automatic);
}

// Returns the mode for the turns to come.
PlayMode play_manual_turn(GameState& state, Console& console, const PartyUnit& unit) {
    // This comes before can_act, so once the enemy is destroyed each slot still to come, even one
    // without men, holds the picture for a second and asks for no command.
    if (state.enemy.is_destroyed()) {
        console.pause_seconds(1);
        return PlayMode::manual;
    }
    if (!can_act(unit)) {
        return PlayMode::manual;
    }

    const Number command = read_command(state, console, unit);
    if (command == automatic_command) {
        attack_automatically(state, console, unit);
        return PlayMode::automatic;
    }
    if (command == view_command) {
        view_enemy(state, console);
    } else if (command == tactic_command) {
        // The choice inside use_tactic may come to nothing, but the turn is spent either way.
        use_tactic(state, console);
    } else if (const auto slot = slot_for(command)) {
        // A number that names no slot gives an empty optional, and the unit loses its turn without
        // a message.
        resolve_attack(console, unit, state.enemy[*slot], PlayMode::manual);
    }
    return PlayMode::manual;
}

void play_automatic_turn(GameState& state, Console& console, const PartyUnit& unit) {
    if (!can_act(unit)) {
        return;
    }
    // Only the prompt depends on a living enemy. The attack below goes ahead after the last one
    // has fallen: draw_target then returns whichever unit it draws, and the next draw_armies lifts
    // that unit's men back to zero.
    if (!state.enemy.is_destroyed()) {
        print_prompt(state, console, unit);
    }
    attack_automatically(state, console, unit);
}

PlayMode play_party_turns(GameState& state, Console& console, PlayMode mode) {
    for (const PartyUnit& unit : state.party) {
        update_bar_scale(state);
        // Drawn anew for every slot, since this also settles the men before the unit decides
        // whether it can act.
        draw_armies(state, console);
        if (mode == PlayMode::manual) {
            mode = play_manual_turn(state, console, unit);
        } else {
            play_automatic_turn(state, console, unit);
        }
    }
    return mode;
}

// Sondai wants his prisoners alive.
bool story_survives_defeat(const GameState& state) {
    return state.story_stage == stage::velkora_besieged;
}

}  // namespace

void fight_battle(GameState& state, Console& console) {
    PlayMode mode = PlayMode::manual;
    do {
        // Blows do not pause in automatic play, so this second between rounds is the player's
        // chance to read the result.
        if (mode == PlayMode::automatic) {
            console.pause_seconds(1);
        }
        mode = play_party_turns(state, console, mode);
        // Runs even if the party has just won: units without men fail can_act, so no blow falls,
        // but the armies are still redrawn.
        play_enemy_turns(state, console, mode);
    } while (!state.enemy.is_destroyed() && !state.party.is_destroyed());
}

void play_enemy_turns(GameState& state, Console& console, PlayMode mode) {
    for (const EnemyUnit& unit : state.enemy) {
        draw_armies(state, console);
        console.locate_cursor(1);
        if (can_act(unit)) {
            resolve_attack(console, unit, draw_target(state.party, console.random()), mode);
        }
        // Tested after every slot, so a fatal defeat does not wait for the remaining enemies. When
        // the story survives it, they go on striking at fallen units until the half is over.
        if (state.party.is_destroyed() && !story_survives_defeat(state)) {
            console.quit_after_key();
        }
    }
    // The loop keeps no index of its own, so the shared field is set by hand to its value after a
    // finished walk, as in grow_core_units.
    state.unit_index = past_last_slot;
}

}  // namespace velkora
