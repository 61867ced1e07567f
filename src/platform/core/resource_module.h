#pragma once
// The program's resources, which the platform looks up by id: dialog templates, menus, strings and
// the dialogs' initialisation lists. The program hands them over once, before its window opens.

#include <cstdint>
#include <span>

#include "platform/core/dialog_template.h"
#include "platform/core/menu_template.h"
#include "platform/core/platform_texts.h"
#include "platform/core/types.h"

struct StringResource {
  UINT id;
  const char* text;  // UTF-8
};

// A dialog's initialisation list: records of a 16-bit control id, a 16-bit request, a 32-bit
// data length and that many bytes, all little-endian, ended by a 16-bit zero.
struct DialogInitResource {
  UINT dialogId;
  std::span<const std::uint8_t> records;
};

// An icon group as an ICO file holds it: its images of every size.
struct IconResource {
  UINT id;
  std::span<const std::uint8_t> ico;
};

struct ResourceModule {
  std::span<const DialogTemplate> dialogs = {};
  std::span<const MenuTemplate> menus = {};
  std::span<const StringResource> strings = {};
  std::span<const DialogInitResource> dialogInits = {};
  std::span<const IconResource> icons = {};
  // The program's help, as the help command shows it: UTF-8, paragraphs apart by blank lines.
  const char* helpText = nullptr;
  PlatformTexts platformTexts = {};
};

void AfxSetResourceModule(const ResourceModule& module);

// A template that names a resource missing here is a fault of the program: these stop it with a
// message that names the id rather than go on without the resource.
const DialogTemplate& AfxFindDialogTemplate(UINT id);
const MenuTemplate& AfxFindMenuTemplate(UINT id);
// nullptr when the dialog has no initialisation list.
const DialogInitResource* AfxFindDialogInit(UINT dialogId);

// The program's help text; nullptr when it has none.
const char* AfxHelpText();

const PlatformTexts& AfxPlatformTexts();
// The dialog template id; nullptr when the resources do not hold it.
const DialogTemplate* AfxLookUpDialogTemplate(UINT id);

// nullptr when there is no such icon.
const IconResource* AfxFindIcon(UINT id);

// Copies string id into buffer, cut at a character boundary to fit with its terminating zero;
// returns its length in bytes, 0 when there is no such string.
int LoadString(UINT uID, char* lpBuffer, int cchBufferMax);
