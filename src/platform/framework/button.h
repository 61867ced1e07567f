#pragma once
// A push button, radio button or group box of a dialog.

#include "platform/framework/wnd.h"

class CButton : public CWnd {};
