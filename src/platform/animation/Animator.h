#pragma once

#include "platform/animation/LayerPlayer.h"
#include "platform/scene/Component.h"

namespace Corvantis {

enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// Poses the named objects below it, in game time, between the updates and the late updates. Their pose when it wakes
/// is the rest pose. Switching it off returns them to that, and clears its parameters.
///
/// Parameters, layers and nodes that the controller or the model lacks are passed over, so that one piece of code can
/// feed any model and one controller can serve several.
class Animator : public Component {
public:
    Ref<AnimatorController> Controller;  ///< Read once, when it is first used.
    float Speed = 1;
    Ref<SceneObject> LeftHand, RightHand;  ///< Unset: the nodes of those names.
    int32_t ArmJoints = 2;                 ///< How many of a hand's ancestors may turn to bring it to its goal.

    static void Describe(TypeBuilder<Animator>& type);

    float GetFloat(std::string_view name);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It counts as set until the model has next been posed.
    void SetTrigger(std::string_view name);

    /// -1 for an unknown name.
    int32_t LayerIndex(std::string_view name);
    void SetLayerWeight(int32_t layer, float weight);
    /// Empty when the layer plays nothing.
    std::string_view StateName(int32_t layer = 0);

    /// For OnAnimatorIk. Goals are in world space and last for one frame; those of feet are ignored.
    void SetIkPosition(IkGoal goal, Vector3 position);
    void SetIkRotation(IkGoal goal, Quaternion rotation);
    void SetIkPositionWeight(IkGoal goal, float weight);
    void SetIkRotationWeight(IkGoal goal, float weight);

    /// The platform calls this once a frame.
    void Animate(float dt);

private:
    struct Node {
        Ref<SceneObject> Object;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };

    struct Goal {
        Vector3 Position;
        Quaternion Rotation;
        float PositionWeight = 0, RotationWeight = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    Ref<SceneObject> FindNode(std::string_view name) const;
    AnimatorParameter* FindParameter(std::string_view name);
    LayerPlayer* FindLayer(int32_t index);
    void WritePose();
    void Reach(SceneObject& hand, const Goal& goal);
    void UndoReaching();

    Ref<AnimatorController> _bound;
    std::vector<AnimatorParameter> _parameters;
    std::vector<LayerPlayer> _layers;
    std::vector<Node> _nodes;  ///< At rest. This and the pose are indexed by channel.
    std::vector<PoseOffset> _pose;
    std::array<Goal, 4> _goals;
    std::vector<Node> _bentJoints;  ///< As they were before reaching.
};

}
