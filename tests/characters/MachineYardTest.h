#pragma once

#include "characters/ArenaTest.h"
#include "characters/ai/AiCharacter.h"
#include "characters/cameras/CameraController.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/scene/SceneLoader.h"

namespace Corvantis::Ai {

/// A round on the island that water cuts in two at x = 12, with a wall from z = -8 to 8 at x = -10. Wai starts at
/// (0, -20).
class MachineYardTest : public ArenaTest {
protected:
    void PlayYard(std::string_view objects) {
        AddFile("Scenes/MachineYard.json",
                Format(R"({{ "Template": "Tests/MachineYard", "Children": [{0}] }})", objects));
        Service<SceneLoader>().LoadNow("MachineYard");
        AwaitArrival();
    }

    /// A scuttler that seeks the object "Goal", and notes how its tree ends.
    AiCharacter& Seeker() {
        AiCharacter& machine = At<AiCharacter>("Machine");
        machine.BehaviourTree()->Completed.Add(this, [this](TaskStatus status) { Ended = status; });
        return machine;
    }

    static std::string SeekerAt(Vector3 start) {
        AddFile("Tests/Trees/SeekGoal.json",
                R"({ "Variables": { "Goal": null }, "Root": { "Type": "Seek", "target": { "Variable": "Goal" } } })");
        return Format(R"({{ "Name": "Machine", "Template": "Machines/Scuttler", "Position": [{0}, {1}, {2}],
                            "Components": [{{ "Type": "AiCharacter", "CanHibernate": false }},
                                           {{ "Type": "BehaviourTree", "Tree": "Tests/Trees/SeekGoal",
                                              "Variables": {{ "Goal": "/Goal" }} }}] }})",
                      start.x, start.y, start.z);
    }

    /// Until the tree ends: how far from the middle of the wall's line it strayed, and how long it took.
    std::pair<float, float> Walk(AiCharacter& machine, float seconds = 20) {
        float aside = 0, taken = 0;
        Ended.reset();
        EXPECT_TRUE(RunUntil(
            [&] {
                aside = std::max(aside, std::abs(machine.Host().Position().z));
                taken += static_cast<float>(FrameTime);
                return Ended.has_value();
            },
            seconds));
        return {aside, taken};
    }

    /// Whether the machine shows the glow of its wind-up.
    bool Warning(std::string_view machine) const {
        const auto& children = At(machine).Children();
        return std::ranges::any_of(children, [](const Ref<SceneObject>& child) {
            return child->Name().find("WindUp") != std::string::npos && child->ActiveSelf();
        });
    }

    /// Holds the pad's left stick (to move) or its right one (to aim) along a direction across the ground.
    static void Hold(Devices::VirtualPad& pad, std::string_view stick, Vector3 world) {
        const Vector3 input = Cameras::CameraController::WorldToInput(Normalized(Flattened(world)));
        pad.SetAxis(stick == "left" ? "leftx" : "rightx", input.x);
        pad.SetAxis(stick == "left" ? "lefty" : "righty", -input.z);
    }

    std::optional<TaskStatus> Ended;
};

}
