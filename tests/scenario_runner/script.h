#pragma once
// A scenario script read into its commands: one command per line, words separated by blanks,
// strings in double quotes with \" and \\ escapes, # to the end of a line a comment.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptLine {
  int number;
  std::vector<std::string> words;  // the command first; strings without their quotes
};

struct Script {
  std::vector<ScriptLine> lines;
  std::vector<std::string> errors;  // "LINE: what is wrong"
};

// Splits and checks each line against the commands the runner knows.
Script ParseScript(std::string_view text);
