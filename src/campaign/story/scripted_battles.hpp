// The 47 story battles: what each pays and what follows it. Their armies and introductions are the
// encounters of the same cell and stage.
#pragma once

#include <span>

#include "campaign/conditions.hpp"
#include "campaign/fights/rewards.hpp"
#include "campaign/story/story_effects.hpp"
#include "script/script.hpp"

namespace velkora {

enum class BattleFinish { menu_follows, last_line_stays, redraw_only, clear_and_redraw };

struct ScriptedBattleRule {
    Cell cell;
    Number stage;
    Reward reward{};
    BattleFinish finish;
    Script aftermath{};
    Number next_stage = stage + 1;
    StoryEffects effects{};
    void (*scene)(GameState&, Console&) = nullptr;

    LocationRule rule() const { return {cell, at(stage)}; }
};

extern const std::span<const ScriptedBattleRule> scripted_battle_rules;

void run_scripted_battle(GameState& state, Console& console, const ScriptedBattleRule& battle);

}  // namespace velkora
