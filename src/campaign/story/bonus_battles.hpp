// Two battles off the story's road, late in the game, which can each be fought once.
#pragma once

#include <span>

#include "campaign/conditions.hpp"
#include "campaign/fights/rewards.hpp"
#include "script/script.hpp"

namespace velkora {

struct BonusBattle {
    Cell cell;
    Stages stages;
    Number CampaignState::* done_flag;
    EnemyArmy army;
    Script intro;
    Reward reward;
    Script aftermath;

    LocationRule rule() const { return {cell, stages, done_flag}; }
};

extern const std::span<const BonusBattle> bonus_battles;

// Draws no map afterwards: both stand on a fort, whose menu follows.
void run_bonus_battle(GameState& state, Console& console, const BonusBattle& battle);

}  // namespace velkora
