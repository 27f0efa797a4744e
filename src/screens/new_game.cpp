/*
 * Starts a game: fills the state with its opening values, shows the title, asks for the player's
 * name and plays the audience with the king. The state comes first, because the title takes its
 * fan's starting count from it and because whole units are written into the party, which would
 * wipe a name set earlier. The name must be known before the king speaks, since his first line
 * shows the name of unit 1 in place of {1}.
 */
#include "screens/new_game.hpp"

#include <string>

#include "screens/title.hpp"
#include "script/printed_line.hpp"
#include "script/script.hpp"
#include "state/party_position.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

struct Recruit {
    std::string_view name;
    Number men;
    Number strength;
    Number core = 0;
};

constexpr Army<Recruit> first_army{{
    {.name = "", .men = 120, .strength = 98, .core = 1},
    {.name = "Creim", .men = 115, .strength = 83, .core = 1},
    {.name = "Minoan", .men = 237, .strength = 67},
    {.name = "Gainen", .men = 90, .strength = 72},
    {.name = "Mikawa", .men = 91, .strength = 60},
}};

constexpr Script kings_offer = {
    line("King Zul:  Welcome {1}. I have called you here because I hear you"),
    line("           are the mightiest fighter in all the land. For months now, rebels"),
    line("           have raided my kingdom of Velkora, and only yesterday they seized"),
    line("           the Town of Velkora itself. My people live in fear. I beg you now"),
    line("           to crush these traitors and bring back our lost peace. I will give"),
};
// Carries on the sentence that ends the offer. It is plain text and not a script line, because
// playing a line ends the row and the answer is typed right after the question. The 200 is the
// gold that set_new_game_values has already put in the state, so the two change together.
constexpr auto kings_question = "           you 200 gold now, if you accept. Do you accept?     ";
constexpr auto kings_plea = "           Please reconsider. The kingdom needs you!";

constexpr Script farewell = {
    line("           Thank you."),
    line("Minoan:  Well met! My name is Minoan. Gainen, Mikawa and I have come to help"),
    line("         you fight the rebels. We must first reclaim the Town of Velkora, to"),
    line("         the south."),
    pause(10),
};

PartyUnit enlist(const Recruit& recruit) {
    PartyUnit unit;
    unit.name = recruit.name;
    unit.men = unit.max_men = recruit.men;
    unit.strength = recruit.strength;
    unit.core = recruit.core;
    unit.equip(knife);
    return unit;
}

std::string ask_text(Console& console, std::string_view prompt) {
    print_item(console, prompt);
    return console.input_text();
}

// Only these four spellings refuse. Any other answer, such as "n" or an empty one, accepts the
// offer and ends the loop.
bool is_refusal(std::string_view answer) {
    return answer == "NO" || answer == "no" || answer == "nO" || answer == "No";
}

}  // namespace

// The world map, the enemy army and slow_mode keep what the caller's state holds, and the title
// reads slow_mode right afterwards.
void set_new_game_values(GameState& state) {
    place_party(state, Cell::castle_velkora);
    // The party starts on a castle's own cell, so the menu there is held back from the first
    // moment.
    state.just_left_place = 1;
    state.story_stage = stage::new_game;
    state.gold = 200;
    state.army_level = 1;
    state.exp_to_level = 400;
    state.tactic_points = state.tactic_points_max = 5;
    state.troop_bar_scale = 1;
    state.unit_index = 100;  // The title's fan counts down from here.
    std::ranges::transform(first_army, state.party.begin(), enlist);
}

void start_new_game(GameState& state, Console& console) {
    set_new_game_values(state);
    show_title(state, console);

    print_line(console);
    state.party[1].name = ask_text(console, "Guard: Welcome. What is your name?    ");

    play(state, console, kings_offer);
    std::string accept_answer = ask_text(console, kings_question);
    while (is_refusal(accept_answer)) {
        accept_answer = ask_text(console, kings_plea);
    }
    play(state, console, farewell);
}

}  // namespace velkora
