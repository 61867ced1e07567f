/*
 * Gathers the resource tables into one module, built on the first call.
 */
#include "res/resources.h"

#include "res/about_dialog.h"
#include "res/icons.h"
#include "res/main_dialog.h"
#include "res/main_menu.h"
#include "res/strings.h"

const ResourceModule& KadenzoResources() {
  // The global application object calls this from its constructor, before main. The templates
  // copied here are constinit, so they are ready whatever the order of the files.
  static const DialogTemplate dialogs[] = {kAboutDialog, kMainDialog};
  static const MenuTemplate menus[] = {kMainMenu};
  static const DialogInitResource dialogInits[] = {kMainDialogInit};
  static const IconResource icons[] = {kMainIcon};
  static const ResourceModule module = {
      .dialogs = dialogs,
      .menus = menus,
      .strings = kStringTable,
      .dialogInits = dialogInits,
      .icons = icons,
      .helpText = kHelpText,
      .platformTexts = kPlatformTexts,
  };
  return module;
}
