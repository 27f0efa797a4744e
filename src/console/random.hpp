// The random numbers: a 24-bit linear congruential generator.
#pragma once

#include <cstdint>

namespace velkora {

class Random {
public:
    void seed_random(float seed);

    // From 0 up to, but never, 1.
    float next_random();

    // A whole number from 0 to `count` - 1.
    int next_below(int count);

private:
    std::uint32_t random_seed_ = 327680;
};

}  // namespace velkora
