/*
 * Answers lookups by id from the one module that AfxSetResourceModule registers, which has to
 * happen first: Module aborts without it. Dialog templates and menus fetched through FindRequired
 * also abort on an unknown id, while the other lookups report a missing entry to the caller.
 * Results point into the module's own data.
 */
#include "platform/core/resource_module.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/utf8.h"

namespace {

// Only the address is kept, so the module must outlive every lookup and every result still in use.
const ResourceModule* g_pModule = nullptr;

const ResourceModule& Module() {
  if (!g_pModule) {
    std::fprintf(stderr, "No resources were handed to the platform.\n");
    std::abort();
  }
  return *g_pModule;
}

// Searches in order, so the first of two equal ids wins. It needs a member called id, which is why
// AfxFindDialogInit, matching on dialogId, has its own search.
template <class Resource>
const Resource* FindById(std::span<const Resource> resources, UINT id) {
  const auto found = std::find_if(resources.begin(), resources.end(),
                                  [id](const Resource& resource) { return resource.id == id; });
  return found == resources.end() ? nullptr : &*found;
}

template <class Resource>
const Resource& FindRequired(std::span<const Resource> resources, UINT id, const char* kind) {
  if (const Resource* resource = FindById(resources, id)) {
    return *resource;
  }
  std::fprintf(stderr, "The program names %s %u, which its resources do not hold.\n", kind, id);
  std::abort();
}

}  // namespace

void AfxSetResourceModule(const ResourceModule& module) {
  g_pModule = &module;
}

const DialogTemplate& AfxFindDialogTemplate(UINT id) {
  return FindRequired(Module().dialogs, id, "dialog template");
}

const DialogTemplate* AfxLookUpDialogTemplate(UINT id) {
  return FindById(Module().dialogs, id);
}

const MenuTemplate& AfxFindMenuTemplate(UINT id) {
  return FindRequired(Module().menus, id, "menu");
}

const DialogInitResource* AfxFindDialogInit(UINT dialogId) {
  const auto& inits = Module().dialogInits;
  const auto found = std::find_if(inits.begin(), inits.end(), [dialogId](const auto& init) {
    return init.dialogId == dialogId;
  });
  return found == inits.end() ? nullptr : &*found;
}

const PlatformTexts& AfxPlatformTexts() {
  return Module().platformTexts;
}

const char* AfxHelpText() {
  return Module().helpText;
}

const IconResource* AfxFindIcon(UINT id) {
  return FindById(Module().icons, id);
}

int LoadString(UINT uID, char* lpBuffer, int cchBufferMax) {
  // Not even the terminating zero would fit, so the buffer is left untouched.
  if (cchBufferMax <= 0) {
    return 0;
  }
  const StringResource* resource = FindById(Module().strings, uID);
  std::size_t length = resource ? std::strlen(resource->text) : 0;
  if (length >= static_cast<std::size_t>(cchBufferMax)) {
    // Cut before a character that would not fit whole.
    length = static_cast<std::size_t>(cchBufferMax) - 1;
    // Looks at the first byte to be dropped: a continuation byte means that a character is split.
    // With 回目 and a buffer of 6, length goes from 5 back to 3, which keeps 回 whole.
    while (length > 0 && IsContinuationByte(resource->text[length])) {
      --length;
    }
  }
  // An unknown id leaves length at 0, so the null resource is not read and the buffer becomes an
  // empty string.
  if (length > 0) {
    std::memcpy(lpBuffer, resource->text, length);
  }
  lpBuffer[length] = '\0';
  return static_cast<int>(length);
}
