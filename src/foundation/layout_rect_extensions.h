#pragma once

#include <cmath>

#include "platform/scene_object.h"

/// One side or size of an object's layout rectangle at a time. Widths and heights are those of its size
/// delta.
namespace LayoutRectExtensions {

inline float GetWidth(const SceneObject& rt) { return std::abs(rt.SizeDelta().x); }
inline float GetHeight(const SceneObject& rt) { return std::abs(rt.SizeDelta().y); }
inline void SetWidth(SceneObject& rt, float width) { rt.SetSizeDelta({width, rt.SizeDelta().y}); }
inline void SetHeight(SceneObject& rt, float height) { rt.SetSizeDelta({rt.SizeDelta().x, height}); }

// The offsets from the anchors as they are stored: an inset at the right or the top is negative.
inline float GetLeft(const SceneObject& rt) { return rt.Layout().OffsetMin().x; }
inline float GetBottom(const SceneObject& rt) { return rt.Layout().OffsetMin().y; }
inline float GetRight(const SceneObject& rt) { return rt.Layout().OffsetMax().x; }
inline float GetTop(const SceneObject& rt) { return rt.Layout().OffsetMax().y; }

inline void SetOffsets(SceneObject& rt, Vec2 min, Vec2 max) {
  rt.SetLayout(rt.Layout().WithOffsets(min, max));
}

// A positive value moves the edge inward.
inline void SetLeft(SceneObject& rt, float x) { SetOffsets(rt, {x, GetBottom(rt)}, rt.Layout().OffsetMax()); }
inline void SetBottom(SceneObject& rt, float y) { SetOffsets(rt, {GetLeft(rt), y}, rt.Layout().OffsetMax()); }
inline void SetRight(SceneObject& rt, float x) { SetOffsets(rt, rt.Layout().OffsetMin(), {-x, GetTop(rt)}); }
inline void SetTop(SceneObject& rt, float y) { SetOffsets(rt, rt.Layout().OffsetMin(), {GetRight(rt), -y}); }

inline void MoveAnchoredPosition(SceneObject& rt, float x, float y) {
  rt.SetAnchoredPosition(rt.AnchoredPosition() + Vec2{x, y});
}

inline void Fill(SceneObject& rt) { rt.SetLayout(At::Fill().WithPivot(rt.Layout().pivot)); }

}  // namespace LayoutRectExtensions
