#pragma once
// Creates the widget of one dialog item, placed and styled as its template row says.

#include <QWidget>
#include <memory>

#include "platform/dialog_template.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/window_handle.h"

class DialogWidget;

std::unique_ptr<HWND__> CreateControl(const DialogItem& item, QWidget* client, HWND dialog,
                                      DialogWidget& dialogWidget, const DialogUnits& units);

// Read-only edit boxes are drawn on the window's colour, as the desktop platform draws them.
void ShowReadOnly(QWidget* edit, bool readOnly);
