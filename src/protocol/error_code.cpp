/*
 * Maps the backend's error codes to the spelling of their enumerators through a single switch.
 */
#include "protocol/error_code.h"

// There is no default label, so a compiler that warns about unhandled enumerators can point at one
// added to the enum but not here.
std::string_view ToString(PlayFabErrorCode code) {
  using enum PlayFabErrorCode;
  switch (code) {
    case Success: return "Success";
    case Unknown: return "Unknown";
    case ConnectionError: return "ConnectionError";
    case JsonParseError: return "JsonParseError";
    case InvalidParams: return "InvalidParams";
    case AccountNotFound: return "AccountNotFound";
    case InvalidTitleId: return "InvalidTitleId";
    case AccountAlreadyLinked: return "AccountAlreadyLinked";
    case LinkedAccountAlreadyClaimed: return "LinkedAccountAlreadyClaimed";
    case AccountNotLinked: return "AccountNotLinked";
    case UserisNotValid: return "UserisNotValid";
    case UnknownError: return "UnknownError";
    case InvalidRequest: return "InvalidRequest";
    case NotAuthenticated: return "NotAuthenticated";
    case NotAuthorized: return "NotAuthorized";
    case InternalServerError: return "InternalServerError";
    case FacebookAPIError: return "FacebookAPIError";
    case DataLengthExceeded: return "DataLengthExceeded";
    case LinkedIdentifierAlreadyClaimed: return "LinkedIdentifierAlreadyClaimed";
  }
  // Reached by a number that no enumerator carries, such as 1002 after a cast; the text is then
  // the same as for code 1.
  return "Unknown";
}
