#pragma once
// The framework's events, as the backend reaches them: set once by backend::Connect.

#include "platform/backend.h"

// nullptr until the framework has connected.
backend::Events* ConnectedEvents();
