#pragma once
// What an HICON and an HDC point to, and icons read from ICO files.

#include <QIcon>
#include <QPainter>
#include <cstdint>
#include <span>

struct HICON__ {
  QIcon icon;
};

struct HDC__ {
  QPainter painter;
  QWidget* widget = nullptr;
};

// The size the platform draws icons at.
inline constexpr int kIconSize = 32;
// The widgets::BoxIcon that a message box's icon label shows, as a property of the label.
inline constexpr char kBoxIconProperty[] = "kadenzoBoxIcon";

// Every image of the ICO file, so that each size has its own drawing; a null icon when none reads.
QIcon IconFromIco(std::span<const std::uint8_t> ico);
