/*
 * Returns pointers to the resource headers' own strings; nothing is copied.
 */
#include "program_help_text.h"

#include "res/strings.h"

const char* ProgramHelpText() {
  return kHelpText;
}

const char* ProgramHelpCloseText() {
  return kPlatformTexts.closeHelp;
}
