// A player for the whole story. It reads the screen and the state to decide, but acts through the
// keyboard alone: it rests, buys the best arms it can pay for, saves before each story battle, and
// after a defeat starts the program again, loads, and trains.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "campaign/places/place_menus.hpp"
#include "support/game.hpp"

namespace velkora {

class Player {
public:
    struct Record {
        std::map<Number, Files> saves;  // The last made at each stage.
        std::set<Number> stages;
        int battles = 0;
        int steps = 0;
        int loads = 0;
    };

    // Returns on the last screen of the story. Throws a std::runtime_error if it cannot get there.
    void play_to_the_ending();

    const Record& record() const { return record_; }
    const Game& game() const { return *game_; }

private:
    struct Defeated {};

    const GameState& state() const { return game_->state; }
    bool is_in_menu() const;
    const PlaceMenu& nearest_place() const;

    void restart_and_load();
    void save_quit_and_load();
    void play_stage();
    void train(int battles);
    void rest();
    void buy_arms();
    void save();

    void walk_to(Cell goal);
    void enter(const PlaceMenu& place);
    void choose(PlaceItemKind kind, const std::string& answers = "");
    void leave_menu();
    void step(const std::string& key);
    void type(const std::string& keys);
    void fight();

    std::unique_ptr<Game> game_ = std::make_unique<Game>();
    Record record_;
};

}  // namespace velkora
