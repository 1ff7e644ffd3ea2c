#pragma once

#include "platform/content/Asset.h"

namespace Corvantis {

/// A tree of groups that sources play through. Levels are in decibels. A group's is the sum of its own volume, its
/// exposed parameter, what the snapshot adds, and its parent's level.
class AudioMixer : public Asset {
public:
    /// The mixer that all sources play through. Without this asset they play at their own volume.
    static constexpr std::string_view MainName = "Audio/Mixer";
    /// Nothing is heard at or below this level.
    static constexpr float SilentLevel = -80;

    enum class UpdateMode { GameTime, RealTime };

    struct Group {
        std::string Name;
        std::string Parent;  ///< Listed before this one. Empty for the master.
        float Volume = 0;
        std::string Parameter;  ///< The name by which the game sets this group's level. Empty: not exposed.

        static void Describe(TypeBuilder<Group>& type);
    };

    std::vector<Group> Groups;
    /// For each snapshot, what it adds to the groups that it names.
    std::map<std::string, std::map<std::string, float>> Snapshots;

    static void Describe(TypeBuilder<AudioMixer>& type);

    /// The clock of the transitions that start from now on.
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }

    /// False when no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float level);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// Glides from wherever the mix is. Throws std::out_of_range for an unknown snapshot.
    void TransitionTo(const std::string& snapshot, float seconds);

    /// An index into Groups. Throws std::invalid_argument for an unknown name.
    size_t FindGroup(std::string_view name) const;
    /// The linear factor on what plays through a group.
    float Gain(size_t group) const;

private:
    struct Channel {
        std::optional<size_t> Parent;
        float Exposed = 0;
        /// The snapshots' factors at the ends of the transition. They are linear, so a fade is heard throughout.
        float From = 1, To = 1;
    };

    void OnLoaded(const DataNode& source) override;
    float SnapshotGain(const Channel& channel) const;

    std::vector<Channel> _channels;
    UpdateMode _updateMode = UpdateMode::GameTime;
    UpdateMode _transitionClock = UpdateMode::GameTime;
    float _transitionStart = 0;
    float _transitionEnd = 0;
};

/// One of a mixer's snapshots, by a name such as "Audio/Mixer#Loading".
class AudioMixerSnapshot : public Asset {
public:
    static constexpr std::string_view Extension = ".json";
    static std::unique_ptr<AudioMixerSnapshot> Load(const AssetFile& file);

    void TransitionTo(float seconds) const { _mixer->TransitionTo(_name, seconds); }

private:
    Ref<AudioMixer> _mixer;
    std::string _name;
};

}
