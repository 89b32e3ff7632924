#include "app/stand_ins.h"

#include "platform/services.h"

void ProvideStandIns([[maybe_unused]] const LaunchOptions& options) {
  // TODO(wire): each stand-in, as Services::Provide<Interface>(std::make_unique<StandIn>(...))
}
