/*
 * Gives tests a loaded arena, a wait until the creature can be played, and short access to the
 * player, input and creature. The accessors dereference without a check, so they belong after Play
 * or AwaitArrival.
 */
#pragma once

#include "characters/players/PlayerManager.h"
#include "characters/quorvel/QuorvelManager.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "interaction/damage/Damageable.h"
#include "support/Devices.h"
#include "support/SceneTest.h"

namespace Corvantis {

/// A round with the game's own creatures, on a bare floor.
class ArenaTest : public SceneTest {
protected:
    /// With these further objects. It returns once Wai has arrived and can be hurt.
    void Play(std::string objects = {}) {
        // Further objects are appended after a comma, so the text must hold complete scene entries
        // without a leading comma.
        LoadScene(R"({ "Name": "Arena", "Template": "Tests/Arena" })" + (objects.empty() ? "" : "," + objects));
        AwaitArrival();
    }

    void AwaitArrival() {
        // The order matters: the creature is reached only once the player controls something. A
        // failed assertion leaves this method only, and the calling test runs on.
        ASSERT_TRUE(RunUntil([] {
            return Player().HasControlled() && Player().Controlled()->Controlled() &&
                   !Creature().Damageable->Invulnerable();
        }));
    }

    void Choose(Creatures::Element element) {
        ASSERT_TRUE(Manager().TrySelect(Manager().GetQuorvelForElement(element)));
        AwaitArrival();
    }

    static Players::Player& Player() { return *Gameplay::GameplayRound::Player(); }
    static Control::PlayerController& Input() { return *Players::PlayerManager::Instance()->CurrenController(); }
    static Creatures::QuorvelManager& Manager() { return *Creatures::QuorvelManager::Instance(); }
    static Creatures::Quorvel& Creature() { return *Manager().Selected(); }
    static Vector3 Position() { return Creature().Host().Position(); }
};

}
