/*
 * Reads one key of the overworld and passes it to the screen or the step that it stands for.
 * Screens that cover the map return without it, so the overworld is drawn again after each of
 * them, while move_party draws it itself. Other keys do nothing.
 */
#include "campaign/overworld/map_keys.hpp"

#include "campaign/overworld/equipment_screen.hpp"
#include "campaign/overworld/movement.hpp"
#include "campaign/save_files.hpp"
#include "console/input/keys.hpp"
#include "screens/overworld_view.hpp"
#include "screens/party_status.hpp"
#include "screens/world_map_view.hpp"

namespace velkora {

void handle_map_key(GameState& state, Console& console) {
    // Does not wait: an empty string means that no key has been pressed.
    const std::string map_key = console.read_key();
    if (map_key.empty()) {
        console.idle();
    } else if (map_key == keys::enter) {
        show_party_status(state, console);
        draw_overworld(state, console);
    } else if (keys::is_letter(map_key, 'T')) {
        transfer_equipment(state, console);
        draw_overworld(state, console);
    } else if (keys::is_letter(map_key, 'M')) {
        show_world_map(state, console);
        draw_overworld(state, console);
    } else if (keys::is_letter(map_key, 'S')) {
        // No redraw follows here, unlike after the screens above.
        save_game(state, console);
    } else if (keys::is_letter(map_key, 'Q')) {
        console.quit_after_key();
    } else if (map_key == keys::up) {
        move_party(state, console, north);
    } else if (map_key == keys::left) {
        move_party(state, console, west);
    } else if (map_key == keys::right) {
        move_party(state, console, east);
    } else if (map_key == keys::down) {
        move_party(state, console, south);
    }
}

}  // namespace velkora
