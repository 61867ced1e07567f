/*
 * Passes icon loading, icon metrics and painting on to the backend, keeping loaded icons by
 * resource id.
 */
#include "platform/framework/icon.h"

#include <map>

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/core/resource_module.h"
#include "platform/framework/paint_dc.h"
#include "platform/framework/wnd.h"

HICON LoadIcon(UINT nIDResource) {
  static std::map<UINT, HICON> loaded;
  if (const auto found = loaded.find(nIDResource); found != loaded.end()) {
    return found->second;
  }
  const IconResource* resource = AfxFindIcon(nIDResource);
  HICON icon = resource ? backend::CreateIcon(resource->ico) : nullptr;
  // Only successes are kept, so a failed id is looked up again on the next call.
  if (icon) {
    loaded[nIDResource] = icon;
  }
  return icon;
}

int GetSystemMetrics(int nIndex) {
  return nIndex == SM_CXICON || nIndex == SM_CYICON ? backend::IconSize() : 0;
}

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon) {
  return backend::DrawIcon(hDC, x, y, hIcon);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hDC(backend::BeginPaint(pWnd ? pWnd->m_hWnd : nullptr)) {}

// Destroying m_hDC ends the painting through Deleter, which unique_ptr does not call for a null
// context.
CPaintDC::~CPaintDC() = default;

void CPaintDC::Deleter::operator()(HDC hDC) const {
  backend::EndPaint(hDC);
}
