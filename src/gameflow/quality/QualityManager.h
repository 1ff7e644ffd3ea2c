#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Quality {

/// The numbers are stored. The graphics' quality index is the level minus one.
enum class Level { Unknown = -1, Auto, VeryLow, Low, Medium, High, VeryHigh };

struct AutoQualityThreshold {
    Quality::Level Level = Quality::Level::Auto;
    float Framerate = 0;  ///< The least that earns the level.

    static void Describe(TypeBuilder<AutoQualityThreshold>& type);
};

using QualityEventHandler = Event<>;

/// Applies the quality level that the player chose or, with Auto, one found by measuring the frame rate.
class QualityManager : public Singleton::Singleton<QualityManager> {
public:
    QualityEventHandler OnQualityLevelChanged;  ///< Raised whenever a level is applied.
    float AutoDetectInitialDelay = 2;           ///< Real seconds, as is the next.
    float AutoDetectAssessmentDuration = 5;
    std::vector<AutoQualityThreshold> AutoDetectThresholds;  ///< The first that is met counts.

    static void Describe(TypeBuilder<QualityManager>& type);

    /// What a device at that level is expected to reach.
    static float FramerateForLevel(Level level);
    static std::string_view GetQualityName(Level level);

    static Level SpecifiedLevel();
    /// A change forgets what was detected.
    void SetSpecifiedLevel(Level level);
    static Level DetectedLevel();
    static void SetDetectedLevel(Level level);
    /// Unknown until the first detection has ended.
    Level CurrentLevel() const { return _currentLevel; }

    void UpdateCurrentLevel(Level specified);
    /// Puts the level that the settings give in force without a manager, for the scenes before the first level, which
    /// have none: the chosen one, or the detected one with Auto. With Auto and nothing detected yet the quality stays
    /// where it is, which is where a detection measures.
    static void ApplyStoredLevel();
    static void SetQuality(Level level);
    void AutoDetectQuality() { StartRoutine(AutoDetectQualityRoutine()); }
    Level GetAutoLevelForFramerate(float fps) const;

private:
    void Awake() override { UpdateCurrentLevel(SpecifiedLevel()); }
    Routine AutoDetectQualityRoutine();

    Level _currentLevel = Level::Auto;
};

}
