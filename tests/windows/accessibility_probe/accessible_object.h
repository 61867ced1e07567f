#pragma once
// One object of the accessibility interface as a screen reader holds it through oleacc: what it
// says of itself (role, name, description, value and states) and the objects it holds. Roles and
// states are named as the interface names them in English, whatever the system's language.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/system_headers.h"
// After the system's own headers, which it needs.
#include <oleacc.h>

class AccessibleObject {
 public:
  // The object that window answers for as objectId (OBJID_CLIENT, OBJID_WINDOW, ...); an empty
  // one when it gives none.
  static AccessibleObject OfWindow(HWND window, LONG objectId);

  explicit operator bool() const { return m_object != nullptr; }
  // The window the object stands for.
  HWND Window() const;
  // nullptr where the object has none.
  std::optional<std::string> Name() const;
  std::optional<std::string> Description() const;
  std::optional<std::string> Value() const;
  std::string Role() const;
  std::vector<std::string> States() const;
  // The objects of its own among its children, in its order; a child that is only an element of
  // this object (a child id) is left out.
  std::vector<AccessibleObject> ChildObjects() const;

 private:
  explicit AccessibleObject(IAccessible* object);

  std::shared_ptr<IAccessible> m_object;
};
