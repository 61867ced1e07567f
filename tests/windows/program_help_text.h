#pragma once
// The program's help text and its close button's, for tests that include the system's headers,
// which cannot stand beside the program's own resource headers.

const char* ProgramHelpText();
const char* ProgramHelpCloseText();
