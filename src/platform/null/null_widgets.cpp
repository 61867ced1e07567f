/*
 * Stands in for a real widget set in memory, so that tests can drive dialogs without a screen.
 * Windows and controls are plain Widget records whose fields the calls set and read back. Events
 * are queued steps: WaitForEvents runs one per call and returns false when none is left. The
 * null_widgets functions are the test's side, queueing steps, pressing menu keys and reading what
 * was shown or reported. The state lives in globals that carry over from one test to the next, so
 * a test should compare with what it found at its start.
 */
#include "platform/null/null_widgets.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace {

using widgets::Widget;

std::deque<std::function<void()>> g_posted;
// What the dialog manager asked to run soon comes before what the user does next.
std::deque<std::function<void()>> g_soon;
// Owns the windows in the order of their creation, which ShownWindow relies on.
std::vector<std::unique_ptr<Widget>> g_windows;
// Does not own the widget; Hide, SetShown and Destroy clear it when the widget is hidden or goes
// away.
Widget* g_focus = nullptr;
std::vector<widgets::MenuItem> g_menu;
bool g_menuOpen = false;
// The popup opened last, or -1 when none was opened since the last take.
int g_openedMenuBarPopup = -1;
std::vector<std::string> g_failures;

Widget* NewWindow(Widget* owner, std::string text) {
  auto window = std::make_unique<Widget>();
  window->isWindow = true;
  window->parent = owner;
  window->text = std::move(text);
  window->shown = false;
  // The pointer stays valid when the vector grows, since only the unique_ptr moves and not the
  // Widget.
  return g_windows.emplace_back(std::move(window)).get();
}

// Looks one level deep, which covers the controls of a window because CreateControl makes the
// window their parent.
bool Holds(const Widget* window, const Widget* widget) {
  return widget && (widget == window || widget->parent == window);
}

// A negative popup means the menu given to ShowMenu, any other the menu bar's popup at that index.
// With two popups, 1 gives the second and 2 gives nullptr.
const std::vector<widgets::MenuItem>* EntriesOf(const Widget* window, int popup) {
  if (popup < 0) {
    return &g_menu;
  }
  const auto index = static_cast<std::size_t>(popup);
  return index < window->menuBar.size() ? &window->menuBar[index] : nullptr;
}

// A negative index stands for the first enabled entry that has a text. In a menu of an empty text,
// a disabled entry and an enabled "About", -1 gives "About". An index past the end gives nullptr.
const widgets::MenuItem* EntryAt(const std::vector<widgets::MenuItem>* entries, int index) {
  if (!entries) {
    return nullptr;
  }
  if (index < 0) {
    const auto highlighted = std::find_if(entries->begin(), entries->end(), [](const auto& entry) {
      return entry.enabled && !entry.text.empty();
    });
    return highlighted == entries->end() ? nullptr : &*highlighted;
  }
  const auto at = static_cast<std::size_t>(index);
  return at < entries->size() ? &(*entries)[at] : nullptr;
}

// The shown menu's closing is reported, chosen or not.
void CloseShownMenu(Widget* window) {
  // The flag falls before the report, so a menu that is closed twice is reported once, even if the
  // callback closes it again.
  if (std::exchange(g_menuOpen, false)) {
    dialog_manager::MenuClosed(window);
  }
}

// Removes the owned widget from owners, which hold it.
void Release(std::vector<std::unique_ptr<Widget>>& owners, const Widget* widget) {
  // Erasing destroys the widget, so the caller's pointer is dead afterwards.
  std::erase_if(owners, [widget](const auto& owned) { return owned.get() == widget; });
}

}  // namespace

