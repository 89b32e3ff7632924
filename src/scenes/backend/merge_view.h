/*
 * Builds the dialogue for choosing between the device's progress and the cloud's.
 */
#pragma once

#include "backend/playfab_merge_ui.h"

PlayfabMergeUI& BuildMergeDialogue(SceneObject& canvas);
