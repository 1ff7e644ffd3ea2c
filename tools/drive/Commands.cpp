/*
 * Carries out script lines against a running game. RunLine takes the first word, finds its
 * function in the Commands table and hands it the session and the remaining words, which the
 * function consumes from left to right. Input goes through the session's devices and reaches the
 * game as frames run, so a command either runs frames itself or leaves its input for a later one.
 * Failures leave as exceptions.
 */
#include "drive/Commands.h"

#include <fstream>

#include "drive/Inspection.h"
#include "drive/Session.h"
#include "drive/Words.h"
#include "drive/bot/Bot.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/scenes/SceneManager.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Service.h"
#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/LaunchOptions.h"

namespace Corvantis::Drive {
namespace {

// In seconds. Load may spend it twice, once on an earlier load and once on its own.
constexpr float LoadTimeout = 60;
constexpr int32_t PressingFinger = 1000;  ///< Not one that a script may be holding down.

template <class... Args>
[[noreturn]] void Fail(std::string_view pattern, const Args&... arguments) {
    throw std::runtime_error(Format(pattern, arguments...));
}

void PrintLine(const std::string& text) {
    // Flushed line by line, because output into a pipe would otherwise sit in a buffer while the
    // script runs on.
    fmt::print("{}\n", text);
    std::fflush(stdout);
}

Vector2 ReadPoint(Words& words) {
    // Braces guarantee that x is read before y; the arguments of a plain call could be evaluated
    // in either order.
    return {words.Number("x", -1e5f, 1e5f), words.Number("y", -1e5f, 1e5f)};
}

/// Holds something for one frame, and lets the game see it let go.
void Tap(Session& session, FunctionRef<void(bool down)> set) {
    // Takes two frames. Without one in between, press and release would arrive together, and a
    // game that checks the state once a frame could miss the press.
    for (const bool down : {true, false}) {
        set(down);
        session.RunFrame();
    }
}

// Serves both keys and pad buttons; the template argument picks the setter.
template <void (Devices::*Set)(const std::string&, bool)>
void Button(Session& session, Words& words) {
    // Leaves one word for the action, so that a name may have spaces, as in "Left Shift down".
    const std::string name = words.Phrase("a name", 1);
    const std::string action = words.OneOf({"down", "up", "tap"});
    const auto set = [&](bool down) { (session.Devices().*Set)(name, down); };
    // Only a tap runs frames. A lone down or up returns at once, so several lines can act within
    // the same frame, and what is down stays down until a later line lets go.
    action == "tap" ? Tap(session, set) : set(action == "down");
}

void Axis(Session& session, Words& words) {
    const std::string name = words.Next("an axis");
    session.Devices().SetPadAxis(name, words.Number("a value", -1, 1));
}

void Mouse(Session& session, Words& words) {
    // Moves first, since a button event is sent from wherever the mouse was last put. A line with
    // just a point ends after this.
    session.Devices().MoveMouse(ReadPoint(words));
    if (words.IsEmpty()) return;
    const bool down = words.OneOf({"down", "up"}) == "down";
    // The button may be left out and is then the left one.
    const bool isRight = !words.IsEmpty() && words.OneOf({"left", "right"}) == "right";
    session.Devices().SetMouseButton(isRight ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT, down);
}

void Finger(Session& session, Words& words) {
    // Stops at 999, below the finger that Press uses.
    const int32_t finger = RoundToInt(words.Number("a finger", 0, PressingFinger - 1));
    const Vector2 point = ReadPoint(words);
    const std::string action = words.OneOf({"down", "move", "up"});
    session.Devices().SetFinger(finger,
                                action == "down" ? Touch::Down
                                : action == "up" ? Touch::Up
                                                 : Touch::Move,
                                point);
}

void Press(Session& session, Words& words) {
    const std::string name = words.Phrase("an object");
    const Ref<SceneObject> object = FindNamed(name);
    // An object that is inactive or has no RectTransform is reported just like one that does not
    // exist.
    const Ref<RectTransform> control = object && object->IsActive() ? object->GetComponent<RectTransform>() : nullptr;
    if (!control) Fail("no control named '{0}' is showing", name);
    // One that has only just appeared is laid out within a frame.
    session.RunFrame();
    // Read after the frame above, as the layout may have moved the control.
    const Vector2 point = control->ScreenCenter();
    if (!Rect{{}, Screen::Size()}.Contains(point)) Fail("it is off the screen, at {0}", point);

    Devices& devices = session.Devices();
    // Uses the kind of input the session has. The touch goes through a finger of its own, so
    // fingers held down by the script stay where they are.
    if (session.HasTouch()) {
        Tap(session, [&](bool down) { devices.SetFinger(PressingFinger, down ? Touch::Down : Touch::Up, point); });
    } else {
        devices.MoveMouse(point);
        Tap(session, [&](bool down) { devices.SetMouseButton(SDL_BUTTON_LEFT, down); });
    }
}

void Wait(Session& session, Words& words) {
    // The condition never holds, so this runs for the full time.
    session.RunUntil([] { return false; }, words.Seconds());
}

/// A frame that takes that long, as when the machine stalls.
void Stall(Session& session, Words& words) {
    session.RunFrame(words.Seconds());
}

void WindowCommand(Session& session, Words& words) {
    const std::string change = words.Next("minimise, restore, close or a size");
    if (change == "minimise" || change == "restore") return session.SetMinimised(change == "minimise");
    if (change == "close") return session.Close();
    // Any other word is tried as a size, and the parser's complaint becomes a message that lists
    // what is allowed.
    try {
        session.Resize(ParseScreenSize(change));
    } catch (const std::invalid_argument&) {
        Fail("expected minimise, restore, close or a size such as 1x1, not '{0}'", change);
    }
}

void Monkey(Session& session, Words& words) {
    const auto fiddle = [&] {
        // Finding the way out does not end the monkey's turn.
        Service<Application>().QuitRequested = false;
        session.Devices().Fiddle();
        return false;
    };
    session.RunUntil(fiddle, words.Seconds());
    // Lets go of what the monkey held and runs a frame so that the game notices. That frame may
    // ask to quit once more, hence the second reset; RunLine would otherwise refuse most of the
    // commands that follow.
    session.Devices().ReleaseAll();
    session.RunFrame();
    Service<Application>().QuitRequested = false;
}

void Autoplay(Session& session, Words& words) {
    const Ref<Gameplay::GameplayRound> round = Gameplay::GameplayManager::CurrentRound();
    if (!round) Fail("there is no round to play");
    Bot bot(session.Devices());
    const auto play = [&] {
        // Checked before acting, so the bot makes no move in a round that has ended.
        if (round->IsOver()) return true;
        bot.Act(*round);
        return false;
    };
    const float seconds = words.Seconds();
    // With "partly", running out of time counts as success; without it, the round has to end in
    // time.
    const bool mayStopEarly = !words.IsEmpty() && words.OneOf({"partly"}) == "partly";
    // The report is passed as an argument and not as the pattern, so braces in it are not taken
    // for placeholders.
    if (!session.RunUntil(play, seconds) && !mayStopEarly) Fail("{0}", bot.Report(*round));
}

void Load(Session& session, Words& words) {
    const std::string scene = words.Next("a scene");
    const Ref<Scenes::SceneManager> scenes = Scenes::SceneManager::Instance();
    // A request during another load would only join that one.
    if (!session.RunUntil([&] { return !scenes->Loading(); }, LoadTimeout)) Fail("an earlier load does not end");
    const Promise<std::string> load = scenes->Load(scene);
    if (!session.RunUntil([&] { return !load.IsRunning(); }, LoadTimeout)) Fail("the scene did not become active");
    // The wait above ends when the promise settles either way, so a failed load has to be told
    // apart here.
    if (load.IsRejected()) Fail("the scene could not be loaded");
}

void Print(Session&, Words& words) {
    const std::string expression = words.Phrase("a value");
    const std::optional<DataNode> value = Evaluate(expression);
    if (!value) Fail("the scene has nothing for {0}", expression);
    PrintLine(value->ToString());
}

// One body for two commands: "expect" gives the comparison no time, "until" keeps trying for the
// seconds at the end of the line.
template <bool Waits>
void Check(Session& session, Words& words) {
    const std::string expression = words.Next("a value");
    const std::string comparison = words.OneOf({"==", "!=", "<", "<=", ">", ">="});
    // When waiting, the last word is kept back for the time: in "until x >= 10 5" the value is 10
    // and the limit 5 seconds.
    const std::string expected = words.Phrase("something to compare with", Waits ? 1 : 0);
    // Lives outside the lambda so that the failure message can show the value from the last
    // attempt.
    std::optional<DataNode> value;
    // Assigns and tests in one go; Holds is reached only when there is a value.
    const auto holds = [&] { return (value = Evaluate(expression)) && Holds(*value, comparison, expected); };
    if (session.RunUntil(holds, Waits ? words.Seconds() : 0)) return;
    if (!value) Fail("the scene has nothing for {0}", expression);
    Fail("{0} is {1}", expression, *value);
}

void Shot(Session&, Words& words) {
    const std::string path = words.Phrase("a file");
    std::ofstream file(path, std::ios::binary);
    // The flush brings write errors out before the stream is tested. A file that could not be
    // opened fails the same test.
    if (!(file << Graphics::CaptureScreen().EncodePng() << std::flush)) Fail("cannot write {0}", path);
}

void Stats(Session& session, Words&) {
    PrintLine(session.Statistics().Report());
}

// A new command needs a function with this signature and a row here. Names must match exactly.
constexpr std::pair<std::string_view, void (*)(Session&, Words&)> Commands[] = {
    {"wait", Wait},
    {"stall", Stall},
    {"window", WindowCommand},
    {"load", Load},
    {"key", Button<&Devices::SetKey>},
    {"pad", Button<&Devices::SetPadButton>},
    {"axis", Axis},
    {"mouse", Mouse},
    {"touch", Finger},
    {"press", Press},
    {"print", Print},
    {"expect", Check<false>},
    {"until", Check<true>},
    {"autoplay", Autoplay},
    {"monkey", Monkey},
    {"shot", Shot},
    {"stats", Stats},
};

}

void RunLine(Session& session, const std::string& line) {
    Words words(line);
    if (words.IsEmpty()) return;
    const std::string name = words.Next("a command");
    const auto* command = std::ranges::find(Commands, name, [](const auto& entry) { return entry.first; });
    if (command == std::end(Commands)) Fail("there is no command '{0}'", name);
    // Once the game has quit, only waiting and statistics still make sense, and other commands
    // fail here before they act.
    if (Service<Application>().QuitRequested && name != "wait" && name != "stats") Fail("the game has quit");
    command->second(session, words);
    // Checked after the command has run, so a line with words left over takes effect and then
    // fails.
    words.ExpectEnd();
}

}
