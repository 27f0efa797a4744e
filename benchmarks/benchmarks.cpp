#include <benchmark/benchmark.h>

#include "screens/overworld_view.hpp"
#include "support/game.hpp"
#include "whole_game/player.hpp"

namespace velkora {
namespace {

// The dearest redraw: a view full of forest and mountains, on a cleared page. The aim is 2 ms.
void detailed_overworld_redraw(benchmark::State& runs) {
    Game game;
    place_party(game.state, Cell::zen_gate);
    while (runs.KeepRunning()) {
        game.console.clear_screen();
        draw_overworld(game.state, game.console);
    }
}
BENCHMARK(detailed_overworld_redraw)->Unit(benchmark::kMillisecond);

// The aim is 10 s.
void whole_game(benchmark::State& runs) {
    while (runs.KeepRunning()) {
        Player().play_to_the_ending();
    }
}
BENCHMARK(whole_game)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace velkora
