/*
 * Shows the party and moves one weapon or armour at a time between two slots, until the player
 * answers 3. The rows are printed again on every pass, so each move shows at once.
 */
#include "campaign/overworld/equipment_screen.hpp"

#include "screens/party_status.hpp"
#include "script/printed_line.hpp"

namespace velkora {
namespace {

void move_item(Party& party, Console& console, ItemKind kind) {
    print_line(console);
    print_question(console, "(#1-5 with item , #1-5 to get item)     ");
    const std::vector<Number> answers = console.input_values(2);
    const auto giver = slot_for(answers[0]);
    const auto receiver = slot_for(answers[1]);
    // A wrong number cancels the move without a message. Equal slots must stop here too, because
    // the last line would empty the unit that had just received the item.
    if (!giver || !receiver || giver == receiver) {
        return;
    }
    // This is no exchange: the receiver's former item does not go back to the giver, who is left
    // with an empty one.
    party[*receiver].equip(party[*giver].equipped(kind));
    party[*giver].equip({.kind = kind});
}

}  // namespace

void transfer_equipment(GameState& state, Console& console) {
    Number equip_choice = 0;
    while (equip_choice != 3) {
        console.clear_screen();
        print_party_rows(state, console);
        console.locate_cursor(2);
        equip_choice =
            ask_number(console, "1) Move Weapons       2) Move Armor       3) Done       ");
        if (equip_choice == 1) {
            move_item(state.party, console, ItemKind::weapon);
        } else if (equip_choice == 2) {
            move_item(state.party, console, ItemKind::armor);
        }
    }
    console.clear_screen();
}

}  // namespace velkora
