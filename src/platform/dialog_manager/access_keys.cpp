/*
 * Scans a control's text for & marks, either to find its access key or to strip them. The first
 * mark that is not doubled decides, even when no letter or digit follows it.
 */
#include "platform/dialog_manager/access_keys.h"

#include <cctype>

std::optional<char> AccessKeyOf(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') {
      continue;
    }
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    // std::isalnum is undefined for negative values, which a plain char may hold.
    const auto letter = static_cast<unsigned char>(text[i + 1]);
    return std::isalnum(letter) ? std::optional<char>(static_cast<char>(std::toupper(letter)))
                                : std::nullopt;
  }
  return std::nullopt;
}

std::string WithoutAccessMarks(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The character after a mark is copied unseen, so "&&" gives one ampersand; an & at the very
    // end stays.
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
    }
    plain += text[i];
  }
  return plain;
}
