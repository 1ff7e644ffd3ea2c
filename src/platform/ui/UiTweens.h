#pragma once

#include "platform/tween/Tween.h"

namespace Corvantis {

class CanvasGroup;
class Graphic;
class Image;

namespace Tweens {

Tween Fade(CanvasGroup& target, float alpha, float duration);
/// Of an image or a label. It leaves the other channels alone.
Tween Fade(Graphic& target, float alpha, float duration);
Tween Recolor(Graphic& target, Color color, float duration);
Tween Fill(Image& target, float amount, float duration);

}

}
