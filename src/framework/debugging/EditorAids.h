/*
 * Holds the settings of a Route component and a set of icon calls with empty bodies, so that code
 * and content using them still build and load while the calls have no effect. Route takes its icon
 * choices from the enumerations declared for those calls.
 */
#pragma once

#include "platform/scene/Component.h"

// What only an editor would act on. Content may carry it, and the running game ignores it.

namespace Corvantis {
class Texture;
}

namespace Corvantis::Icons {

namespace IconManager {

enum class LabelIcon { None = -1, Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

// The eight colours come in the same order for both shapes, so a diamond is its circle plus 8:
// CircleRed is 6 and DiamondRed is 14. Inserting a value in between would break this.
enum class Icon {
    None = -1,
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple
};

// The type of the second argument picks the overload, and the arguments are left untouched.
inline void SetIcon(SceneObject&, LabelIcon) {}
inline void SetIcon(SceneObject&, Icon) {}
inline void SetIcon(SceneObject&, Ref<Texture>) {}
inline void RemoveIcon(SceneObject&) {}

}

namespace IconManagerExtension = IconManager;

}

namespace Corvantis::Routes {

enum class RouteDisplayMode { Always, Selected };

/// How the waypoints below its object are shown and named.
class Route : public Component, public ForAuthoring {
public:
    RouteDisplayMode DisplayMode = RouteDisplayMode::Always;
    Corvantis::Color Color = Corvantis::Color::Green;
    Icons::IconManager::LabelIcon FirstIcon = Icons::IconManager::LabelIcon::Green;
    Icons::IconManager::LabelIcon Icon = Icons::IconManager::LabelIcon::Green;
    std::string NameFormat = "Waypoint {0:D1}";
    bool Closed = true;

    static void Describe(TypeBuilder<Route>& type) {
        type.Field("DisplayMode", &Route::DisplayMode)
            .Field("Color", &Route::Color)
            .Field("FirstIcon", &Route::FirstIcon)
            .Field("Icon", &Route::Icon)
            .Field("NameFormat", &Route::NameFormat)
            .Field("Closed", &Route::Closed);
    }
};

}