namespace null_widgets {

void Post(std::function<void()> step) {
  g_posted.push_back(std::move(step));
}

const std::vector<widgets::MenuItem>& ShownMenu() {
  return g_menu;
}

bool MenuIsOpen() {
  return g_menuOpen;
}

// The dialog manager decides what the key means; this carries the answer out as a widget set would
// and hands it back to the test.
widgets::MenuAnswer PressMenuKey(Widget* window, int popup, const widgets::KeyPress& key) {
  const widgets::MenuAnswer answer = dialog_manager::MenuKeyPressed(window, popup, key);
  switch (answer.step) {
    case widgets::MenuStep::kOpenPopup:
      // The old menu's closing is reported before the next popup opens.
      CloseShownMenu(window);
      widgets::OpenMenuBarPopup(window, answer.index);
      break;
    case widgets::MenuStep::kChoose:
      // An index without an entry chooses nothing and leaves the menu open. Otherwise the choice
      // is reported first and the closing second.
      if (const widgets::MenuItem* entry = EntryAt(EntriesOf(window, popup), answer.index)) {
        dialog_manager::MenuChosen(window, entry->id);
        CloseShownMenu(window);
      }
      break;
    case widgets::MenuStep::kClose:
    case widgets::MenuStep::kLeave:
      CloseShownMenu(window);
      break;
    case widgets::MenuStep::kNothing:
    case widgets::MenuStep::kWalk:
      break;
  }
  return answer;
}

const std::vector<std::string>& ReportedFailures() {
  return g_failures;
}

int TakeOpenedMenuBarPopup() {
  // Taking resets the value, so one opening is seen once.
  return std::exchange(g_openedMenuBarPopup, -1);
}

Widget* ShownWindow(widgets::WindowRole role) {
  // Searched from the newest window back, so of two shown windows with the same role the later one
  // is found.
  for (auto window = g_windows.rbegin(); window != g_windows.rend(); ++window) {
    if ((*window)->shown && (*window)->role == role) {
      return window->get();
    }
  }
  return nullptr;
}

// Finds the first control with exactly this text in order of creation, hidden ones included.
Widget* ControlWithText(const Widget* window, const std::string& text) {
  for (const auto& control : window->children) {
    if (control->text == text) {
      return control.get();
    }
  }
  return nullptr;
}

}  // namespace null_widgets

struct HICON__ {};
struct HDC__ {};

