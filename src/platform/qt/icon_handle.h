#pragma once
// What an HICON and an HDC point to.

#include <QIcon>
#include <QPainter>

struct HICON__ {
  QIcon icon;
};

struct HDC__ {
  QPainter painter;
};
