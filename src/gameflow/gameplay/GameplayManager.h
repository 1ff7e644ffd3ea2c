#pragma once

#include "gameflow/gameplay/GameplayRound.h"

namespace Corvantis::Gameplay {

/// The way to a level's round. It also hosts the routines that must outlive the object that starts them.
class GameplayManager : public Singleton::Singleton<GameplayManager> {
public:
    Ref<GameplayRound> Round;

    static void Describe(TypeBuilder<GameplayManager>& type) { type.Field("Round", &GameplayManager::Round); }

    /// None in a scene that is no level.
    static Ref<GameplayRound> CurrentRound() {
        const Ref<GameplayManager> manager = Instance();
        return manager ? manager->Round : nullptr;
    }
};

}
