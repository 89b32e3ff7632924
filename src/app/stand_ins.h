#pragma once

#include "app/launch_options.h"

/// Plugs our own backend, chat, store, ads, sign-in, analytics and notifications into the platform's
/// interfaces. The profile folder exists, the settings are open and the host's services are provided by then.
void ProvideStandIns(const LaunchOptions& options);
