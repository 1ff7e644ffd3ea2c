/*
 * Sees the current creature out: ActivateWithDelay prepares it and schedules Activate by name, and
 * Activate plays the effect at its position and deselects it.
 */
#include "gameflow/scenes/LevelExit.h"

#include "characters/quorvel/QuorvelManager.h"
#include "framework/pools/ObjectPool.h"

namespace Corvantis::Levels {

using Creatures::QuorvelManager;

void LevelExit::Describe(TypeBuilder<LevelExit>& type) {
    type.Field("ExitEffect", &LevelExit::ExitEffect)
        .Operation("ActivateWithDelay", &LevelExit::ActivateWithDelay)
        .Operation("Activate", &LevelExit::Activate);
}

void LevelExit::ActivateWithDelay(float delay) {
    CallLater("Activate", delay);
    if (const auto creature = QuorvelManager::Current()) creature->PrepareForLevelExit();
}

void LevelExit::Activate() {
    if (const auto creature = QuorvelManager::Current()) {
        Pools::ObjectPool::GetEffectAt(ExitEffect, creature->Host(), creature->Host().Position());
    }
    // Comes last, as the effect needs the creature while it is still current.
    QuorvelManager::Instance()->Deselect();
}

}
