/*
 * Chooses a quality level, puts it in force and measures the frame rate when no level is known.
 * The specified and the detected level both live in the user's settings, and the current one is
 * derived from them in UpdateCurrentLevel. With Auto and no definite detected level, that method
 * starts the detection routine, which stores its finding and calls UpdateCurrentLevel again.
 */
#include "gameflow/quality/QualityManager.h"

#include "gameflow/settings/SettingsManager.h"
#include "platform/render/GraphicsQuality.h"

namespace Corvantis::Quality {
namespace {

Settings::SettingsData& UserSettings() {
    return Settings::SettingsManager::Instance()->Data();
}

// False for Unknown and Auto, and also for a stored number outside the enum, such as 7.
bool IsDefinite(Level level) {
    return level >= Level::VeryLow && level <= Level::VeryHigh;
}

}

void AutoQualityThreshold::Describe(TypeBuilder<AutoQualityThreshold>& type) {
    type.Field("Level", &AutoQualityThreshold::Level).Field("Framerate", &AutoQualityThreshold::Framerate);
}

void QualityManager::Describe(TypeBuilder<QualityManager>& type) {
    type.Field("AutoDetectInitialDelay", &QualityManager::AutoDetectInitialDelay)
        .Field("AutoDetectAssessmentDuration", &QualityManager::AutoDetectAssessmentDuration)
        .Field("AutoDetectThresholds", &QualityManager::AutoDetectThresholds)
        .Property("CurrentLevel", &QualityManager::CurrentLevel)
        .Operation("SetSpecifiedLevel", &QualityManager::SetSpecifiedLevel)
        .Operation("AutoDetectQuality", &QualityManager::AutoDetectQuality);
}

// Rises by 2.5 a level: VeryLow, which is 1, gives 50 and VeryHigh, which is 5, gives 60. A level
// that is not definite gives 0.
float QualityManager::FramerateForLevel(Level level) {
    return IsDefinite(level) ? 47.5f + 2.5f * static_cast<float>(level) : 0;
}

// The names follow the enum from Auto at 0, and the test keeps Unknown, which is -1, from being
// used as an index.
std::string_view QualityManager::GetQualityName(Level level) {
    static constexpr std::string_view names[] = {"Auto", "Very Low", "Low", "Medium", "High", "Very High"};
    return IsDefinite(level) || level == Level::Auto ? names[static_cast<int>(level)] : "Unknown";
}

Level QualityManager::SpecifiedLevel() {
    return static_cast<Level>(UserSettings().Quality());
}

void QualityManager::SetSpecifiedLevel(Level level) {
    if (level == SpecifiedLevel()) return;
    // Cleared before the update below, so that a change to Auto finds nothing detected and
    // measures afresh.
    SetDetectedLevel(Level::Unknown);
    UserSettings().SetQuality(static_cast<int32_t>(level));
    UpdateCurrentLevel(level);
}

Level QualityManager::DetectedLevel() {
    return static_cast<Level>(UserSettings().DetectedQuality());
}

void QualityManager::SetDetectedLevel(Level level) {
    if (level != DetectedLevel()) UserSettings().SetDetectedQuality(static_cast<int32_t>(level));
}

void QualityManager::UpdateCurrentLevel(Level specified) {
    const Level detected = DetectedLevel();
    _currentLevel = specified == Level::Auto ? detected : specified;
    Log::Info("QualityManager.UpdateCurrentLevel(): Setting quality level to {0} (specified = {1}, detected = {2})",
              _currentLevel, specified, detected);
    SetQuality(_currentLevel);
    OnQualityLevelChanged.Raise();
    // The thresholds must name definite levels: one that gave Auto would start another detection
    // as soon as this one ended.
    if (specified == Level::Auto && !IsDefinite(detected)) AutoDetectQuality();
}

void QualityManager::ApplyStoredLevel() {
    const Level specified = SpecifiedLevel();
    const Level level = specified == Level::Auto ? DetectedLevel() : specified;
    if (IsDefinite(level)) SetQuality(level);
}

void QualityManager::SetQuality(Level level) {
    if (level == Level::Unknown || level == Level::Auto) return;
    // A number above the range is clamped first: 7 becomes VeryHigh, which is 5, and so index 4.
    Service<GraphicsQuality>().SetIndex(static_cast<int32_t>(Clamp(level, Level::VeryLow, Level::VeryHigh)) - 1);
    UserSettings().ApplyVSyncCount();
}

// The list must run from the highest frame rate to the lowest. With High at 50 and Medium at 30,
// 42 fps gives Medium; with Medium first, 55 fps would give Medium too. Below every entry, or with
// an empty list, the result is VeryLow.
Level QualityManager::GetAutoLevelForFramerate(float fps) const {
    for (const AutoQualityThreshold& threshold : AutoDetectThresholds) {
        if (threshold.Framerate <= fps) return threshold.Level;
    }
    return Level::VeryLow;
}

Routine QualityManager::AutoDetectQualityRoutine() {
    // Stands if the detection is cut short, so that it is not begun again in every scene.
    SetDetectedLevel(Level::VeryHigh);
    Log::Info("QualityManager.AutoDetectQualityRoutine(): Beginning detection - initial delay = {0}s, period = {1}s",
              AutoDetectInitialDelay, AutoDetectAssessmentDuration);
    co_await RealSeconds(AutoDetectInitialDelay);

    const float startTime = Time::RealNow();
    const int32_t startFrame = Time::FrameCount();
    co_await RealSeconds(AutoDetectAssessmentDuration);
    // The time that really passed is used, as a wait can overrun: 300 frames in 5.02 seconds are
    // about 59.8 fps.
    const float dt = Time::RealNow() - startTime;
    const int32_t frames = Time::FrameCount() - startFrame;
    // Also keeps the division below away from zero. Ending here leaves VeryHigh stored and applies
    // no level.
    if (dt < 0.25f) {
        Log::Warning(
            "QualityManager.AutoDetectQualityRoutine(): Not enough time elapsed to assess framerate - dt = {0}, "
            "frames = {1}",
            dt, frames);
        co_return;
    }

    const float fps = static_cast<float>(frames) / dt;
    SetDetectedLevel(GetAutoLevelForFramerate(fps));
    Log::Info("QualityManager.AutoDetectQuality(): Detected quality {0} (initial framerate was {1} fps).",
              DetectedLevel(), fps);
    // The specified level is read anew, as it may have changed during the waits; a definite choice
    // then wins over the measurement.
    UpdateCurrentLevel(SpecifiedLevel());
}

}
