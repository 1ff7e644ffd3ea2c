#include "app/Launch.h"

#include <filesystem>

#include "app/GameTypes.h"
#include "framework/touches/TouchFilter.h"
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
    EngineOptions options{.AssetFolders = {assets}, .Arguments = {"quorvel"}};
    options.Arguments.insert(options.Arguments.end(), gameArguments.begin(), gameArguments.end());
    return options;
}

void StartGame(Window& window, bool touch) {
    RegisterGameTypes();
    window.Connect();
    Service<InputDevices>().SetTouchSupported(touch);
    Touches::TouchFilter::Install();
    Service<SceneLoader>().LoadNow("Intro");
}

}
