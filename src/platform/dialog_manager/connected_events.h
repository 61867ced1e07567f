#pragma once
// The framework's events, as the dialog manager reaches them: set once by backend::Connect.

#include "platform/backend.h"

// nullptr until the framework has connected.
backend::Events* ConnectedEvents();
void SetConnectedEvents(backend::Events* events);
