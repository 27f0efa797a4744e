// The game on a test terminal, with a state that a test may arrange before it starts.
#pragma once

#include <functional>

#include "state/game_state.hpp"
#include "state/party_position.hpp"
#include "support/terminal.hpp"

namespace velkora {

// A new game as it stands after the opening, for a player named Ada.
GameState new_game_state();

// The three files that saving this state writes.
Files saved(const GameState& state);

// The overworld around the party's cell, drawn over what the screen held before.
Screen map_of(GameState state, const Screen& beneath = {});

class Game : public Terminal {
public:
    GameState state = new_game_state();

    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() override { stop(); }

    // Starts one routine of the game on the state.
    void run(const std::function<void(GameState&, Console&)>& routine);

    // Starts the whole program on an empty state, and leaves it at its first question.
    void launch();

    // Launches, and answers that the computer is fast and the saved game is wanted.
    void load();

    // Starts the overworld loop as if the party had just stepped onto this cell, map and all.
    void arrive(Cell cell, Number story_stage);

    // The outline map paints over no text, so a screen that was not cleared shows through it.
    void use_outlines() { state.slow_mode = slow_computer; }

    // Makes the party so strong that no enemy survives a blow or kills more than one man.
    void make_invincible();

    // Leaves the party a single man, who does next to no harm.
    void make_helpless();

    // Skips the introduction, hands the battle to automatic play, and returns what was seen
    // from then until the game wants a key.
    std::string fight_automatically();

    // Winds the random numbers on until those to come are as the test needs them.
    void rig(const std::function<bool(Random)>& is_wanted);

    bool is_at_battle_prompt() const;
};

}  // namespace velkora
