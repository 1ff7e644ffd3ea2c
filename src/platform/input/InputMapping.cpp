/*
 * Deals controllers to players and drives the sampling of their actions. InputDevices calls in
 * when a controller changes, comes or goes, and at the start of a frame; the engine's physics
 * stage starts each step's sampling.
 */
#include "platform/input/InputMapping.h"

#include "platform/content/Asset.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace Corvantis {
namespace {

constexpr int32_t SystemPlayerId = std::numeric_limits<int32_t>::max();

}

InputMapping::InputMapping() : _systemPlayer(SystemPlayerId, InputBindings()) {
    const auto bindings = Assets::Find<InputBindings>(InputBindings::DefaultName);
    bindings ? SetBindings(*bindings) : SetBindings(InputBindings());
    Engine::Attach(Stage::BeforePhysicsUpdate, [this] { BeginPhysicsStep(); });
}

// Former players stay in _owned, so handles to them remain valid, but they are no longer read or
// sampled.
void InputMapping::SetBindings(const InputBindings& bindings) {
    _players.clear();
    // At least one player is made, because Assign needs somebody to give a controller to.
    for (int32_t id = 0; id < std::max(bindings.Players, 1); ++id) {
        _players.push_back(*_owned.emplace_back(std::make_unique<InputPlayer>(id, bindings)));
    }
    for (const auto& controller : Service<InputDevices>().Controllers()) Assign(*controller);
}

Ref<InputPlayer> InputMapping::GetPlayer(int32_t id) const {
    return id >= 0 && id < std::ssize(_players) ? _players[id] : nullptr;
}

void InputMapping::Assign(InputController& controller) {
    // A tie goes to the lowest id: with two players, three pads go to 0, 1 and 0.
    const auto fewest = std::ranges::min_element(
        _players, {}, [&](const auto& player) { return player->ControllerCount(controller.Type()); });
    (*fewest)->_controllers.push_back(controller);
}

void InputMapping::Remove(InputController& controller) {
    for (const auto& player : _players) std::erase(player->_controllers, Ref(controller));
    // Lets go of actions that the removed controller was holding.
    ReadControllers();
}

void InputMapping::ReadControllers() {
    for (const auto& player : _players) player->ReadControllers();
}

void InputMapping::BeginFrame() {
    for (const auto& player : _players) player->Sample(&InputPlayer::Action::InFrame);
    // No step comes while time stands still, and a press made in a menu must not wait for the game to go on.
    if (Time::Scale() <= 0) BeginPhysicsStep();
}

void InputMapping::BeginPhysicsStep() {
    for (const auto& player : _players) player->Sample(&InputPlayer::Action::InStep);
}

}
