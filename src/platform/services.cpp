/*
 * Owns the provided services and destroys them in reverse order, so that a later one can still use
 * an earlier one.
 */
#include "platform/services.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Provided {
  std::shared_ptr<void> service;
  Action withdraw;
};

std::vector<Provided> provided;

}  // namespace

void Services::Keep(std::shared_ptr<void> service, Action withdraw) {
  provided.push_back({std::move(service), std::move(withdraw)});
}

void Services::DestroyAll() {
  while (!provided.empty()) {
    // Restores the former slot first, so it never points to a destroyed service.
    provided.back().withdraw();
    provided.pop_back();
  }
}

void Services::ThrowMissing(const std::type_info& interface) {
  throw std::logic_error(std::string("no service was provided for ") + interface.name());
}
