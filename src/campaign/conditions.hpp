// When a row of a campaign table applies: at which stages, and for a location rule also where.
#pragma once

#include <limits>
#include <optional>

#include "state/game_state.hpp"
#include "state/party_position.hpp"

namespace velkora {

// A single stage, or those strictly between two bounds. Left alone, every stage.
struct Stages {
    std::optional<Number> only{};
    Number above = -std::numeric_limits<Number>::infinity();
    Number below = std::numeric_limits<Number>::infinity();

    constexpr bool contains(Number stage) const {
        return only ? stage == *only : stage > above && stage < below;
    }
};

inline constexpr Stages every_stage{};

constexpr Stages at(Number stage) {
    return {.only = stage};
}

constexpr Stages before(Number stage) {
    return {.below = stage};
}

constexpr Stages from(Number stage) {
    return {.above = stage - 1};
}

// From the first up to, but not at, the second.
constexpr Stages from_until(Number first, Number end) {
    return {.above = first - 1, .below = end};
}

struct LocationRule {
    Cell cell;
    Stages stages = every_stage;
    Number CampaignState::* unless = nullptr;  // A flag that switches the rule off.

    bool holds(const CampaignState& state) const {
        return party_is_on(state, cell) && stages.contains(state.story_stage) &&
               (unless == nullptr || state.*unless == 0);
    }
};

}  // namespace velkora
