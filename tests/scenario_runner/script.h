#pragma once
// A scenario script read into its commands: one command per line, words separated by blanks,
// strings in double quotes with \" \\ \r and \n escapes, # to the end of a line a comment.
//
// "repeat N" ... "end" runs its lines N times. A table runs its lines once per row, each word
// "$NAME" standing for that row's value in the column NAME:
//
//   table typed leave
//   row "3/x" Tab
//   row "OFF" Return
//   each
//     fill 1024 $typed
//     key $leave
//   end

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptLine {
  int number;
  std::vector<std::string> words;  // the command first; strings without their quotes
  std::vector<int> rows;           // the lines of the table rows it runs for, outermost first
};

struct Script {
  std::vector<ScriptLine> lines;
  std::vector<std::string> errors;  // "LINE: what is wrong"
};

// Splits and checks each line against the commands the runner knows.
Script ParseScript(std::string_view text);
