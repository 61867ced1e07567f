#pragma once
// The new description of the focused control, spoken. A screen reader speaks such a change of
// the control it is on, but the AT-SPI bridge of Qt 6.4 sends the control itself where the event
// carries the new text, and Orca, finding no text there, says nothing. So the change is also
// shown as a notification in the control's window, which Orca speaks as soon as it shows.

class QWidget;

void SpeakChangedDescription(QWidget* control);
