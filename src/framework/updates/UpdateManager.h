#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Updates {

/// Wants regular updates, but not necessarily in every frame.
class UpdateableSliced {
public:
    virtual bool CanUpdateSliced() const = 0;
    virtual void UpdateSliced() = 0;

protected:
    ~UpdateableSliced() = default;
};

class UpdateablePerFrame {
public:
    virtual bool CanUpdatePerFrame() const = 0;
    virtual void UpdatePerFrame() = 0;

protected:
    ~UpdateablePerFrame() = default;
};

/// Bounds the cost of periodic checks by making a limited number of them a frame, in turn. Nothing unregisters: an
/// entry is dropped when it is next visited and no longer wants updates.
class UpdateManager : public Singleton::Singleton<UpdateManager> {
public:
    template <class Updateable>
    struct Entry {
        Ref<Object> Owner;
        Updateable* Target;  ///< Valid while the owner lives.
    };

    int MaxUpdatesPerSlice = 100;

    static void Describe(TypeBuilder<UpdateManager>& type);

    /// Neither looks for an entry that is there already. What they are given must be an Object.
    void RegisterForSlicedUpdates(UpdateableSliced& updateable);
    void RegisterForPerFrameUpdates(UpdateablePerFrame& updateable);

    std::span<const Entry<UpdateableSliced>> Sliced() const { return _updateablesSliced; }
    std::span<const Entry<UpdateablePerFrame>> PerFrame() const { return _updateablesPerFrame; }

private:
    void Update() override;
    void RunSlice();
    void RunPerFrame();

    std::vector<Entry<UpdateableSliced>> _updateablesSliced;
    std::vector<Entry<UpdateablePerFrame>> _updateablesPerFrame;
    size_t _updateSlicedIndex = 0;
};

}
