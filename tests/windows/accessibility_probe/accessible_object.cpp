/*
 * Reads accessibility objects through oleacc and turns what COM returns into plain strings, lists
 * of names and further objects. A caller starts from a window with OfWindow and goes down with
 * ChildObjects; both pass the reference they obtained to the private constructor, and copies share
 * it until the last one releases it. Nothing read is kept, so each call asks the live object
 * again. A failed call ends as an empty object, an empty list, no text or "none", and no error
 * code reaches the caller.
 */
#include "accessible_object.h"

#include <utility>

#include "platform/win32/utf16.h"

namespace {

// Defined here: the one in mingw-w64's oleacc import library is a pointer into the DLL, not the
// identifier itself.
constexpr IID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The names that the interface's English role texts give.
constexpr std::pair<LONG, const char*> kRoleNames[] = {
    {ROLE_SYSTEM_CLIENT, "client"},
    {ROLE_SYSTEM_WINDOW, "window"},
    {ROLE_SYSTEM_STATICTEXT, "text"},
    {ROLE_SYSTEM_TEXT, "editable text"},
    {ROLE_SYSTEM_PUSHBUTTON, "push button"},
    {ROLE_SYSTEM_RADIOBUTTON, "radio button"},
    {ROLE_SYSTEM_CHECKBUTTON, "check box"},
    {ROLE_SYSTEM_COMBOBOX, "combo box"},
    {ROLE_SYSTEM_PROGRESSBAR, "progress bar"},
    {ROLE_SYSTEM_GROUPING, "grouping"},
    {ROLE_SYSTEM_GRAPHIC, "graphic"},
    {ROLE_SYSTEM_LIST, "list"},
    {ROLE_SYSTEM_DIALOG, "dialog"},
};

// States tests these in table order, so the order here is the order of the names it returns. A bit
// without an entry still shows up there, as a number.
constexpr std::pair<LONG, const char*> kStateNames[] = {
    {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_FOCUSED, "focused"},
    {STATE_SYSTEM_PRESSED, "pressed"},         {STATE_SYSTEM_CHECKED, "checked"},
    {STATE_SYSTEM_READONLY, "read only"},      {STATE_SYSTEM_DEFAULT, "default"},
    {STATE_SYSTEM_INVISIBLE, "invisible"},     {STATE_SYSTEM_OFFSCREEN, "offscreen"},
    {STATE_SYSTEM_FOCUSABLE, "focusable"},
};

// The child id that makes a property call speak of the object itself and not of one of its
// elements. A VT_I4 variant owns nothing, so callers need not clear it.
VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// What one of the object's text properties gives; none when it gives none (S_FALSE) or fails.
template <typename Getter>
std::optional<std::string> TextOf(IAccessible* object, Getter getter) {
  if (!object) {
    return std::nullopt;
  }
  BSTR text = nullptr;
  std::optional<std::string> narrow;
  // An empty BSTR that is not null gives an empty string, which stays distinct from no text. The
  // length comes from the BSTR itself, so a NUL inside the text does not cut it short.
  if ((object->*getter)(Self(), &text) == S_OK && text) {
    narrow = Narrow(std::wstring(text, SysStringLen(text)));
  }
  // Reached on every path past the null check above; SysFreeString accepts a null BSTR.
  SysFreeString(text);
  return narrow;
}

// The null test is needed: a shared_ptr built from a null pointer with a deleter still calls that
// deleter.
void Release(IAccessible* object) {
  if (object) {
    object->Release();
  }
}

}  // namespace

// Takes over the caller's reference without adding one, so the caller must not release it as well.
AccessibleObject::AccessibleObject(IAccessible* object) : m_object(object, &Release) {}

AccessibleObject AccessibleObject::OfWindow(HWND window, LONG objectId) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(objectId), kIidAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    object = nullptr;
  }
  return AccessibleObject(object);
}

HWND AccessibleObject::Window() const {
  HWND window = nullptr;
  return m_object && SUCCEEDED(WindowFromAccessibleObject(m_object.get(), &window)) ? window
                                                                                    : nullptr;
}

std::optional<std::string> AccessibleObject::Name() const {
  return TextOf(m_object.get(), &IAccessible::get_accName);
}

std::optional<std::string> AccessibleObject::Description() const {
  return TextOf(m_object.get(), &IAccessible::get_accDescription);
}

std::optional<std::string> AccessibleObject::Value() const {
  return TextOf(m_object.get(), &IAccessible::get_accValue);
}

std::string AccessibleObject::Role() const {
  VARIANT role;
  VariantInit(&role);
  // A role may also arrive as a string, which is reported as "none" too; clearing the variant
  // frees it.
  if (!m_object || m_object->get_accRole(Self(), &role) != S_OK || role.vt != VT_I4) {
    VariantClear(&role);
    return "none";
  }
  for (const auto& [number, name] : kRoleNames) {
    if (role.lVal == number) {
      return name;
    }
  }
  // A role outside the table keeps its number: 30 reads as "role 30".
  return "role " + std::to_string(role.lVal);
}

std::vector<std::string> AccessibleObject::States() const {
  VARIANT state;
  VariantInit(&state);
  std::vector<std::string> names;
  if (!m_object || m_object->get_accState(Self(), &state) != S_OK || state.vt != VT_I4) {
    VariantClear(&state);
    return names;
  }
  // Each named bit is taken out, and what remains is reported as one decimal number. For 0x900004
  // the names are "focused" and "focusable", and the 0x800000 left over gives "states 8388608".
  LONG left = state.lVal;
  for (const auto& [bit, name] : kStateNames) {
    if (left & bit) {
      names.push_back(name);
      left &= ~bit;
    }
  }
  if (left) {
    names.push_back("states " + std::to_string(left));
  }
  return names;
}

std::vector<AccessibleObject> AccessibleObject::ChildObjects() const {
  std::vector<AccessibleObject> objects;
  LONG count = 0;
  if (!m_object || FAILED(m_object->get_accChildCount(&count)) || count <= 0) {
    return objects;
  }
  // Value-initialised, so every variant starts as VT_EMPTY. Fewer than count may be filled, hence
  // the loop up to got.
  std::vector<VARIANT> children(static_cast<std::size_t>(count));
  LONG got = 0;
  if (FAILED(AccessibleChildren(m_object.get(), 0, count, children.data(), &got))) {
    return objects;
  }
  for (LONG i = 0; i < got; ++i) {
    VARIANT& child = children[static_cast<std::size_t>(i)];
    IAccessible* object = nullptr;
    // QueryInterface adds a reference of its own, which the new AccessibleObject owns; the
    // VariantClear below gives back only the one the variant held. A child given as an id leaves
    // object null and is skipped.
    if (child.vt == VT_DISPATCH && child.pdispVal &&
        FAILED(child.pdispVal->QueryInterface(kIidAccessible, reinterpret_cast<void**>(&object)))) {
      object = nullptr;
    }
    if (object) {
      objects.push_back(AccessibleObject(object));
    }
    VariantClear(&child);
  }
  return objects;
}
