/*
 * Backs the icon and paint calls with Qt objects: an HICON wraps a QIcon, an HDC a QPainter.
 * LoadIcon decodes a resource and keeps it, DrawIcon paints it through an HDC, and CPaintDC
 * supplies an HDC whose painter is open on a window's widget.
 */
#include "platform/qt/icon_handle.h"

#include <QBuffer>
#include <QImageReader>
#include <map>
#include <memory>

#include "platform/icon.h"
#include "platform/messages.h"
#include "platform/paint_dc.h"
#include "platform/qt/window_handle.h"
#include "platform/resource_module.h"
#include "platform/wnd.h"

namespace {

constexpr int kIconSize = 32;

// Every image of the ICO file, so each size has its own drawing.
QIcon ReadIco(const IconResource& resource) {
  QByteArray bytes(reinterpret_cast<const char*>(resource.ico.data()),
                   static_cast<qsizetype>(resource.ico.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "ico");
  QIcon icon;
  // A failed read gives a null image and ends the loop; images read before it stay in the icon.
  for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
    icon.addPixmap(QPixmap::fromImage(image));
    if (!reader.jumpToNextImage()) {
      break;
    }
  }
  return icon;
}

}  // namespace

HICON LoadIcon(UINT nIDResource) {
  // The map owns the handles for the program's life, so callers must not delete them, and asking
  // for the same id again returns the same pointer.
  static std::map<UINT, std::unique_ptr<HICON__>> loaded;
  if (const auto found = loaded.find(nIDResource); found != loaded.end()) {
    return found->second.get();
  }
  const IconResource* resource = AfxFindIcon(nIDResource);
  if (!resource) {
    return nullptr;
  }
  QIcon icon = ReadIco(*resource);
  // A failed load is not stored, so the next call tries again.
  if (icon.isNull()) {
    return nullptr;
  }
  return (loaded[nIDResource] = std::make_unique<HICON__>(HICON__{icon})).get();
}

int GetSystemMetrics(int nIndex) {
  return nIndex == SM_CXICON || nIndex == SM_CYICON ? kIconSize : 0;
}

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon) {
  if (!hDC || !hIcon) {
    return FALSE;
  }
  hDC->painter.drawPixmap(x, y, hIcon->icon.pixmap(kIconSize, kIconSize));
  return TRUE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hDC(new HDC__) {
  // Without a window the HDC still exists, but its painter is not active.
  if (pWnd && pWnd->m_hWnd) {
    m_hDC->painter.begin(pWnd->m_hWnd->Widget());
  }
}

CPaintDC::~CPaintDC() = default;

void CPaintDC::Deleter::operator()(HDC hDC) const {
  // Destroying the HDC__ destroys its painter, which ends the painting on the widget.
  delete hDC;
}
