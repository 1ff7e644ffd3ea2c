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

private:
    friend class UpdateManager;
    Ref<Object> _listedBy;  ///< The manager with an entry of this, which it must not be given twice.
};

class UpdateablePerFrame {
public:
    virtual bool CanUpdatePerFrame() const = 0;
    virtual void UpdatePerFrame() = 0;

protected:
    ~UpdateablePerFrame() = default;

private:
    friend class UpdateManager;
    Ref<Object> _listedBy;
};

/// Bounds the cost of periodic checks by making a limited number of them a frame, in turn. Nothing unregisters: an
/// entry is dropped when it is next visited and no longer wants updates. One that is switched off and on again before
/// that keeps its entry, so that it is never updated twice in a pass.
class UpdateManager : public Singleton::Singleton<UpdateManager> {
public:
    template <class Updateable>
    struct Entry {
        Ref<Object> Owner;
        Updateable* Target;  ///< Valid while the owner lives.
    };

    int MaxUpdatesPerSlice = 100;

    static void Describe(TypeBuilder<UpdateManager>& type);

    /// What they are given must be an Object. An entry that is still listed serves again.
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
