/*
 * Cuts at the first CR, LF or NUL; the explicit length 3 keeps the NUL in the searched set.
 */
#include "platform/dialog_manager/single_line_text.h"

std::string SingleLineText(std::string_view text) {
  return std::string(text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3))));
}
