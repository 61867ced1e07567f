#pragma once
// What a toolkit gives the portable dialog manager: widgets that draw themselves and report what
// the user did to them, in the toolkit's own terms. A widget set knows nothing of dialogs,
// messages, tab stops or default buttons: those are the dialog manager's. One widget set is
// linked into a program: Qt's, the browser's DOM, or the null one of the unit tests.
//
// A widget set owns its widgets and hands out plain pointers; a widget lives until Destroy is
// called on it or on the window that holds it, and a widget set reports nothing about a widget
// after that. Calls come from one thread, the one that runs WaitForEvents, and the widget set
// reports from inside WaitForEvents only: it runs no event loop of its own.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/core/platform_texts.h"

struct HICON__;
struct HDC__;

namespace widgets {

struct Widget;

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

enum class Kind {
  kPushButton,
  kRadioButton,
  kGroupBox,
  kLabel,
  kIcon,
  kEdit,
  kComboBox,
  kProgressBar,
  // A read-only text of several lines, broken where the dialog manager broke it.
  kText,
};

// What a top-level window is to the user and to screen readers.
enum class WindowRole {
  kDialog,
  // A message box: a dialog that screen readers announce with its text at once, with the
  // platform's sound for it where it has one.
  kAlert,
  // A window beside its owner that does not take the keyboard, as the help is: screen readers
  // hear it as a notification.
  kBeside,
};

// What a top-level window offers in its frame, what it is, and the names of the frame's buttons
// for a widget set that draws the frame itself.
struct WindowFrame {
  bool closeBox = false;
  bool minimiseBox = false;
  WindowRole role = WindowRole::kDialog;
  std::string closeBoxName;
  std::string minimiseBoxName;
};

// The keys the dialog manager acts on, in a dialog or in an open menu; every other key is the
// focused widget's alone.
enum class Key {
  kOther,
  kTab,
  kEnter,
  kEscape,
  kSpace,
  kLeft,
  kRight,
  kF1,
  kF4,
  kF10,
  kLetter,
  kUp,
  kDown,
  kHome,
  kEnd,
};

struct KeyPress {
  Key key = Key::kOther;
  char letter = 0;  // the upper-case letter or digit of a kLetter key
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// A menu's entry: a command with its text (an access key marked with &, a shortcut after a tab),
// or a separator when text is empty.
struct MenuItem {
  unsigned id = 0;
  std::string text;
  bool enabled = true;
};

struct MenuPopup {
  std::string text;
  std::span<const MenuItem> items;
  // The upper-case letter or digit that opens it from the menu bar's menu mode; 0 for none. A
  // toolkit that runs that mode itself finds it marked in the text.
  char accessKey = 0;
};

// What a widget set does with a key pressed in an open menu, as the dialog manager answers it.
enum class MenuStep {
  kNothing,    // the key is spent
  kWalk,       // the menu's own walk over its entries: Up, Down, Home and End
  kOpenPopup,  // the menu closes and the menu bar's popup of that number opens, as OpenMenuBarPopup
  kChoose,     // the entry of that number is chosen, separators counted; -1 for the highlighted
  kClose,      // the menu closes; a menu bar's popup leaves the bar in its menu mode
  kLeave,      // every menu closes and the menu mode ends, the keyboard back where it was
};

struct MenuAnswer {
  MenuStep step = MenuStep::kNothing;
  int index = -1;  // the popup of kOpenPopup, the entry of kChoose

