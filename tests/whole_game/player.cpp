/*
 * Plays the story stage by stage: buy arms, rest, save, then talk to a king or walk to a
 * battlefield. Steps and menu choices all end in type, which plays out what the keys set off,
 * battles included, until the game waits on the map or in a menu. A defeat is thrown from there up
 * to play_to_the_ending, which loads the last save and trains before it tries again.
 */
#include "whole_game/player.hpp"

#include <stdexcept>

#include "campaign/places/arms_shops.hpp"
#include "campaign/story/ambush.hpp"
#include "campaign/story/scripted_battles.hpp"
#include "whole_game/battle_plan.hpp"
#include "whole_game/route.hpp"

namespace velkora {
namespace {

// The time of day seeds the game, so every playthrough is the same.
constexpr Time first_start = std::chrono::hours(12);

constexpr Number final_stage = 51;
// Limits how long a hopeless stage is tried. Loads after a planned save and quit count towards it
// too, not only those after a defeat.
constexpr int most_loads = 200;
constexpr Number gold_kept_for_inns = 100;

// The stages at which the story waits for a talk with the king, and where he is.
std::optional<Cell> audience_at(Number story_stage) {
    const std::map<Number, Cell> audiences{{stage::guywen_fled, Cell::castle_velkora},
                                           {stage::raid_repelled, Cell::castle_dot},
                                           {stage::ambushed, Cell::castle_quen},
                                           {stage::quenton_conquered, Cell::castle_quenton}};
    const auto found = audiences.find(story_stage);
    return found == audiences.end() ? std::nullopt : std::optional(found->second);
}

// A stage without a rule of its own gets the ambush cell, and so does one whose only rule is for
// the creature shore.
Cell battlefield_at(Number story_stage) {
    for (const ScriptedBattleRule& battle : scripted_battle_rules) {
        if (battle.stage == story_stage && battle.cell != Cell::creature_shore) {
            return battle.cell;
        }
    }
    return ambush_rule.cell;
}

// The cell must have a menu, since the result of the search is used as it is.
const PlaceMenu& place_on(Cell cell) {
    return *std::ranges::find(place_menus, cell, &PlaceMenu::cell);
}

// The answers that buy the greatest improvement the shop offers and the army can pay for.
std::optional<std::string> best_purchase(const GameState& state, const ArmsShop& shop) {
    std::optional<std::string> best;
    Number best_gain = 0;
    int number = 0;
    for (const ShopItem& offer : shop.shop_items) {
        ++number;
        for (int slot = 1; slot <= slot_count; ++slot) {
            const PartyUnit& unit = state.party[slot];
            // An offer rated 12 for a unit that has 8 gains 4. Only a gain above the best so far
            // counts, so equal items are never bought, and the loop in buy_arms ends once nothing
            // affordable improves a unit.
            const Number gain = offer.item.rating - unit.equipped(offer.item.kind).rating;
            if (gain > best_gain && offer.price + gold_kept_for_inns <= state.gold) {
                best = std::to_string(number) + '\r' + std::to_string(slot) + '\r';
                best_gain = gain;
            }
        }
    }
    return best;
}

}  // namespace

void Player::play_to_the_ending() {
    game_->start_time_of_day = first_start;
    game_->launch();
    game_->type("0\r0\rAda\ryes\r");
    // From here on there is a save, so even a defeat before the first stage's own save has
    // something to load.
    save_quit_and_load();

    int defeats_running = 0;
    while (state().story_stage != final_stage) {
        try {
            // Training grows with defeats in a row: no battles at first, 2 after one defeat, 4
            // after two. A defeat while training counts as well, and a finished stage sets it back
            // to none.
            train(2 * defeats_running);
            play_stage();
            defeats_running = 0;
        } catch (const Defeated&) {
            if (record_.loads > most_loads) {
                throw std::runtime_error("stuck at stage" + number_to_string(state().story_stage));
            }
            ++defeats_running;
            restart_and_load();
        }
    }
}

// Nothing but the save files and the time of day outlasts a run of the program.
void Player::restart_and_load() {
    auto next = std::make_unique<Game>();
    next->disk.files = game_->disk.files;
    // The new game's clock starts again at 0, so the time played is added here. As the time of day
    // is the seed, a retry does not simply repeat the lost battle.
    next->start_time_of_day = game_->start_time_of_day + game_->clock;
    game_ = std::move(next);
    game_->load();
    ++record_.loads;
}

void Player::save_quit_and_load() {
    save();
    game_->type("q ");
    restart_and_load();
}

void Player::play_stage() {
    const Number story_stage = state().story_stage;
    record_.stages.insert(story_stage);
    // Errands can lead into battles, so the rest comes after them, and the save last: a defeat in
    // the story battle then returns to an armed and rested party.
    buy_arms();
    rest();
    save();

    if (const auto castle = audience_at(story_stage)) {
        enter(place_on(*castle));
        choose(PlaceItemKind::talk);
        // state() now reads the newly loaded game, so the check below also shows that the new
        // stage was saved.
        save_quit_and_load();
    } else {
        walk_to(battlefield_at(story_stage));
    }
    // The story must have moved on by exactly one stage. Without this check, a visit that sets
    // nothing off would be repeated forever by the loop in play_to_the_ending.
    if (state().story_stage != story_stage + 1) {
        throw std::runtime_error("no way on from stage" + number_to_string(story_stage));
    }
    record_.stages.insert(state().story_stage);
}

// Steps in and out of a place until rebels come. At a quiet stage none will, and it gives up.
void Player::train(int battles) {
    for (int fought = 0; fought < battles; ++fought) {
        rest();
        // Saving before each battle means that a defeat loses only the battle in which it happens,
        // not the training before it.
        save();
        const PlaceMenu& place = nearest_place();
        const int battles_before = record_.battles;
        for (int steps = 0; steps < 40 && record_.battles == battles_before; ++steps) {
            enter(place);
            step(step_aside(state()));
        }
    }
}

void Player::rest() {
    const auto is_hurt = [](const PartyUnit& unit) { return unit.men < unit.max_men; };
    if (std::ranges::any_of(state().party.units, is_hurt) ||
        state().tactic_points < state().tactic_points_max) {
        enter(nearest_place());
        choose(PlaceItemKind::inn);
    }
}

void Player::buy_arms() {
    constexpr std::size_t longest_errand = 20;
    for (const ArmsShop& shop : arms_shops) {
        const PlaceMenu& place = place_on(shop.place);
        const auto item =
            std::ranges::find(place.menu_items, PlaceItemKind::shop, &PlaceItem::kind);
        const Number story_stage = state().story_stage;
        const auto way = route(state(), shop.place);
        // Leaves out shops that are closed at this stage, out of reach or more than 20 keys away.
        // A shop on the battlefield is left out too, because walking there is how play_stage
        // starts the battle.
        if (!shop.stages.contains(story_stage) || !item->shown_when.contains(story_stage) ||
            shop.place == battlefield_at(story_stage) || !way || way->size() > longest_errand) {
            continue;
        }
        // Each purchase changes the gold and the equipment, so the best offer is worked out anew
        // every time.
        while (const auto answers = best_purchase(state(), shop)) {
            enter(place);
            choose(PlaceItemKind::shop, *answers);
        }
    }
}

void Player::save() {
    // In a menu the "s" would not be taken as the map's save command, so the menu is closed first.
    leave_menu();
    type("s");
    record_.saves[state().story_stage] = game_->disk.files;
}

bool Player::is_in_menu() const {
    return game_->screen().row(2).starts_with("You are in ");
}

const PlaceMenu& Player::nearest_place() const {
    return *std::ranges::min_element(place_menus, {}, [&](const PlaceMenu& place) {
        const auto way = route(state(), place.cell);
        const bool is_safe = way && place.cell != battlefield_at(state().story_stage);
        // npos is greater than any route length, so places that are cut off or on the battlefield
        // come last.
        return is_safe ? way->size() : std::string::npos;
    });
}

void Player::walk_to(Cell goal) {
    const auto way = route(state(), goal);
    if (!way) {
        throw std::runtime_error("no route at stage" + number_to_string(state().story_stage));
    }
    // A battle on the way is played out inside step, so the rest of the route still holds
    // afterwards.
    for (const char key : *way) {
        step({key});
    }
}

void Player::enter(const PlaceMenu& place) {
    // When the party already stands there with the menu closed, it has to step off first, so that
    // walking back opens the menu.
    if (party_is_on(state(), place.cell) && !is_in_menu()) {
        step(step_aside(state()));
    }
    walk_to(place.cell);
}

void Player::choose(PlaceItemKind kind, const std::string& answers) {
    // The party must already be on a place whose menu has an item of this kind; the item's own
    // number is what gets typed.
    const auto items = place_on(party_cell(state())).menu_items;
    const Number number = std::ranges::find(items, kind, &PlaceItem::kind)->number;
    type(number_to_bare_string(number) + '\r' + answers);
}

void Player::leave_menu() {
    if (is_in_menu()) {
        choose(PlaceItemKind::leave);
    }
}

void Player::step(const std::string& key) {
    leave_menu();
    type(key);
    ++record_.steps;
}

// Then plays whatever follows, until the game is back on the map or in a menu.
void Player::type(const std::string& keys) {
    game_->type(keys);
    while (!game_->is_idle() && !is_in_menu() && state().story_stage != final_stage) {
        // This line at the bottom of the screen is how a defeat is recognised. The exception drops
        // whatever walk or errand was under way.
        if (game_->screen().row(30).starts_with("Press any key")) {
            throw Defeated{};
        }
        if (game_->screen().shows("Unhandled Error") || game_->has_ended()) {
            throw std::runtime_error("the game failed:\n" + game_->screen().text());
        }
        if (game_->is_at_battle_prompt()) {
            fight();
        } else {
            // A key that types nothing moves past a message without answering anything by
            // accident.
            game_->type(shift);
        }
    }
}

void Player::fight() {
    ++record_.battles;
    while (game_->is_at_battle_prompt()) {
        // The prompt is read anew each time because it names the unit whose turn it is: "Ada 1-5)"
        // would select the unit called Ada.
        const std::string prompt = game_->screen().row(1);
        const auto* unit = std::ranges::find_if(state().party.units, [&](const PartyUnit& one) {
            return prompt.starts_with(one.name + " 1-5)");
        });
        game_->type(plan_turn(state(), *unit));
    }
}

}  // namespace velkora
