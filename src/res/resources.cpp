#include "res/resources.h"

#include "res/main_dialog.h"
#include "res/main_menu.h"

const ResourceModule& KadenzoResources() {
  static const DialogTemplate dialogs[] = {kMainDialog};
  static const MenuTemplate menus[] = {kMainMenu};
  static const DialogInitResource dialogInits[] = {kMainDialogInit};
  static const ResourceModule module = {dialogs, menus, {}, dialogInits};
  return module;
}
