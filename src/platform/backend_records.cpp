/*
 * Builds an error's log line, with its number in brackets after its `ToString` form.
 */
#include "platform/backend_records.h"

#include <fmt/format.h>

std::string PlayFabError::GenerateErrorReport() const {
  return fmt::format("{} ({}): {}", ToString(Error), static_cast<int>(Error), ErrorMessage);
}
