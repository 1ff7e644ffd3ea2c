/*
 * Plays a controller on the objects below a component. Once a frame a shared stage calls Animate
 * on the active animators: it undoes the last arm bending, lets the layers advance and merge into
 * one pose of offsets, writes that over the rest pose, then takes hand goals from OnAnimatorIk.
 * Nodes, pose and the controller's channels share one index. Bind sets them up on first use, which
 * is why the lookups call it.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/Engine.h"

namespace Corvantis {

namespace {

class AnimationStage {
public:
    AnimationStage() {
        Engine::Attach(Stage::Animation, [this] { AnimateAll(); });
    }

private:
    void AnimateAll() {
        // Listed first, because OnAnimatorIk may switch objects on and off.
        _animators.clear();
        VisitActiveComponents(KindOf<Animator>, [this](Component& animator) {
            _animators.push_back(static_cast<Animator&>(animator));
            return false;
        });
        for (const Ref<Animator> animator : _animators) {
            // Asked again here, since the hook of an animator earlier in the list may have
            // switched this one off.
            if (animator && animator->IsActiveAndEnabled()) animator->Animate(Time::Delta());
        }
    }

    std::vector<Ref<Animator>> _animators;
};

}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("Controller", &Animator::Controller)
        .Field("Speed", &Animator::Speed)
        .Field("LeftHand", &Animator::LeftHand)
        .Field("RightHand", &Animator::RightHand)
        .Field("ArmJoints", &Animator::ArmJoints)
        .Property("State", [](Animator& self) { return self.StateName(); })
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("SetTrue", [](Animator& self, std::string_view name) { self.SetBool(name, true); })
        .Operation("SetFalse", [](Animator& self, std::string_view name) { self.SetBool(name, false); });
}

float Animator::GetFloat(std::string_view name) {
    const AnimatorParameter* parameter = FindParameter(name);
    return parameter ? parameter->Value : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) return Log::Error("{0}: refused {1} for \"{2}\"", ToString(), value, name);
    if (AnimatorParameter* parameter = FindParameter(name)) parameter->Value = value;
}

void Animator::SetTrigger(std::string_view name) {
    AnimatorParameter* parameter = FindParameter(name);
    // Refused while switched off: only Animate uses up a trigger, so this one would otherwise wait
    // and go off when the animator is next enabled.
    if (parameter && IsEnabled() && Host().IsActive()) parameter->IsTriggered = true;
}

int32_t Animator::LayerIndex(std::string_view name) {
    Bind();
    const auto found =
        std::ranges::find_if(_layers, [&](const LayerPlayer& player) { return player.Layer().Name == name; });
    return found == _layers.end() ? -1 : static_cast<int32_t>(found - _layers.begin());
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
    if (LayerPlayer* player = FindLayer(layer)) player->Weight = weight;
}

std::string_view Animator::StateName(int32_t layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player && player->State() ? std::string_view(player->State()->Name) : std::string_view();
}

void Animator::SetIkPosition(IkGoal goal, Vector3 position) {
    _goals.at(static_cast<size_t>(goal)).Position = position;
}

void Animator::SetIkRotation(IkGoal goal, Quaternion rotation) {
    _goals.at(static_cast<size_t>(goal)).Rotation = rotation;
}

void Animator::SetIkPositionWeight(IkGoal goal, float weight) {
    _goals.at(static_cast<size_t>(goal)).PositionWeight = weight;
}

void Animator::SetIkRotationWeight(IkGoal goal, float weight) {
    _goals.at(static_cast<size_t>(goal)).RotationWeight = weight;
}

void Animator::Animate(float dt) {
    Bind();
    // WritePose leaves alone what no clip keys, so without this the bend of such a joint would
    // pile up frame after frame.
    UndoReaching();
    std::ranges::fill(_pose, PoseOffset());
    for (LayerPlayer& layer : _layers) {
        layer.Advance(_parameters, dt * Speed);
        layer.ApplyTo(_pose, _parameters);
    }
    // Cleared only after the loop, so that every layer sees the same triggers.
    for (AnimatorParameter& parameter : _parameters) parameter.IsTriggered = false;
    // Parameters that tracks drive change here, after the layers have run, so conditions see the
    // new values in the next frame.
    WritePose();

    if (!Host().Handles(Hook::OnAnimatorIk)) return;
    // Goals start each frame with no weight, and Reach then leaves a hand alone unless a hook asks
    // for it.
    _goals = {};
    Host().Send(Hook::OnAnimatorIk, [](Component& component) { component.OnAnimatorIk(); });
    if (LeftHand) Reach(*LeftHand, _goals[static_cast<size_t>(IkGoal::LeftHand)]);
    if (RightHand) Reach(*RightHand, _goals[static_cast<size_t>(IkGoal::RightHand)]);
}

void Animator::OnEnable() {
    // The result is not needed: the call is there for the stage's constructor, which attaches the
    // pass over all animators.
    Service<AnimationStage>();
    if (!LeftHand) LeftHand = FindNode("LeftHand");
    if (!RightHand) RightHand = FindNode("RightHand");
    // Takes the rest pose now, before anything has been posed.
    Bind();
}

void Animator::OnDisable() {
    UndoReaching();
    // A pose without offsets puts the keyed parts of the nodes back to rest. With no controller
    // bound the pose is empty and WritePose does nothing.
    std::ranges::fill(_pose, PoseOffset());
    WritePose();
    std::ranges::fill(_parameters, AnimatorParameter());
    for (LayerPlayer& layer : _layers) layer.Rewind();
}

void Animator::Bind() {
    // Without a controller all lists stay empty and a later call tries again. Once bound, another
    // Controller is not picked up.
    if (_bound || !Controller) return;
    _bound = Controller;
    _parameters.resize(_bound->Parameters().size());
    _pose.resize(_bound->Channels().size());
    // The players keep pointers to these layers, so the controller's list must not change from
    // here on.
    for (const AnimationLayer& layer : _bound->Layers) _layers.emplace_back(layer, _pose.size());
    for (const AnimatorController::Channel& channel : _bound->Channels()) {
        const Ref<SceneObject> node = FindNode(channel.Node);
        // A missing node, or a parameter's channel, still gets an empty entry to keep the indices
        // in line.
        _nodes.push_back(node ? Node{node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : Node());
    }
}

Ref<SceneObject> Animator::FindNode(std::string_view name) const {
    if (name == ".") return Host();
    Ref<SceneObject> found;
    // The first match in the order of the visit wins. An empty name, as parameter channels have,
    // finds nothing.
    Host().ForEachInTree([&](SceneObject& object) {
        if (!found && !name.empty() && object.Name() == name) found = object;
    });
    return found;
}

AnimatorParameter* Animator::FindParameter(std::string_view name) {
    Bind();
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_bound->Parameters()[i] == name) return &_parameters[i];
    }
    return nullptr;
}

LayerPlayer* Animator::FindLayer(int32_t index) {
    Bind();
    // Accepts the -1 that LayerIndex gives for an unknown name, so callers need not check it.
    return index >= 0 && index < std::ssize(_layers) ? &_layers[index] : nullptr;
}

void Animator::WritePose() {
    for (size_t i = 0; i < _pose.size(); ++i) {
        const AnimatorController::Channel& channel = _bound->Channels()[i];
        const Node& rest = _nodes[i];
        if (channel.Node.empty()) _parameters[channel.ParameterIndex].Value = _pose[i].Position.x;
        SceneObject* object = rest.Object.Get();
        if (!object) continue;
        // What no clip keys is left to tweens and other code.
        if (channel.Moves) object->SetLocalPosition(rest.Position + _pose[i].Position);
        if (channel.Turns) object->SetLocalRotation(rest.Rotation * _pose[i].Rotation);
        if (channel.Scales) object->SetLocalScale(rest.Scale * _pose[i].Scale);
    }
}

void Animator::Reach(SceneObject& hand, const Goal& goal) {
    constexpr int32_t Rounds = 12;
    if (goal.PositionWeight <= 0 && goal.RotationWeight <= 0) return;

    _bentJoints.push_back({.Object = hand, .Rotation = hand.LocalRotation()});
    // Counted after the hand is added, so the joints to turn begin at its parent. With two joints
    // an arm, the left fills entries 0 to 2; the right hand is then entry 3 and its joints start
    // at 4.
    const size_t firstJoint = _bentJoints.size();
    Ref<SceneObject> joint = hand.Parent();
    // Stops below the animator's own object, which must not turn, even if ArmJoints allows more.
    for (int32_t i = 0; i < ArmJoints && joint && joint.Get() != &Host(); ++i, joint = joint->Parent()) {
        _bentJoints.push_back({.Object = joint, .Rotation = joint->LocalRotation()});
    }

    // Each joint in turn, from the hand upwards, swings the hand as near to the target as it can.
    const Vector3 target = Lerp(hand.Position(), goal.Position, goal.PositionWeight);
    // The limit ends the search for a target that is out of reach.
    for (int32_t round = 0; round < Rounds && !Approximately(hand.Position(), target); ++round) {
        for (const Node& node : std::span(_bentJoints).subspan(firstJoint)) {
            const Vector3 pivot = node.Object->Position();
            node.Object->SetRotation(FromToRotation(hand.Position() - pivot, target - pivot) * node.Object->Rotation());
        }
    }
    // Comes last because turning the joints carries the hand round with them.
    hand.SetRotation(Slerp(hand.Rotation(), goal.Rotation, goal.RotationWeight));
}

void Animator::UndoReaching() {
    // Goes backwards because both arms may share a joint: its second entry holds a rotation
    // already bent by the first arm, and the older entry must be the last one written.
    for (; !_bentJoints.empty(); _bentJoints.pop_back()) {
        if (const Node& joint = _bentJoints.back(); joint.Object) joint.Object->SetLocalRotation(joint.Rotation);
    }
}

}
