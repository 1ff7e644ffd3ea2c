#pragma once

#include <memory>

#include "platform/input/InputDevices.h"
#include "platform/input/InputPlayer.h"

namespace Corvantis {

/// Shares the controllers out among the players, whose actions come from the bindings asset.
class InputMapping {
public:
    InputMapping();

    /// Replaces the players.
    void SetBindings(const InputBindings& bindings);

    /// In the order of their ids, which count from 0.
    std::span<const Ref<InputPlayer>> Players() const { return _players; }
    Ref<InputPlayer> GetPlayer(int32_t id) const;
    /// Stands for nobody: it holds no controller and is not among the players.
    InputPlayer& SystemPlayer() { return _systemPlayer; }

private:
    friend class InputDevices;

    void Assign(InputController& controller);
    void Remove(InputController& controller);
    void ReadControllers();
    void BeginFrame();
    void BeginPhysicsStep();

    std::vector<std::unique_ptr<InputPlayer>> _owned;
    std::vector<Ref<InputPlayer>> _players;
    InputPlayer _systemPlayer;
};

}
