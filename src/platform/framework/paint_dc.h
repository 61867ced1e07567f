#pragma once
// Painting a window while it handles WM_PAINT: the device context lives as long as this object.

#include <memory>

#include "platform/core/types.h"

class CWnd;

struct RECT {
  int left;
  int top;
  int right;
  int bottom;
};

class CPaintDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC.get(); }

 private:
  struct Deleter {
    void operator()(HDC hDC) const;
  };
  std::unique_ptr<HDC__, Deleter> m_hDC;
};
