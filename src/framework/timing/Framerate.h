#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Framerate {

/// Measures the frame rate, by which slow devices thin their effects.
class FramerateManager : public Singleton::PersistentSingleton<FramerateManager> {
public:
    static constexpr float MaxFramerate = 60;
    static constexpr float FramerateUpdateFrequency = 0.25f;  ///< Real seconds between measurements.

    static void Describe(TypeBuilder<FramerateManager>& type);

    float Framerate() const { return _fps; }

private:
    void Awake() override;
    void Update() override;
    Routine Measure();

    float _time = 0;
    int _frames = 0;
    float _fps = MaxFramerate;
};

/// Sets the rate that the program aims for.
class TargetFramerate : public Component {
public:
    int Framerate = 60;

    static void Describe(TypeBuilder<TargetFramerate>& type);

private:
    void Start() override { Service<Application>().TargetFrameRate = Framerate; }
};

}
