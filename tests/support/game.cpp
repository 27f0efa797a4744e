/*
 * Sets up and drives the game for the tests, from a fresh state, a launch or a chosen cell.
 * Routines work on the Game's own state and console, and stay under way between calls until they
 * return or are stopped.
 */
#include "support/game.hpp"

#include "campaign/campaign.hpp"
#include "campaign/overworld/initial_world_map.hpp"
#include "campaign/overworld/overworld_loop.hpp"
#include "campaign/save_files.hpp"
#include "screens/new_game.hpp"
#include "screens/overworld_view.hpp"

namespace velkora {

GameState new_game_state() {
    GameState state;
    read_world_map(state.world_map);
    set_new_game_values(state);
    state.party[1].name = "Ada";
    return state;
}

Files saved(const GameState& state) {
    Game game;
    game.state = state;
    game.run(save_game);
    return game.disk.files;
}

Screen map_of(GameState state, const Screen& beneath) {
    Terminal terminal;
    terminal.console.page() = beneath.page();
    place_party(state, static_cast<Cell>(state.party_pos));
    draw_overworld(state, terminal.console);
    return Screen(terminal.console.page());
}

void Game::run(const std::function<void(GameState&, Console&)>& routine) {
    // The routine is captured by value, since it may still be waiting after run has returned, when
    // the caller's function object can be gone.
    start([this, routine](Console& running) { routine(state, running); });
}

void Game::launch() {
    state = GameState{};
    run(run_campaign);
}

void Game::load() {
    launch();
    type("0\r1\r");
}

void Game::arrive(Cell cell, Number story_stage) {
    // A routine still under way refers to this same state, so it has to stop before the state
    // changes.
    stop();
    place_party(state, cell);
    state.story_stage = story_stage;
    state.just_left_place = 0;
    console.clear_screen();
    draw_overworld(state, console);
    run(overworld_loop);
}

void Game::make_invincible() {
    for (PartyUnit& unit : state.party) {
        unit.attack_power = 500000;
        unit.armor_class = 1000;
    }
    state.exp_to_level = 1000000;
}

void Game::make_helpless() {
    for (PartyUnit& unit : state.party) {
        unit.men = 0;
    }
    state.party[1].men = 1;
    state.exp_to_level = 1000000;
}

std::string Game::fight_automatically() {
    settle();
    if (!is_at_battle_prompt()) {
        type(shift);
    }
    type("8");
    return watch("\r");
}

void Game::rig(const std::function<bool(Random)>& is_wanted) {
    // The test gets a copy of the generator, so looking ahead at the draws to come leaves the real
    // one where it is.
    while (!is_wanted(console.random())) {
        console.random().next_random();
    }
}

bool Game::is_at_battle_prompt() const {
    return wants_key() && screen().has_cursor_at(2, 1) &&
           screen().row(1).find("1-5)Attack") != std::string::npos;
}

}  // namespace velkora
