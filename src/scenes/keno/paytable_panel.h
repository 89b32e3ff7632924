#pragma once

#include "platform/color.h"
#include "platform/layout_rect.h"

class Paytable;
class SceneObject;

/// The wins for the current picks, on a button named "paytable". It needs about 340 by 520 units, and 440 in
/// width for Live Keno's jackpot tags.
Paytable& BuildPaytablePanel(SceneObject& parent, Color accent, const LayoutRect& place);
