// kadenzo-probe.exe: reads a running program's window from outside its process, as a test on the
// desktop sees it, with the messages any other program may send it.
//
//   kadenzo-probe.exe window TITLE
//       One line of JSON: the top-level window of that title and each of its controls, in
//       order, with id, class, text, check state, enabled, shown, screen rectangle and, for a
//       meter, its position. {"found":false} when no such window is shown.
//   kadenzo-probe.exe watch TITLE SECONDS ID...
//       For that many seconds, a line "MILLISECONDS INDEX" each time the checked one of the
//       buttons ID... changes (INDEX counts from 0, -1 for none), timed from the start.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/win32/system_headers.h"
#include "platform/win32/utf16.h"

namespace {

// Keys in the order they are written, so that a line reads as the window reads.
using Json = nlohmann::ordered_json;

std::string TextOf(HWND window) {
  wchar_t text[512] = {};
  SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return Narrow(text);
}

std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return Narrow(name);
}

Json RectOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

Json ControlJson(HWND control) {
  const std::string className = ClassOf(control);
  Json json = {{"id", GetDlgCtrlID(control)},
               {"class", className},
               {"text", TextOf(control)},
               {"enabled", IsWindowEnabled(control) != FALSE},
               {"shown", IsWindowVisible(control) != FALSE},
               {"rect", RectOf(control)}};
  if (_stricmp(className.c_str(), "Button") == 0) {
    json["checked"] = SendMessageW(control, BM_GETCHECK, 0, 0);
  }
  if (className == "msctls_progress32") {
    json["position"] = SendMessageW(control, PBM_GETPOS, 0, 0);
  }
  return json;
}

HWND FindShown(const std::string& title) {
  HWND window = FindWindowW(nullptr, Widen(title).c_str());
  return window && IsWindowVisible(window) ? window : nullptr;
}

int PrintWindow(const std::string& title) {
  HWND window = FindShown(title);
  if (!window) {
    std::puts(Json{{"found", false}}.dump().c_str());
    return 0;
  }
  Json json = {{"found", true},
               {"rect", RectOf(window)},
               {"active", GetForegroundWindow() == window},
               {"controls", Json::array()}};
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    json["controls"].push_back(ControlJson(child));
  }
  std::puts(json.dump().c_str());
  return 0;
}

int CheckedIndex(HWND window, const std::vector<int>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (SendDlgItemMessageW(window, ids[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int Watch(const std::string& title, double seconds, const std::vector<int>& ids) {
  HWND window = FindShown(title);
  if (!window) {
    std::fprintf(stderr, "no window titled %s\n", title.c_str());
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  int last = CheckedIndex(window, ids);
  // A millisecond between looks: the program it watches needs the processor more.
  for (; Clock::now() < end; Sleep(1)) {
    const int now = CheckedIndex(window, ids);
    if (now != last) {
      const auto at = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      std::printf("%.1f %d\n", at, now);
      std::fflush(stdout);
      last = now;
    }
  }
  return 0;
}

}  // namespace

// Wide arguments: a title is Japanese, whatever the system's code page.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    args.push_back(Narrow(argv[i]));
  }
  if (args.size() == 2 && args[0] == "window") {
    return PrintWindow(args[1]);
  }
  if (args.size() >= 4 && args[0] == "watch") {
    std::vector<int> ids;
    for (std::size_t i = 3; i < args.size(); ++i) {
      ids.push_back(std::atoi(args[i].c_str()));
    }
    return Watch(args[1], std::atof(args[2].c_str()), ids);
  }
  std::fputs("usage: kadenzo-probe.exe window TITLE | watch TITLE SECONDS ID...\n", stderr);
  return 2;
}
