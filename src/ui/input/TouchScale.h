/*
 * Steps through the sizes in a cycle: Normal to Large, Large to ExtraLarge, and ExtraLarge back to
 * Normal.
 */
#pragma once

namespace Corvantis::Ui {

/// The size of the on-screen touch controls.
enum class TouchScale { Normal, Large, ExtraLarge };

namespace TouchScaleUtil {

constexpr TouchScale Next(TouchScale scale) {
    return scale == TouchScale::Normal  ? TouchScale::Large
           : scale == TouchScale::Large ? TouchScale::ExtraLarge
                                        : TouchScale::Normal;
}

}

}
