/*
 * Searches the map for key presses that bring the party to a cell. The search spreads outward from
 * the party through cells that is_open accepts, judged by the current story stage, which stays
 * fixed throughout. Nothing here moves the party or changes the game state.
 */
#include "whole_game/route.hpp"

#include <deque>
#include <map>
#include <stdexcept>

#include "campaign/overworld/movement.hpp"
#include "campaign/story/ambush.hpp"
#include "campaign/story/gates.hpp"
#include "campaign/story/scripted_battles.hpp"
#include "support/terminal.hpp"

namespace velkora {
namespace {

std::array<std::pair<std::string, Cell>, 4> steps_from(Cell cell) {
    const int row = row_of(cell);
    const int column = column_of(cell);
    return {{{down, cell_at(row + 1, column)},
             {up, cell_at(row - 1, column)},
             {left, cell_at(row, column - 1)},
             {right, cell_at(row, column + 1)}}};
}

// The rules judge a campaign state by where its party stands, so a blank one with the current
// stage and the party on this cell is tried against them.
bool is_open(const GameState& state, Cell cell) {
    for (const TerrainCode terrain : blocking_terrain) {
        if (state.world_map.holds(cell, terrain)) {
            return false;
        }
    }
    CampaignState there;
    there.story_stage = state.story_stage;
    place_party(there, cell);
    const auto fires = [&](const auto& row) { return row.rule().holds(there); };
    return !ambush_rule.holds(there) && std::ranges::none_of(gate_rules, fires) &&
           std::ranges::none_of(scripted_battle_rules, fires);
}

}  // namespace

Cell party_cell(const GameState& state) {
    return static_cast<Cell>(state.party_pos);
}

std::optional<std::string> route(const GameState& state, Cell goal) {
    // Holds the keys to each cell reached so far and also marks it as seen, so no cell is queued
    // twice.
    std::map<Cell, std::string> routes{{party_cell(state), ""}};
    for (std::deque frontier{party_cell(state)}; !frontier.empty(); frontier.pop_front()) {
        const Cell cell = frontier.front();
        if (cell == goal) {
            return routes[cell];
        }
        for (const auto& [key, next] : steps_from(cell)) {
            // The goal is let in even when it is not open, since it may itself be a gate or a
            // battle.
            if (!routes.contains(next) && (next == goal || is_open(state, next))) {
                routes[next] = routes[cell] + key;
                frontier.push_back(next);
            }
        }
    }
    // The frontier ran dry, so the goal cannot be reached. A party already on the goal gets an
    // empty string instead.
    return std::nullopt;
}

std::string step_aside(const GameState& state) {
    for (const auto& [key, next] : steps_from(party_cell(state))) {
        if (is_open(state, next)) {
            return key;
        }
    }
    throw std::logic_error("the party is walled in");
}

}  // namespace velkora
