#pragma once
// The program's text is UTF-8; the system's is UTF-16.

#include <string>

#include "platform/win32/system_headers.h"

std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);
