/*
 * Compares draws of Random with known values: from its default state, from a seed taken from the
 * clock, and far enough along to meet a rounding trap.
 */
#include "console/random.hpp"

#include "support/matchers.hpp"
#include "support/terminal.hpp"

namespace velkora {
namespace {

// The draws compared here are multiples of 1 / 2^24, which a float holds exactly, so multiplying
// gives back a whole number.
constexpr float modulus = 1 << 24;

TEST(Random, GivesTheKnownSequence) {
    Random random;
    for (const float seed : {11837123.0F, 8949370.0F, 9722709.0F}) {
        EXPECT_EQ(random.next_random() * modulus, seed);
    }
}

TEST(Random, IsSeededFromTheTimeOfDay) {
    Terminal terminal;
    terminal.start_time_of_day = Time(45'296'789);
    Random random;
    random.seed_random(terminal.console.seconds_since_midnight());
    EXPECT_EQ(random.next_random() * modulus, 2008259);
}

TEST(Random, AWholeNumberIsNotRoundedUpOnTheWay) {
    Random random;
    for (int skipped = 0; skipped < 325; ++skipped) {
        random.next_random();
    }
    // This draw times 10000 is 8490.9999..., which a single holds as 8491.
    EXPECT_EQ(random.next_below(10000), 8490);
}

}  // namespace
}  // namespace velkora
