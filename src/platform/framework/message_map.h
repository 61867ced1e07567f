#pragma once
// Routing tables: static arrays of rows, each naming an event and the member function it goes to,
// with typed member-function pointers. The first row that matches takes the event; a class
// offers what its own table leaves to its base's table (RouteThrough), and what no table takes
// goes on to the window's default processing.

#include <cstddef>
#include <variant>

#include "platform/core/messages.h"
#include "platform/core/types.h"

struct Message {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result = 0;  // what the handler answers, for the messages that ask for an answer
};

template <class T>
struct MessageRoute {
  using Command = void (T::*)();
  using Timer = void (T::*)(UINT_PTR nIDEvent);
  using SysCommand = void (T::*)(UINT nID, LPARAM lParam);
  using Query = HCURSOR (T::*)();

  UINT message;
  WORD code;    // WM_COMMAND only: the notification code, 0 for menus and commands
  WORD id;      // WM_COMMAND only: the control or command id, the first of a range
  WORD lastId;  // WM_COMMAND only: the last id of the range, id itself for one
  std::variant<Command, Timer, SysCommand, Query> handler;

  constexpr bool Matches(const Message& m) const {
    const WORD from = LOWORD(m.wParam);
    return m.message == message &&
           (message != WM_COMMAND || (HIWORD(m.wParam) == code && from >= id && from <= lastId));
  }

  void Invoke(T& target, Message& m) const {
    if (const auto* command = std::get_if<Command>(&handler)) {
      (target.**command)();
    } else if (const auto* timer = std::get_if<Timer>(&handler)) {
      (target.**timer)(m.wParam);
    } else if (const auto* sysCommand = std::get_if<SysCommand>(&handler)) {
      (target.**sysCommand)(static_cast<UINT>(m.wParam), m.lParam);
    } else {
      m.result = reinterpret_cast<LRESULT>((target.*std::get<Query>(handler))());
    }
  }
};

// One row as the ON_ helpers write it; it becomes a row of the table of any class whose
// member the handler is, the class itself or one derived from it.
template <class Handler>
struct RouteRow {
  UINT message;
  WORD code;
  WORD id;
  WORD lastId;
  Handler handler;

  template <class T>
  constexpr operator MessageRoute<T>() const {
    return {message, code, id, lastId, handler};
  }
};

template <class C>
constexpr RouteRow<void (C::*)()> ON_COMMAND(WORD id, void (C::*handler)()) {
  return {WM_COMMAND, 0, id, id, handler};
}

template <class C>
constexpr RouteRow<void (C::*)()> ON_CLICKED(WORD id, void (C::*handler)()) {
  return {WM_COMMAND, BN_CLICKED, id, id, handler};
}

// A click on any of the buttons first to last, ids in between included.
template <class C>
constexpr RouteRow<void (C::*)()> ON_CLICKED_RANGE(WORD first, WORD last, void (C::*handler)()) {
  return {WM_COMMAND, BN_CLICKED, first, last, handler};
}

template <class C>
constexpr RouteRow<void (C::*)()> ON_SELCHANGE(WORD id, void (C::*handler)()) {
  return {WM_COMMAND, CBN_SELCHANGE, id, id, handler};
}

template <class C>
constexpr RouteRow<void (C::*)(UINT_PTR)> ON_TIMER(void (C::*handler)(UINT_PTR)) {
  return {WM_TIMER, 0, 0, 0, handler};
}

template <class C>
constexpr RouteRow<void (C::*)(UINT, LPARAM)> ON_SYSCOMMAND(void (C::*handler)(UINT, LPARAM)) {
  return {WM_SYSCOMMAND, 0, 0, 0, handler};
}

template <class C>
constexpr RouteRow<void (C::*)()> ON_WM_PAINT(void (C::*handler)()) {
  return {WM_PAINT, 0, 0, 0, handler};
}

template <class C>
constexpr RouteRow<HCURSOR (C::*)()> ON_WM_QUERYDRAGICON(HCURSOR (C::*handler)()) {
  return {WM_QUERYDRAGICON, 0, 0, 0, handler};
}

// Hands message to the first matching row of routes; TRUE if one took it.
template <class T, std::size_t N>
BOOL RouteRows(T& target, const MessageRoute<T> (&routes)[N], Message& message) {
  for (const MessageRoute<T>& route : routes) {
    if (route.Matches(message)) {
      route.Invoke(target, message);
      return TRUE;
    }
  }
  return FALSE;
}

// A class's routing: the first matching row of its own table, else its base class's routing.
template <class Base, class T, std::size_t N>
BOOL RouteThrough(T& target, const MessageRoute<T> (&routes)[N], Message& message) {
  return RouteRows(target, routes, message) || target.Base::RouteMessage(message);
}

// The root of everything that has a routing table: windows and the application.
class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;
  // Offers message to this object's routing table, then its bases'; TRUE if a row took it.
  virtual BOOL RouteMessage(Message& /*message*/) { return FALSE; }
};
