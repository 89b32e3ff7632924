#pragma once

#include "lobby/bucket/golden_bucket_info_popup.h"
#include "lobby/bucket/golden_bucket_maxed_out_popup.h"
#include "lobby/bucket/lobby_golden_bucket_info.h"

/// For the middle of the lobby's bottom bar.
LobbyGoldenBucketInfo& BuildLobbyBucket(SceneObject& bar);
GoldenBucketMaxedOutPopup& BuildBucketPopup(SceneObject& canvas);
GoldenBucketInfoPopup& BuildBucketInfoPopup(SceneObject& canvas);
