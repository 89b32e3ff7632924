#pragma once

#include "platform/sign_in_prompt.h"

/// The dialogue of the simulated Facebook and Apple sign-ins, in front of whatever scene is up.
SignInPrompt& BuildSignInDialogue(SceneObject& root);
