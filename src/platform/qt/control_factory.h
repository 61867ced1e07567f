#pragma once
// Creates the widget of one dialog item, placed and styled as its template row says; an icon item
// shows the icon of the ICO bytes it is given.

#include <QWidget>
#include <memory>

#include "platform/backend.h"
#include "platform/core/dialog_template.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/window_handle.h"

class DialogWidget;

std::unique_ptr<HWND__> CreateControl(const DialogItem& item, backend::Bytes icon, QWidget* client,
                                      HWND dialog, DialogWidget& dialogWidget,
                                      const DialogUnits& units);

// Read-only edit boxes are drawn on the window's colour, as the desktop platform draws them.
void ShowReadOnly(QWidget* edit, bool readOnly);
