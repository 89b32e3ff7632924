#pragma once

/// Registers the seven video modes' templates. Each brings its game, its backdrop, all that lies between the
/// two bars, and its overlays, on canvases of its own.
void RegisterModeTemplates();
