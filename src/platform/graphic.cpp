/*
 * Fades a graphic's colour by tweening from the value it has at the call.
 */
#include "platform/graphic.h"

#include "platform/tween.h"

void Graphic::CrossFade(Color target, float seconds) {
  Tweens::Run(Object(), Tween::Property::Color, {.time = seconds},
              [this, from = color, target](float t) { color = Lerp(from, target, t); });
}
