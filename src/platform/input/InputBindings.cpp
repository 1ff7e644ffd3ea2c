/*
 * Turns the element names of an action into controller elements with a sign. FindElements goes
 * through the keys, then the mouse, then the pad, and FindElement looks each name up: through SDL
 * for keys and pads, by exact comparison for mouse buttons. A name that is not found is logged and
 * skipped, so the action keeps its other elements.
 */
#include "platform/input/InputBindings.h"

#include "platform/core/Log.h"
#include "platform/input/internal/InputEvents.h"

namespace Corvantis {
namespace {

std::optional<int32_t> FindElement(ControllerType controller, const std::string& name) {
    if (controller == ControllerType::Keyboard) {
        // SDL gives 0 for an unknown key name, so 0 counts as not found.
        if (const auto key = SDL_GetScancodeFromName(name.c_str())) return key;
    } else if (controller == ControllerType::Mouse) {
        for (const MouseButton button : {MouseButton::Left, MouseButton::Middle, MouseButton::Right}) {
            if (name == EnumToString(button)) return static_cast<int32_t>(button);
        }
    } else {
        if (const auto axis = SDL_GameControllerGetAxisFromString(name.c_str()); axis >= 0) return axis;
        if (const auto button = SDL_GameControllerGetButtonFromString(name.c_str()); button >= 0) {
            // SDL numbers buttons from 0, as it does axes, so the number is converted to keep the
            // two apart.
            return static_cast<int32_t>(PadButtonElement(button));
        }
    }
    return {};
}

}

void ActionBinding::Describe(TypeBuilder<ActionBinding>& type) {
    type.Field("Name", &ActionBinding::Name)
        .Field("Keys", &ActionBinding::Keys)
        .Field("Mouse", &ActionBinding::Mouse)
        .Field("Pad", &ActionBinding::Pad);
}

void InputBindings::Describe(TypeBuilder<InputBindings>& type) {
    type.Field("Players", &InputBindings::Players)
        .Field("DeadZone", &InputBindings::DeadZone)
        .Field("Actions", &InputBindings::Actions);
}

std::vector<BoundElement> FindElements(const ActionBinding& action) {
    std::vector<BoundElement> elements;
    const auto add = [&](ControllerType controller, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // A lone "-" is the minus key itself, not a sign: it is looked up whole with 1, while
            // "-A" looks up "A" with -1.
            const bool reversed = name.size() > 1 && name[0] == '-';
            if (const auto element = FindElement(controller, name.substr(reversed))) {
                elements.push_back({controller, *element, reversed ? -1.0f : 1.0f});
            } else {
                Log::Error("{0}: the action '{1}' is bound to '{2}', which no {3} has", InputBindings::DefaultName,
                           action.Name, name, controller);
            }
        }
    };
    add(ControllerType::Keyboard, action.Keys);
    add(ControllerType::Mouse, action.Mouse);
    add(ControllerType::Joystick, action.Pad);
    return elements;
}

}
