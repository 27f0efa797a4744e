/*
 * Turns the party back from five gates while the story stage lies in a rule's closed range. Dot's
 * gate has two rows with different words, one before guywen_fled and one at it, so it opens only
 * past that stage. Being turned back leaves the stage alone.
 */
#include "campaign/story/gates.hpp"

#include "screens/overworld_view.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

using enum Cell;

// clang-format off
constexpr GateRule rows[] = {
    {.cell = guywen_gate, .closed = at(stage::new_game), .push = west,
     .gatekeeper = {blank_line,
         line("Gatekeeper:  Hey, your not allowed in here."),
         pause(5), new_screen}},

    {.cell = dot_gate, .closed = before(stage::guywen_fled), .push = north,
     .gatekeeper = {blank_line,
         line("Gatekeeper:  Hey, the rebels aren't here. There at the northern gate."),
         pause(5), new_screen}},

    {.cell = dot_gate, .closed = at(stage::guywen_fled), .push = north,
     .gatekeeper = {blank_line,
         line("Gatekeeper:  Hey, I believe your king needs to see you. Get going!   "),
         pause(5), new_screen}},

    // Here the map is drawn straight over the gatekeeper's words.
    {.cell = quen_gate, .closed = before(stage::war_on_quen), .push = north,
     .gatekeeper = {blank_line,
         line("Gatekeeper:  Hey, your not allowed here, get lost."),
         pause(5)}},

    {.cell = quenton_gate, .closed = before(stage::war_on_quenton), .push = west,
     .gatekeeper = {blank_line,
         line("Gatekeeper:  Get lost wimp!"),
         pause(5), new_screen}},

    {.cell = zen_gate, .closed = before(stage::rescue_of_zen), .push = south,
     .gatekeeper = {blank_line,
         line("Gatekeeper:  Hey, this is not Quenton land. His land is in the east."),
         pause(5), new_screen}},
};
// clang-format on

}  // namespace

// Has external linkage only through the extern declaration in the header, so that include has to
// stay above it.
constexpr std::span<const GateRule> gate_rules = rows;

void turn_back_at_gate(GameState& state, Console& console, const GateRule& gate) {
    console.clear_screen();
    play(state, console, gate.gatekeeper);
    // Moves the party off the gate's cell, where the same rule would match again. It has to come
    // before the drawing, so that the map shows the new position.
    shift_party(state, gate.push);
    draw_overworld(state, console);
}

}  // namespace velkora
