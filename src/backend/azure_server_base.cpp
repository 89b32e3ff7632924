/*
 * Packs a function name, its optional parameters and two callbacks into a single backend request.
 * All of them are moved along, so a caller that retries must pass them again.
 */
#include "backend/azure_server_base.h"

#include "backend/backend.h"

void AzureServerBase::CallAzureFunction(std::string functionName, ResultCallback onSuccess,
                                        ErrorCallback onError,
                                        std::optional<FunctionParameters> functionParameters) {
  Backend().ExecuteFunction(
      {.FunctionName = std::move(functionName), .FunctionParameter = std::move(functionParameters)},
      {.onSuccess = std::move(onSuccess), .onError = std::move(onError)});
}
