/*
 * Takes the game from its arguments to its first scene in three steps, which main runs in order.
 * GameEngineOptions finds the assets and fills in the options before the engine exists. Once it
 * does, WarnOfUnusedArguments checks the same arguments, and StartGame registers the types, sets
 * up input and loads the opening scene.
 */
#include "app/Launch.h"

#include <filesystem>

#include "app/GameTypes.h"
#include "framework/extensions/CommandLine.h"
#include "framework/touches/TouchFilter.h"
#include "gameflow/localization/LocalizationManager.h"
#include "gameflow/quality/QualityManager.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Service.h"
#include "platform/input/InputDevices.h"
#include "platform/scene/SceneLoader.h"
#include "platform/window/Window.h"

namespace Corvantis {

EngineOptions GameEngineOptions(const std::vector<std::string>& gameArguments) {
    const std::string installed = Engine::FolderBesideProgram("share/quorvel/assets");
    const std::string assets =
        std::filesystem::is_directory(installed) ? installed : Engine::FolderBesideProgram("assets");
    if (!std::filesystem::is_directory(assets)) throw std::runtime_error("the asset folder " + assets + " is missing");
    // The fixed first argument takes the place of a program name, so the game's own arguments
    // start at index 1.
    EngineOptions options{.AssetFolders = {assets}, .Arguments = {"quorvel"}};
    options.Arguments.insert(options.Arguments.end(), gameArguments.begin(), gameArguments.end());
    return options;
}

void WarnOfUnusedArguments(std::span<const std::string> gameArguments) {
    using Arguments::CommandLine::Matches;
    constexpr std::string_view parameter = Localization::LocalizationManager::LanguageParameter;
    const auto& languages = Localization::LocalizationSettings::Instance()->Languages;
    // In "language xx" the second word counts as read whatever it says, so an unknown id after the
    // parameter brings no warning.
    for (size_t index = 0; index < gameArguments.size(); ++index) {
        const std::string& argument = gameArguments[index];
        // The language's parameter, the id that follows it, or an id that makes a language available.
        const bool read = Matches(argument, parameter) || (index > 0 && Matches(gameArguments[index - 1], parameter)) ||
                          std::ranges::any_of(languages, [&](const Ref<Localization::Language>& language) {
                              // An entry of the list may be unset, so it is tested before its id
                              // is read.
                              return language && Matches(argument, language->Id);
                          });
        if (!read) Log::Warning("'{0}' is neither an option nor an argument of the game, and does nothing", argument);
    }
}

void StartGame(Window& window, bool touch) {
    // Has to come before the scene is loaded, since content can only name types that are
    // registered.
    RegisterGameTypes();
    window.Connect();
    Service<InputDevices>().SetTouchSupported(touch);
    Touches::TouchFilter::Install();
    // The scenes before the first level have no quality manager, and a phone would draw them at the top quality.
    Quality::QualityManager::ApplyStoredLevel();
    Service<SceneLoader>().LoadNow("Intro");
}

}