  bool operator==(const MenuAnswer&) const = default;
};

// The button at the left end of a menu bar that opens the window menu, as screen readers name it.
struct WindowMenuButton {
  std::string name;
  std::string description;
};

enum class BoxIcon { kNone, kError, kExclamation };

// The application.
void Start(int& argc, char** argv);
void Finish();
void Prepare();
// Waits until something happens and reports it; false when nothing ever can (the null set).
bool WaitForEvents();
// Runs step from WaitForEvents once the events waiting now are reported.
void RunSoon(std::function<void()> step);
// Calls WakeUp at that moment of the steady clock, replacing any earlier request.
void WakeAt(std::optional<std::int64_t> nanoseconds);

// Top-level windows: a dialog's frame, placed by the widget set when shown; owner may be nullptr.
Widget* CreateWindow(const std::string& title, WindowFrame frame, Widget* owner);
// The area of a window where its controls go, client pixels from the top-left of that area.
void SetClientSize(Widget* window, Size size);
Size ClientSize(const Widget* window);
// Shows a window above the rest, centred on its owner or its screen, taking the keyboard; while
// it is shown modal, the other windows take no input.
void ShowModal(Widget* window);
// Shows a window of the role kBeside over the others but not modal and without the keyboard,
// beside its owner where the screen has room (PlaceHelp), else where it covers the least of it.
void ShowBeside(Widget* window);
// Hides a window and gives the keyboard back to its owner.
void Hide(Widget* window);
void Minimise(Widget* window);
void Restore(Widget* window);
bool IsMinimised(const Widget* window);
// Hands the window to the window manager to be moved with the pointer or the keys.
void StartMove(Widget* window);
void SetWindowIcon(Widget* window, HICON__* icon);

// The average width of the Latin letters and the height of a line in the window's dialog font,
// and how far apart a text of several lines (kText) draws its lines.
struct FontMetrics {
  int averageLetterWidth = 0;
  int lineHeight = 0;
  int lineSpacing = 0;
};
FontMetrics DialogFontMetrics(const Widget* window);
// The width a single line of text takes in the window's dialog font.
int TextWidth(const Widget* window, const std::string& text);
// What a control of that kind adds around its text in the style it is drawn in: its frame,
// padding and, for a combo box, the arrow.
Size FrameAround(const Widget* window, Kind kind);

// Controls of a window, placed in client pixels. An icon control shows the icon of the ICO bytes.
Widget* CreateControl(Widget* window, Kind kind, const std::string& text, Rect place);
Widget* CreateIconControl(Widget* window, std::span<const std::uint8_t> ico, Rect place);
// The platform's own icon of a message box, IconSize() square at place's top-left, with the name
// screen readers call it by where the platform names such an icon.
Widget* CreateBoxIcon(Widget* window, BoxIcon icon, const std::string& name, Rect place);
// Removes a widget from the screen for good: a window with every control in it.
void Destroy(Widget* widget);

std::string Text(const Widget* widget);
void SetText(Widget* widget, const std::string& text);
void SetChecked(Widget* button, bool checked);
bool IsChecked(const Widget* button);
// A push button drawn as the one Enter presses.
void SetDefaultLook(Widget* button, bool isDefault);
void SetEnabled(Widget* widget, bool enabled);
bool IsEnabled(const Widget* widget);
void SetShown(Widget* widget, bool shown);
bool IsShown(const Widget* widget);
void SetGeometry(Widget* widget, Rect place);
Rect Geometry(const Widget* widget);
// Whether a control takes the focus by the pointer at all; none takes it by Tab on its own.
void SetTakesFocus(Widget* control, bool takesFocus);
void Focus(Widget* control);
// The widget of the program that has the keyboard focus: a control, a control's inner widgets
// counting as the control, or a window that holds the focus itself; nullptr for none.
Widget* FocusedWidget();
// The screen reader's name and description of a control; description may be empty.
void SetAccessibleText(Widget* control, const std::string& name, const std::string& description);
// A change of a control's description, which a screen reader speaks when the control has the
// focus.
void SetAccessibleDescription(Widget* control, const std::string& description);

// Edit boxes and combo box fields.
void SetReadOnly(Widget* edit, bool readOnly);
// Start and end of the selection in UTF-16 units; both at the caret when nothing is selected.
struct Selection {
  int start = 0;
  int end = 0;
};
Selection SelectionOf(const Widget* edit);
void Select(Widget* edit, Selection selection);

// Combo boxes: the list's items and the one the box shows (-1 for none).
void AddItem(Widget* combo, const std::string& text);
void SetCurrentItem(Widget* combo, int index);

// Progress bars: the meter's position within its range, already clamped into it.
void SetMeter(Widget* bar, int position, int minimum, int maximum);

// Menus. A window's menu bar, with the window-menu button at its left end when given; a popup
// menu of a window at its window-menu button, or its top-left corner, until MenuClosed.
void CreateMenuBar(Widget* window, std::span<const MenuPopup> popups,
                   const WindowMenuButton* windowMenu);
void OpenMenuBarPopup(Widget* window, int popup);
void CloseMenus(Widget* window);
void ShowMenu(Widget* window, std::span<const MenuItem> items);

// A failure that ends the program, where the widget set tells such things.
void ReportFailure(const std::string& text, const std::string& caption);
// What a user of the widget set's platform must know beyond the program's help, told after it,
// from the platform's texts; empty when there is nothing.
std::string HelpNote(const PlatformTexts& texts);
// Icons and painting.
HICON__* CreateIcon(std::span<const std::uint8_t> ico);
int IconSize();
HDC__* BeginPaint(Widget* window);
void EndPaint(HDC__* painting);
void FillBackground(HDC__* painting);
bool DrawIcon(HDC__* painting, int x, int y, HICON__* icon);

}  // namespace widgets

// What the user did, as the widget set reports it: the dialog manager defines these and the widget
// set calls them, from inside WaitForEvents only, and only for what the user did (what the
// dialog manager asks of a widget is not reported back). The window is the top-level widget the
// event happened in.
namespace dialog_manager {

// A push button or radio button was clicked, by the pointer or by the toolkit's own keys.
void Clicked(widgets::Widget* control);
// The user changed the text of an edit box or of a combo box's field.
void TextEdited(widgets::Widget* control);
// The user chose an item from a combo box's list.
void ItemChosen(widgets::Widget* control, int index);
// A key pressed in a window, before its focused widget sees it: true when the dialog manager took
// it and the widget must not.
bool KeyPressed(widgets::Widget* window, const widgets::KeyPress& key);
// A key pressed in an open menu of a window: popup is the number of the menu bar's popup, or -1
// for the menu that ShowMenu showed. The widget set does with the key what the answer says, and
// nothing else.
widgets::MenuAnswer MenuKeyPressed(widgets::Widget* window, int popup,
                                   const widgets::KeyPress& key);
// The user chose a command of the window's menu bar or of the menu ShowMenu showed.
void MenuChosen(widgets::Widget* window, unsigned id);
// A menu shown by ShowMenu closed, chosen or not.
void MenuClosed(widgets::Widget* window);
// The menu bar's window-menu button was pressed.
void WindowMenuAsked(widgets::Widget* window);
// The window's close box, or the window manager, asks the window to close.
void CloseAsked(widgets::Widget* window);
// The window must be drawn now; the painting lasts for the call.
void PaintAsked(widgets::Widget* window);
// The moment given to WakeAt has come.
void WakeUp();

}  // namespace dialog_manager
