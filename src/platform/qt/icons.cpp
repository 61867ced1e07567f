/*
 * Decodes the images one after another from a buffer in memory, stopping at the first that fails
 * or when no next one remains.
 */
#include "platform/qt/icons.h"

#include <QBuffer>
#include <QImageReader>

QIcon IconFromIco(std::span<const std::uint8_t> ico) {
  QByteArray bytes(reinterpret_cast<const char*>(ico.data()), static_cast<qsizetype>(ico.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "ico");
  QIcon icon;
  for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
    icon.addPixmap(QPixmap::fromImage(image));
    if (!reader.jumpToNextImage()) {
      break;
    }
  }
  return icon;
}
