/*
 * Holds the platform's texts in one shared object, so setting them again changes what references
 * already handed out read.
 */
#include "platform/dialog_manager/prepared_texts.h"

namespace {

PlatformTexts g_texts;

}  // namespace

const PlatformTexts& PreparedTexts() {
  return g_texts;
}

void SetPreparedTexts(const PlatformTexts& texts) {
  g_texts = texts;
}
