#pragma once
// A push button, radio button or group box of a dialog.

#include "platform/wnd.h"

class CButton : public CWnd {};
