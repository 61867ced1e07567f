#include "platform/win32/accessible_texts.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/win32/utf16.h"
// After the system's own headers, which they need.
#include <oleacc.h>

// Windows offers two ways to give the system's controls texts of their own: dynamic annotation
// (IAccPropServices::SetHwndPropStr) and answering WM_GETOBJECT with an object of one's own. Wine's
// oleacc makes the annotation service but answers every call of it E_NOTIMPL, so texts given that
// way would go unread under Wine and unchecked by the tests there. The object answered here wraps
// the system's own (CreateStdAccessibleObject) and works on both; it reaches a screen reader in
// another process through COM's standard marshaling, on the apartment the backend opens on the
// window thread. The cost is on UI Automation's side: a control that answers with an object of
// its own is read through that object there, not through UI Automation's own for its class.

namespace {

// Defined here: the IIDs in mingw-w64's import libraries are pointers into the DLLs, not the
// identifiers themselves.
constexpr IID kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID kIidDispatch = {0x00020400, 0x0000, 0x0000, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID kIidEnumVariant = {0x00020404, 0x0000, 0x0000, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID kIidOleWindow = {0x00000114, 0x0000, 0x0000, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// None where the system's own text stands. previous: the control's procedure before this file's.
struct Texts {
  std::optional<std::wstring> name;
  std::optional<std::wstring> description;
  WNDPROC previous = nullptr;
};

std::map<HWND, Texts>& TextsByWindow() {
  static std::map<HWND, Texts> texts;
  return texts;
}

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The object's own text where one is given: asked for when a screen reader asks, so that an
// object a screen reader holds reads a description changed after it got it.
HRESULT GivenText(HWND window, std::optional<std::wstring> Texts::*text, BSTR* answer) {
  const auto found = TextsByWindow().find(window);
  if (found == TextsByWindow().end() || !(found->second.*text)) {
    return S_FALSE;
  }
  *answer = SysAllocString((found->second.*text)->c_str());
  return *answer ? S_OK : E_OUTOFMEMORY;
}

// The system's object for a control, with the control's own name and description.
class AccessibleWithTexts final : public IAccessible {
 public:
  // Takes over the reference to system.
  AccessibleWithTexts(HWND window, IAccessible* system) : m_window(window), m_system(system) {}
  AccessibleWithTexts(const AccessibleWithTexts&) = delete;
  AccessibleWithTexts& operator=(const AccessibleWithTexts&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == kIidUnknown || iid == kIidDispatch || iid == kIidAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // The children and the window are the system object's to give.
    if (iid == kIidEnumVariant || iid == kIidOleWindow) {
      return m_system->QueryInterface(iid, object);
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) {
      m_system->Release();
      delete this;
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return m_system->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return m_system->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return m_system->GetIDsOfNames(iid, names, count, locale, ids);
  }
  // A late-bound call reads the same texts as a bound one: it is dispatched to this object.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrongArgument) override {
    ITypeInfo* info = nullptr;
    const HRESULT found = m_system->GetTypeInfo(0, locale, &info);
    if (FAILED(found)) {
      return found;
    }
    const HRESULT invoked = DispInvoke(static_cast<IAccessible*>(this), info, member, flags,
                                       parameters, result, exception, wrongArgument);
    info->Release();
    return invoked;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    const HRESULT given = IsSelf(child) ? GivenText(m_window, &Texts::name, name) : S_FALSE;
    return given == S_FALSE ? m_system->get_accName(child, name) : given;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    const HRESULT given =
        IsSelf(child) ? GivenText(m_window, &Texts::description, description) : S_FALSE;
    return given == S_FALSE ? m_system->get_accDescription(child, description) : given;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return m_system->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return m_system->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return m_system->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return m_system->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return m_system->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return m_system->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return m_system->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return m_system->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return m_system->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return m_system->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return m_system->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return m_system->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override {
    return m_system->accSelect(how, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return m_system->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return m_system->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return m_system->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return m_system->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return m_system->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return m_system->put_accValue(child, value);
  }

 private:
  ~AccessibleWithTexts() = default;

  LONG m_references = 1;
  HWND m_window;
  IAccessible* m_system;
};

// What the control answers for its client object; 0 leaves the request to the system.
LRESULT ObjectWithTexts(HWND control, WPARAM wParam) {
  IAccessible* system = nullptr;
  if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, kIidAccessible,
                                       reinterpret_cast<void**>(&system)))) {
    return 0;
  }
  auto* object = new AccessibleWithTexts(control, system);
  // A failure is a negative HRESULT, which is no answer to give.
  const LRESULT answer = LresultFromObject(kIidAccessible, wParam, object);
  object->Release();
  return answer > 0 ? answer : 0;
}

// Every message a control gets passes here, so the control's own procedure is kept in this file's
// table rather than by SetWindowSubclass: that one keeps its chain in a window property, which
// under Wine is a round trip to the server, three for each message.
LRESULT CALLBACK AnswerWithTexts(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  // The object's id travels as a 32-bit value in the 64-bit parameter.
  if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
    if (const LRESULT answer = ObjectWithTexts(control, wParam)) {
      return answer;
    }
  }
  const auto found = TextsByWindow().find(control);
  if (found == TextsByWindow().end()) {
    return DefWindowProcW(control, message, wParam, lParam);
  }
  const WNDPROC previous = found->second.previous;
  if (message == WM_NCDESTROY) {
    TextsByWindow().erase(found);
  }
  return CallWindowProcW(previous, control, message, wParam, lParam);
}

// The control and, for a drop-down box, its text field, which takes the focus for it and is
// spoken for it.
std::vector<HWND> PartsOf(HWND control) {
  std::vector<HWND> parts = {control};
  wchar_t name[16] = {};
  GetClassNameW(control, name, 16);
  COMBOBOXINFO box = {};
  box.cbSize = sizeof(box);
  if (_wcsicmp(name, WC_COMBOBOXW) == 0 && GetComboBoxInfo(control, &box) && box.hwndItem) {
    parts.push_back(box.hwndItem);
  }
  return parts;
}

Texts& TextsOf(HWND window) {
  Texts& texts = TextsByWindow()[window];
  if (!texts.previous) {
    texts.previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswerWithTexts)));
  }
  return texts;
}

}  // namespace

void ApplyAccessibleTexts(HWND dialog, std::span<const AccessibleText> texts) {
  // Every control answers, with texts or without: a description given at run time then reaches a
  // screen reader that holds the control's object from before, as one does for the focus.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    for (HWND part : PartsOf(child)) {
      TextsOf(part);
    }
  }
  for (const AccessibleText& text : texts) {
    HWND control = GetDlgItem(dialog, text.id);
    if (!control) {
      continue;
    }
    for (HWND part : PartsOf(control)) {
      Texts& given = TextsOf(part);
      given.name = Widen(text.name);
      if (text.description) {
        given.description = Widen(text.description);
      }
    }
  }
}

void SetAccessibleDescription(HWND control, const std::string& description) {
  if (!control) {
    return;
  }
  for (HWND part : PartsOf(control)) {
    TextsOf(part).description = Widen(description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, part, OBJID_CLIENT, CHILDID_SELF);
  }
}
