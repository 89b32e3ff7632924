/*
 * Connects the engine's device interface to SDL, the system's list of network interfaces and the
 * desktop's own tools. The constructor judges the server's URL once, and `IsOnline` later looks
 * for a network only if that server is on another machine. The other calls keep no state here and
 * go straight to the system.
 */
#include "host/desktop_device.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/c_handle.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  return std::ranges::any_of(prefixes, [text](std::string_view prefix) { return text.starts_with(prefix); });
}

bool IsOnThisMachine(std::string_view url) {
  return url.empty() || StartsWithAny(url.substr(url.find(':') + 1), {"//localhost", "//127.", "//[::1]"});
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // the requests themselves will tell
  const CHandle<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    // An interface may have no address, and its pointer is then null.
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    // Both flags are masked and compared at once: running must be set and loopback clear.
    const bool isOutward = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (isOutward && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string_view server) : needsNetwork(!IsOnThisMachine(server)) {
  timeZone = TimeZone::OfMachine();
}

DateTime DesktopDevice::SystemTime() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

bool DesktopDevice::IsOnline() const { return !needsNetwork || HasNetwork(); }

std::string DesktopDevice::Clipboard() const {
  const CHandle<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopDevice::OpenUrl(const std::string& url) {
  // A link may come from a server, and the desktop would open a local file or program just as readily.
  if (!StartsWithAny(url, {"http://", "https://", "mailto:"}))
    return Log::Warning("Not a web or mail link: " + url);
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("The link can't be opened: ") + SDL_GetError());
}

void DesktopDevice::SetSleepTimeout(SleepTimeout timeout) {
  timeout == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::ShowNotification(const std::string& title, const std::string& text) {
  const PictureRef icon = Resources::LoadPicture("brand/icon");
  // The `--` ends the options, so that a title starting with a dash is still taken as a title.
  const char* arguments[] = {
      "notify-send", "--app-name",  "Starnolia",  "--icon", icon ? icon->file.c_str() : "",
      "--",          title.c_str(), text.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
    return;
  // The child stays a zombie until it is waited for; a detached thread does that without holding
  // up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