namespace widgets {

void Start(int& /*argc*/, char** /*argv*/) {}
void Finish() {}
void Prepare() {}

bool WaitForEvents() {
  // Chosen anew for each step: if a posted step calls RunSoon, that work runs before the next
  // posted step.
  std::deque<std::function<void()>>& queue = g_soon.empty() ? g_posted : g_soon;
  if (queue.empty()) {
    return false;
  }
  // Taken off the queue before it runs, because a step may queue more or wait for events itself;
  // left at the front, it would run again in the nested wait.
  const std::function<void()> step = std::move(queue.front());
  queue.pop_front();
  step();
  return true;
}

void RunSoon(std::function<void()> step) {
  g_soon.push_back(std::move(step));
}

// No clock runs here, so a wake-up moment never makes WaitForEvents return.
void WakeAt(std::optional<std::int64_t> /*nanoseconds*/) {}

Widget* CreateWindow(const std::string& title, WindowFrame frame, Widget* owner) {
  Widget* window = NewWindow(owner, title);
  window->role = frame.role;
  return window;
}

void SetClientSize(Widget* window, Size size) {
  window->client = size;
}

Size ClientSize(const Widget* window) {
  return window->client;
}

void ShowModal(Widget* window) {
  window->shown = true;
}

void ShowBeside(Widget* window) {
  window->shown = true;
}

void Hide(Widget* window) {
  window->shown = false;
  if (Holds(window, g_focus)) {
    g_focus = nullptr;
  }
}

void Minimise(Widget* window) {
  window->minimised = true;
}

void Restore(Widget* window) {
  window->minimised = false;
}

bool IsMinimised(const Widget* window) {
  return window->minimised;
}

void StartMove(Widget* /*window*/) {}
void SetWindowIcon(Widget* /*window*/, HICON__* /*icon*/) {}

FontMetrics DialogFontMetrics(const Widget* /*window*/) {
  return {null_widgets::kCharacterWidth, null_widgets::kLineHeight, null_widgets::kLineHeight};
}

int TextWidth(const Widget* /*window*/, const std::string& text) {
  // Counts bytes, not characters: "OK" is two character widths, and a letter of two bytes in UTF-8
  // also counts as two.
  return static_cast<int>(text.size()) * null_widgets::kCharacterWidth;
}

Size FrameAround(const Widget* /*window*/, Kind kind) {
  // A frame as thick as a character on each side; a combo box's arrow is two characters more.
  const int sides = 2 * null_widgets::kCharacterWidth;
  // If a character were 6 wide, a combo box would get 24 more in width and the other kinds 12.
  return kind == Kind::kComboBox ? Size{2 * sides, null_widgets::kLineHeight / 2}
                                 : Size{sides, null_widgets::kLineHeight / 2};
}

Widget* CreateControl(Widget* window, Kind kind, const std::string& text, Rect place) {
  auto control = std::make_unique<Widget>();
  control->kind = kind;
  control->parent = window;
  control->text = text;
  control->place = place;
  return window->children.emplace_back(std::move(control)).get();
}

Widget* CreateIconControl(Widget* window, std::span<const std::uint8_t> /*ico*/, Rect place) {
  return CreateControl(window, Kind::kIcon, std::string(), place);
}

Widget* CreateBoxIcon(Widget* window, BoxIcon icon, const std::string& name, Rect place) {
  Widget* control = CreateControl(window, Kind::kIcon, std::string(), place);
  control->boxIcon = icon;
  control->accessibleName = name;
  return control;
}

void Destroy(Widget* widget) {
  // Must come before the release, since Holds reads the focused widget's parent. A window takes
  // its controls with it; windows it owns stay in g_windows until they are destroyed themselves.
  if (Holds(widget, g_focus)) {
    g_focus = nullptr;
  }
  if (widget->isWindow) {
    Release(g_windows, widget);
  } else {
    Release(widget->parent->children, widget);
  }
}

std::string Text(const Widget* widget) {
  return widget->text;
}

void SetText(Widget* widget, const std::string& text) {
  widget->text = text;
}

void SetChecked(Widget* button, bool checked) {
  button->checked = checked;
}

bool IsChecked(const Widget* button) {
  return button->checked;
}

void SetDefaultLook(Widget* button, bool isDefault) {
  button->isDefault = isDefault;
}

void SetEnabled(Widget* widget, bool enabled) {
  widget->enabled = enabled;
}

bool IsEnabled(const Widget* widget) {
  return widget->enabled;
}

void SetShown(Widget* widget, bool shown) {
  widget->shown = shown;
  // Showing the widget again does not bring the focus back.
  if (!shown && Holds(widget, g_focus)) {
    g_focus = nullptr;
  }
}

bool IsShown(const Widget* widget) {
  return widget->shown;
}

void SetGeometry(Widget* widget, Rect place) {
  widget->place = place;
}

Rect Geometry(const Widget* widget) {
  // A window reports its client area from 0, 0; a control reports the place it was given.
  return widget->isWindow ? Rect{0, 0, widget->client.width, widget->client.height} : widget->place;
}

void SetTakesFocus(Widget* control, bool takesFocus) {
  control->takesFocus = takesFocus;
}

void Focus(Widget* control) {
  // Set without asking whether the control is enabled, shown or takes focus.
  g_focus = control;
}

Widget* FocusedWidget() {
  return g_focus;
}

void SetAccessibleText(Widget* control, const std::string& name, const std::string& description) {
  control->accessibleName = name;
  control->accessibleDescription = description;
}

void SetAccessibleDescription(Widget* control, const std::string& description) {
  control->accessibleDescription = description;
}

void SetReadOnly(Widget* edit, bool readOnly) {
  edit->readOnly = readOnly;
}

Selection SelectionOf(const Widget* edit) {
  return edit->selection;
}

void Select(Widget* edit, Selection selection) {
  edit->selection = selection;
}

void AddItem(Widget* combo, const std::string& text) {
  combo->items.push_back(text);
}

void SetCurrentItem(Widget* combo, int index) {
  combo->currentItem = index;
  // A negative index selects nothing and empties the text; any other must be below the number of
  // items.
  combo->text = index >= 0 ? combo->items[static_cast<std::size_t>(index)] : std::string();
}

void SetMeter(Widget* bar, int position, int /*minimum*/, int /*maximum*/) {
  // Keeps the position as passed, without fitting it to the range.
  bar->meter = position;
}

void CreateMenuBar(Widget* window, std::span<const MenuPopup> popups,
                   const WindowMenuButton* /*windowMenu*/) {
  for (const MenuPopup& popup : popups) {
    window->menuBar.emplace_back(popup.items.begin(), popup.items.end());
  }
}

void OpenMenuBarPopup(Widget* /*window*/, int popup) {
  g_openedMenuBarPopup = popup;
}

void CloseMenus(Widget* /*window*/) {
  // Only drops the flag: unlike CloseShownMenu it does not call MenuClosed, and ShownMenu still
  // returns the entries.
  g_menuOpen = false;
}

void ShowMenu(Widget* /*window*/, std::span<const MenuItem> items) {
  // Copied, because the span does not own the entries and tests read them later.
  g_menu.assign(items.begin(), items.end());
  g_menuOpen = true;
}

void ReportFailure(const std::string& text, const std::string& /*caption*/) {
  g_failures.push_back(text);
}

std::string HelpNote(const PlatformTexts& /*texts*/) {
  return {};
}

HICON__* CreateIcon(std::span<const std::uint8_t> /*ico*/) {
  return nullptr;
}

int IconSize() {
  return 0;
}

HDC__* BeginPaint(Widget* /*window*/) {
  return nullptr;
}

void EndPaint(HDC__* /*painting*/) {}
void FillBackground(HDC__* /*painting*/) {}

bool DrawIcon(HDC__* /*painting*/, int /*x*/, int /*y*/, HICON__* /*icon*/) {
  return false;
}

}  // namespace widgets
