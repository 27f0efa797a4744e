#include "console/random.hpp"

#include <bit>

namespace velkora {
namespace {

constexpr std::uint32_t multiplier = 16598013;
constexpr std::uint32_t increment = 12820163;
constexpr std::uint32_t modulus = 1U << 24;

}  // namespace

void Random::seed_random(float seed) {
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(seed));
    const auto folded = static_cast<std::uint32_t>(((bits >> 48) ^ (bits >> 32)) & 0xFFFF);
    random_seed_ = (folded << 8) | (random_seed_ & 0xFF);
}

float Random::next_random() {
    random_seed_ = (random_seed_ * multiplier + increment) % modulus;
    return static_cast<float>(random_seed_) / modulus;
}

int Random::next_below(int count) {
    // In single precision the product could round up to the next whole number.
    return static_cast<int>(static_cast<double>(next_random()) * count);
}

}  // namespace velkora
