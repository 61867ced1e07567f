#pragma once
// A progress bar of a dialog, range 0 to 100. It remembers a position outside that range and
// shows it at the nearer end.

#include "platform/framework/wnd.h"

class CProgressCtrl : public CWnd {};
