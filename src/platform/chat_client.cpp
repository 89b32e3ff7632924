/*
 * Names each disconnect cause by its enumerator; a value outside the enumeration leaves the switch
 * and reads as "None" too.
 */
#include "platform/chat_client.h"

std::string_view ToString(ChatDisconnectCause cause) {
  using enum ChatDisconnectCause;
  switch (cause) {
    case None: break;
    case DisconnectByClientLogic: return "DisconnectByClientLogic";
    case ExceptionOnConnect: return "ExceptionOnConnect";
    case CustomAuthenticationFailed: return "CustomAuthenticationFailed";
    case Exception: return "Exception";
  }
  return "None";
}
