#pragma once

#include <string>
#include <string_view>

#include "platform/image.h"
#include "platform/layout.h"
#include "platform/panel.h"
#include "platform/scene_object.h"
#include "platform/text.h"
#include "scenes/theme.h"

/// The widgets that all screens are made of. Each function adds a child to `parent` and returns the part of
/// it that the caller will want; `Object()` leads from there to the child.
namespace Kit {

SceneObject& AddCanvas(SceneObject& root, std::string name, int sortOrder);

/// A picture of backdrops/ that covers its parent.
Image& AddBackdrop(SceneObject& parent, std::string_view picture);
Image& AddImage(SceneObject& parent, std::string_view picture, const LayoutRect& place = At::Fill(),
                Color tint = Theme::kWhite);
Panel& AddPanel(SceneObject& parent, const PanelStyle& style, const LayoutRect& place = At::Fill());

/// Centred, and on one line unless the text breaks it.
Text& AddText(SceneObject& parent, std::string markup, const TextStyle& style,
              const LayoutRect& place = At::Fill());
/// Centred and wrapped.
Text& AddParagraph(SceneObject& parent, std::string markup, const TextStyle& style,
                   const LayoutRect& place = At::Fill());

LinearLayout& AddRow(SceneObject& parent, float spacing, const LayoutRect& place = At::Fill());
LinearLayout& AddColumn(SceneObject& parent, float spacing, const LayoutRect& place = At::Fill());
GridLayout& AddGrid(SceneObject& parent, int columns, Vec2 cellSize, Vec2 spacing,
                    const LayoutRect& place = At::Fill());

/// The bars along a screen's edges.
SceneObject& AddTopBar(SceneObject& parent, float height = Theme::kTopBarHeight);
SceneObject& AddBottomBar(SceneObject& parent, float height = Theme::kBottomBarHeight);

/// Darkens what lies below and keeps taps from it.
SceneObject& AddDimmer(SceneObject& parent, Color color = Theme::kDimmer);

/// A small round red marker with a text, such as "!" or a count.
Text& AddBadge(SceneObject& parent, std::string markup, const LayoutRect& place);

}  // namespace Kit
