#include "battle/attack.hpp"

#include <algorithm>
#include <cmath>

#include "script/printed_line.hpp"

namespace velkora {
namespace {

// A unit strikes twice as hard for each of these sizes that it exceeds.
constexpr Number doubling_sizes[] = {99, 999, 9999};

bool roll_critical_hit(Random& random) {
    return random.next_below(20) < 2;
}

}  // namespace

// Armour counts before the doublings, so good armour holds even a huge army to one kill.
template <typename Attacker, typename Target>
void resolve_attack(Console& console, const Attacker& attacker, Target& target, PlayMode mode) {
    // The product of two singles is exact in a double, and dividing last keeps the whole part so.
    const double base = std::floor(double{attacker.attack_power} * attacker.strength / 100);
    auto damage = static_cast<Number>(base - target.armor_class);
    for (const Number size : doubling_sizes) {
        if (attacker.men > size) {
            damage *= 2;
        }
    }
    if (roll_critical_hit(console.random())) {
        damage *= 2;
        print_line(console, "Critical HIT!");
    }
    damage = std::max<Number>(damage, 1);

    report_kill(console, attacker.name, damage, target.name, mode);
    target.men -= damage;
}

template void resolve_attack(Console&, const PartyUnit&, EnemyUnit&, PlayMode);
template void resolve_attack(Console&, const EnemyUnit&, PartyUnit&, PlayMode);

void report_kill(Console& console, std::string_view killer, Number men, std::string_view victim,
                 PlayMode mode) {
    print_line(console, killer, " killed", men, "of ", victim, "'s men.");
    if (mode == PlayMode::manual) {
        console.pause_seconds(1);
    }
}

}  // namespace velkora
