#pragma once

#include "lobby/bucket/golden_bucket.h"
#include "platform/layout_rect.h"

GoldenBucket& BuildGoldenBucket(SceneObject& parent, const LayoutRect& place);
/// The full bucket's marker, switched off.
SceneObject& BuildMaxBadge(SceneObject& parent, const LayoutRect& place);
/// A bar that shows how full the bucket is.
void BuildBucketGauge(SceneObject& parent, const LayoutRect& place);
