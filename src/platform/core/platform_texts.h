#pragma once
// The texts the platform shows of its own, in the program's language, as the program's resources
// give them: the window menu's entries and the button that opens it, the names of the title bar's
// buttons, the help's title, close button and note on a browser's keys, a message box's button,
// and what it says when a window cannot be made.
// A backend whose system draws them in the system's language leaves them unused; the help's title
// is the framework's, on every backend.

struct PlatformTexts {
  const char* restore = "";
  const char* move = "";
  const char* minimise = "";
  // With the shortcut after a tab, as a menu shows it.
  const char* close = "";
  // The title bar's buttons as screen readers name them, where the platform draws the frame.
  const char* minimiseBoxName = "";
  const char* closeBoxName = "";
  const char* windowMenuName = "";
  const char* windowMenuDescription = "";
  const char* closeHelp = "";
  // What follows the program's name in the help's title.
  const char* helpTitleSuffix = "";
  const char* ok = "";
  // What screen readers call a message box's icon, where the platform names it.
  const char* errorIconName = "";
  const char* exclamationIconName = "";
  // Told after the help in a browser, where the window manager or the browser may keep some keys
  // for itself before the page sees them.
  const char* browserKeys = "";
  // Said when a window cannot be made, with what the system tells of why where it tells.
  const char* windowNotCreated = "";
};
