/*
 * Passes on references to the template objects that the resource headers define, without copying
 * them.
 */
#include "program_templates.h"

#include "res/about_dialog.h"
#include "res/main_dialog.h"
#include "res/main_menu.h"

const DialogTemplate& MainDialogTemplate() {
  return kMainDialog;
}

const DialogTemplate& AboutDialogTemplate() {
  return kAboutDialog;
}

const MenuTemplate& MainMenuTemplate() {
  return kMainMenu;
}
