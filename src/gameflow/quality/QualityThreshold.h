#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class Renderer;
}

namespace Corvantis::Quality {

/// Keeps its targets on only within a range of quality and frame rate, bounds included. It looks when it is enabled,
/// at its first frame, and whenever a level is applied.
class QualityThreshold : public Component {
public:
    /// The graphics' quality index.
    enum class Level { VeryLow, Low, Medium, High, VeryHigh };

    Level MinQuality = Level::Low;
    Level MaxQuality = Level::VeryHigh;
    float MinFps = 0;
    float MaxFps = 0;  ///< 0 or less: no upper bound.

    static void Describe(TypeBuilder<QualityThreshold>& type);

    static Level CurrentQuality();
    static float Framerate();
    void UpdateActive();

protected:
    void Start() override;
    void OnEnable() override { UpdateActive(); }
    virtual void SetActive(bool active) = 0;
};

class QualityBehaviorThreshold : public QualityThreshold {
public:
    std::vector<Ref<Component>> Behaviors;

    static void Describe(TypeBuilder<QualityBehaviorThreshold>& type);

private:
    void SetActive(bool active) override;
};

class QualityObjectThreshold : public QualityThreshold {
public:
    std::vector<Ref<SceneObject>> Objects;  ///< Empty: this object.

    static void Describe(TypeBuilder<QualityObjectThreshold>& type);

private:
    void Awake() override;
    void SetActive(bool active) override;
};

class QualityRendererThreshold : public QualityThreshold {
public:
    std::vector<Ref<Renderer>> Renderers;  ///< Empty: all on this object and below it.

    static void Describe(TypeBuilder<QualityRendererThreshold>& type);

private:
    void OnEnable() override;
    void SetActive(bool active) override;
};

/// Sets the shaders' level of detail by the quality.
class ShaderQuality : public Component {
public:
    int VeryLowLOD = 200;
    int LowLOD = 200;
    int MediumLOD = 200;
    int HighLOD = 300;
    int VeryHighLOD = 400;

    static void Describe(TypeBuilder<ShaderQuality>& type);

private:
    void Start() override;
    void Apply();
};

/// Sets the physics' precision by the quality, once. A quality without an entry changes nothing.
class PhysicsQuality : public Component {
public:
    struct Config {
        QualityThreshold::Level Level = QualityThreshold::Level::VeryLow;
        float FixedDeltaTime = Clock().PhysicsStep;
        float MaxDeltaTime = Clock().MaxFrameTime;
        int SolverIterationCount = 6;

        static void Describe(TypeBuilder<Config>& type);
    };

    std::vector<Config> Configuration;

    static void Describe(TypeBuilder<PhysicsQuality>& type);

private:
    void Awake() override;
};

}
