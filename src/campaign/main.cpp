/*
 * Opens the window and runs the campaign on a fresh game state.
 */
#include "campaign/campaign.hpp"
#include "console/sdl/sdl_host.hpp"

int main() {
    return velkora::run_in_window([](velkora::Console& console) {
        velkora::GameState state;
        velkora::run_campaign(state, console);
    });
}
