/*
 * Works out the linear gain of mixer groups from levels in decibels, and fades between snapshots.
 * Loading turns each parent's name into an index and builds _channels parallel to Groups, so one
 * index serves both. Gain multiplies a group's factors with those of its parents. SetFloat and
 * TransitionTo only change what the next call of Gain reads.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Format.h"
#include "platform/core/Time.h"

namespace Corvantis {

namespace {

float ToGain(float level) {
    // 0 gives 1 and -20 gives 0.1; at -80 the result is exactly 0 instead of 0.0001.
    return level > AudioMixer::SilentLevel ? std::pow(10.0f, level / 20) : 0;
}

float Now(AudioMixer::UpdateMode clock) {
    return clock == AudioMixer::UpdateMode::RealTime ? Time::RealNow() : Time::Now();
}

}

void AudioMixer::Group::Describe(TypeBuilder<Group>& type) {
    type.Field("Name", &Group::Name)
        .Field("Parent", &Group::Parent)
        .Field("Volume", &Group::Volume)
        .Field("Parameter", &Group::Parameter);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("Groups", &AudioMixer::Groups).Field("Snapshots", &AudioMixer::Snapshots);
}

void AudioMixer::OnLoaded(const DataNode& source) {
    try {
        for (const Group& group : Groups) {
            const auto parent = group.Parent.empty() ? std::nullopt : std::optional(FindGroup(group.Parent));
            // The size of _channels is the index of the group being added, so a parent must have a
            // smaller one. That rules out cycles, and Gain's recursion ends. An empty optional
            // compares below any number, which lets a group without a parent pass.
            if (parent >= _channels.size()) source.Fail(Format("{0} must follow its parent", group.Name));
            _channels.push_back({parent});
        }
        for (const auto& [snapshot, levels] : Snapshots) {
            // Called only for its exception, so that a snapshot with an unknown group fails at
            // loading.
            for (const auto& [group, level] : levels) FindGroup(group);
        }
    } catch (const std::invalid_argument& error) {
        source.Fail(error.what());
    }
}

bool AudioMixer::SetFloat(std::string_view parameter, float level) {
    const auto group = std::ranges::find(Groups, parameter, &Group::Parameter);
    if (group != Groups.end()) _channels[group - Groups.begin()].Exposed = level;
    return group != Groups.end();
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(Groups, parameter, &Group::Parameter);
    return group == Groups.end() ? std::nullopt : std::optional(_channels[group - Groups.begin()].Exposed);
}

void AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
    const auto& levels = Snapshots.at(snapshot);
    for (size_t i = 0; i < _channels.size(); ++i) {
        const auto level = levels.find(Groups[i].Name);
        // Must come before the clock and times below change, as SnapshotGain reads them.
        // Interrupted halfway from 1 to 0, a fade goes on from 0.5.
        _channels[i].From = SnapshotGain(_channels[i]);
        // A group that the snapshot leaves out returns to 1, whatever the snapshot before it did.
        _channels[i].To = level == levels.end() ? 1 : ToGain(level->second);
    }
    // Fixed for the whole transition, so that SetUpdateMode cannot mix the times of two clocks.
    _transitionClock = _updateMode;
    _transitionStart = Now(_transitionClock);
    _transitionEnd = _transitionStart + seconds;
}

size_t AudioMixer::FindGroup(std::string_view name) const {
    const auto group = std::ranges::find(Groups, name, &Group::Name);
    if (group == Groups.end()) throw std::invalid_argument(Format("the mixer has no group \"{0}\"", name));
    return static_cast<size_t>(group - Groups.begin());
}

float AudioMixer::Gain(size_t group) const {
    const Channel& channel = _channels[group];
    const float own = ToGain(Groups[group].Volume) * ToGain(channel.Exposed) * SnapshotGain(channel);
    return channel.Parent ? own * Gain(*channel.Parent) : own;
}

float AudioMixer::SnapshotGain(const Channel& channel) const {
    const float now = Now(_transitionClock);
    // With a length of 0 this holds at once, and no division by an empty range arises.
    if (now >= _transitionEnd) return channel.To;
    return Lerp(channel.From, channel.To, InverseLerp(_transitionStart, _transitionEnd, now));
}

std::unique_ptr<AudioMixerSnapshot> AudioMixerSnapshot::Load(const AssetFile& file) {
    auto snapshot = std::make_unique<AudioMixerSnapshot>();
    snapshot->_mixer = Assets::Load<AudioMixer>(file.Name);
    snapshot->_name = file.Fragment;
    if (!snapshot->_mixer->Snapshots.contains(file.Fragment)) file.Fail(Format("no snapshot \"{0}\"", file.Fragment));
    return snapshot;
}

}
