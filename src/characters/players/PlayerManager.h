#pragma once

#include "characters/control/PlayerController.h"
#include "characters/players/Player.h"
#include "framework/singleton/Singleton.h"

namespace Corvantis::Players {

class PlayerManager : public Singleton::Singleton<PlayerManager> {
public:
    std::vector<Ref<Player>> Players;

    static void Describe(TypeBuilder<PlayerManager>& type) { type.Field("Players", &PlayerManager::Players); }

    /// The first one. Throws when none is listed.
    Ref<Player> Current() const { return Players.at(0); }
    /// None unless the current player is a person.
    Ref<Control::PlayerController> CurrenController() const {
        return Current() ? Current()->Controller().As<Control::PlayerController>() : nullptr;
    }

private:
    /// Lets those who must not search, as when the scene is being unloaded, find it.
    void Awake() override { SetInstance(this); }
};

}
