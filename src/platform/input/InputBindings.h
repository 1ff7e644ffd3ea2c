#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/input/InputController.h"

namespace Corvantis {

/// Elements go by SDL's names. A leading minus turns one round: "-A" pulls an axis to the left, and "-leftx" presses a
/// button while the stick is held to the left.
struct ActionBinding {
    std::string Name;
    std::vector<std::string> Keys;
    std::vector<std::string> Mouse;  ///< "Left", "Middle" or "Right".
    std::vector<std::string> Pad;

    static void Describe(TypeBuilder<ActionBinding>& type);
};

struct BoundElement {
    ControllerType Controller = ControllerType::Keyboard;
    int32_t Element = 0;
    float Sign = 1;
};

class InputBindings : public Asset {
public:
    static constexpr std::string_view DefaultName = "Input/Bindings";

    int32_t Players = 1;    ///< The first has the keyboard and the mouse; a pad goes to whoever has the fewest.
    float DeadZone = 0.2f;  ///< The part of a stick's or trigger's travel that counts as none.
    std::vector<ActionBinding> Actions;

    static void Describe(TypeBuilder<InputBindings>& type);
};

/// Logs an error for each name that no element has, and leaves it out.
std::vector<BoundElement> FindElements(const ActionBinding& action);

}
