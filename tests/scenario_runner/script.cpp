/*
 * Reads a script's text into a flat list of commands with all repeats and tables already unrolled,
 * so that whoever runs it just walks the list. Each text line is split into words, checked for its
 * word count and handed to the unroller, which appends plain commands to the result and keeps a
 * stack of the blocks still open. When a block closes, the lines added since it opened are copied
 * or rewritten in place. Errors are collected with their line numbers and reading goes on, so one
 * pass can report several.
 */
#include "script.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace {

// How many words each command takes after its name; expectations are checked by their kind.
const std::map<std::string, std::size_t, std::less<>> kArity = {
    {"start", 1},       {"wait", 1},       {"at", 1},         {"jump", 1},   {"click", 1},
    {"key", 1},         {"type", 1},       {"fill", 2},       {"select", 2}, {"menu", 1},
    {"syscommand", 1},  {"close", 0},      {"screenshot", 1}, {"repeat", 1}, {"end", 0},
    {"mark-memory", 0}, {"invariants", 0}, {"wheel", 2},      {"each", 0},   {"paste", 1},
};

// Commands that take any number of words, one at least: a table's column names, a row's values.
constexpr std::string_view kListCommands[] = {"table", "row"};

// Counts the words after the kind, not after "expect": "expect text 1001 OFF" has the 2 that
// "text" asks for.
const std::map<std::string, std::size_t, std::less<>> kExpectArity = {
    {"text", 2},     {"lamps", 1},         {"meter", 1},    {"enabled", 2},  {"visible", 2},
    {"readonly", 2}, {"focus", 1},         {"selected", 1}, {"combo", 2},    {"timer", 2},
    {"message", 3},  {"no-message", 0},    {"about", 1},    {"help", 0},     {"no-help", 0},
    {"window", 1},   {"memory-growth", 1}, {"popup", 1},    {"no-popup", 0},
};

// What an escape in a string stands for; nothing for an escape the language does not know. A line
// break cannot stand for itself inside a line, and a pasted text may hold one.
std::optional<char> Unescaped(char c) {
  switch (c) {
    case '"':
    case '\\':
      return c;
    case 'r':
      return '\r';
    case 'n':
      return '\n';
    default:
      return std::nullopt;
  }
}

// Splits one line into words; nothing when a string is left open or an escape is unknown.
std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
  // Stays empty for a blank or comment-only line, which is a valid result and differs from the
  // nullopt of a line that does not read.
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const char c = line[at];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++at;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string word;
      // Starts past the opening quote. Inside the string a # or a blank is ordinary text; just a
      // quote or a backslash is special.
      for (++at;; ++at) {
        if (at >= line.size()) {
          return std::nullopt;
        }
        if (line[at] == '"') {
          ++at;
          break;
        }
        if (line[at] != '\\') {
          word += line[at];
          continue;
        }
        // The bounds check comes before the read, so a backslash as the last character of the line
        // is a bad escape.
        const std::optional<char> escaped = ++at < line.size() ? Unescaped(line[at]) : std::nullopt;
        if (!escaped) {
          return std::nullopt;
        }
        word += *escaped;
      }
      // Pushed even when empty, so that "" counts as an argument.
      words.push_back(std::move(word));
    } else {
      // A quote or # also ends a bare word, so ab"c" gives the two words ab and c. When nothing
      // ends it, substr cuts the oversized length down to the rest of the line.
      const std::size_t end = line.find_first_of(" \t\r#\"", at);
      words.emplace_back(line.substr(at, end - at));
      at = end == std::string_view::npos ? line.size() : end;
    }
  }
  return words;
}

// Returns what is wrong with the word count, or nothing when it fits. Needs at least one word,
// which ParseScript ensures by skipping empty lines first.
std::optional<std::string> CheckArity(const std::vector<std::string>& words) {
  if (std::find(std::begin(kListCommands), std::end(kListCommands), words[0]) !=
      std::end(kListCommands)) {
    return words.size() > 1
               ? std::nullopt
               : std::optional<std::string>("\"" + words[0] + "\" takes 1 or more words");
  }
  const bool expect = words[0] == "expect";
  const auto& table = expect ? kExpectArity : kArity;
  const std::string name = expect ? (words.size() > 1 ? words[1] : "") : words[0];
  const auto found = table.find(name);
  if (found == table.end()) {
    return expect ? "unknown expectation \"" + name + "\"" : "unknown command \"" + name + "\"";
  }
  // The command itself is not counted, and for an expectation neither is its kind: "expect text
  // 1001" has 3 words, so 1 is given where 2 are needed.
  const std::size_t given = words.size() - (expect ? 2 : 1);
  if (given != found->second) {
    return "\"" + (expect ? "expect " + name : name) + "\" takes " + std::to_string(found->second) +
           " argument(s), not " + std::to_string(given);
  }
  return std::nullopt;
}

// A word that names a table column, "$name".
bool IsColumnReference(const std::string& word) {
  // A lone "$" or a word such as "$1.50" stays ordinary text, as the part after the sign must be
  // letters, digits or underscores.
  return word.size() > 1 && word[0] == '$' &&
         std::all_of(word.begin() + 1, word.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Unrolls "repeat N" ... "end" blocks and tables, nested or not, into the lines they stand for.
class Unroller {
 public:
  explicit Unroller(Script& script) : m_script(script) {}

  // The check for an open table head comes first, so between "table" and "each" any other command,
  // "end" and "repeat" included, is reported and dropped.
  void Add(const ScriptLine& line) {
    const std::string& command = line.words[0];
    if (InTableHead() && command != "row" && command != "each") {
      Error(line.number, "a table lists its rows, then \"each\"");
    } else if (command == "repeat") {
      OpenRepeat(line);
    } else if (command == "table") {
      // The present size of the list is the index at which the first line of the block's body will
      // land. OpenRepeat records it the same way.
      m_blocks.push_back({m_script.lines.size(), 1, line.number, ColumnsOf(line), {}});
    } else if (command == "row") {
      AddRow(line);
    } else if (command == "each") {
      if (!InTableHead()) {
        Error(line.number, "\"each\" without \"table\"");
      } else {
        m_blocks.back().headDone = true;
      }
    } else if (command == "end") {
      Close(line);
    } else {
      m_script.lines.push_back(line);
    }
  }

  // To be called once, after the last line: references are filled in as tables close, so a "$name"
  // still present now belongs to no table around it.
  void Finish() {
    for (const Block& block : m_blocks) {
      Error(block.line, block.table ? "\"table\" without \"end\"" : "\"repeat\" without \"end\"");
    }
    for (const ScriptLine& line : m_script.lines) {
      for (const std::string& word : line.words) {
        if (IsColumnReference(word)) {
          Error(line.number, "no table has a column " + word.substr(1));
        }
      }
    }
  }

 private:
  struct Row {
    int line;
    std::vector<std::string> values;
  };

  // A block still waiting for its "end". Its body is not held here but is the tail of
  // m_script.lines from start on; count matters for a repeat alone, and rows for a table alone.
  struct Block {
    std::size_t start;
    int count;
    int line;
    std::optional<std::vector<std::string>> table;  // the column names of a table
    std::vector<Row> rows;
    bool headDone = false;
  };

  // Looks at the innermost block only: a repeat opened in a table's body is not in a head.
  bool InTableHead() const {
    return !m_blocks.empty() && m_blocks.back().table && !m_blocks.back().headDone;
  }

  static std::vector<std::string> ColumnsOf(const ScriptLine& line) {
    return {line.words.begin() + 1, line.words.end()};
  }

  // A bad count is reported, yet the block is opened with a count of at least 1, so that its "end"
  // still finds a partner and causes no second error. The digit check catches "2x", which atoi
  // would read as 2.
  void OpenRepeat(const ScriptLine& line) {
    const int count = std::atoi(line.words[1].c_str());
    if (count < 1 || line.words[1].find_first_not_of("0123456789") != std::string::npos) {
      Error(line.number, "\"repeat\" takes a count of 1 or more, not " + line.words[1]);
    }
    m_blocks.push_back({m_script.lines.size(), std::max(count, 1), line.number, std::nullopt, {}});
  }

  void AddRow(const ScriptLine& line) {
    if (!InTableHead()) {
      Error(line.number, "\"row\" outside a table's head");
      return;
    }
    Block& table = m_blocks.back();
    const std::size_t columns = table.table->size();
    // A row of the wrong length is left out, so every stored row has one value per column and
    // ForRow can index it by column position.
    if (line.words.size() - 1 != columns) {
      Error(line.number, "a row of this table has " + std::to_string(columns) + " value(s), not " +
                             std::to_string(line.words.size() - 1));
      return;
    }
    table.rows.push_back({line.number, {line.words.begin() + 1, line.words.end()}});
  }

  void Close(const ScriptLine& line) {
    if (m_blocks.empty()) {
      Error(line.number, "\"end\" without \"repeat\" or \"table\"");
      return;
    }
    // Copied before the pop, as the block is still needed below. Inner blocks close before outer
    // ones, so the body taken here already holds their unrolled lines.
    const Block block = m_blocks.back();
    m_blocks.pop_back();
    const std::vector<ScriptLine> body(m_script.lines.begin() + block.start, m_script.lines.end());
    if (block.table) {
      // The body with its references is removed and written anew for each row, so a table without
      // rows leaves no lines behind.
      m_script.lines.resize(block.start);
      for (const Row& row : block.rows) {
        for (const ScriptLine& bodyLine : body) {
          m_script.lines.push_back(ForRow(bodyLine, *block.table, row));
        }
      }
      return;
    }
    // Starts at 1 because the body already stands in the list once. It is inserted from a copy,
    // since a vector must not insert a range of its own elements. With "repeat 3" around one line,
    // two copies are added.
    for (int i = 1; i < block.count; ++i) {
      m_script.lines.insert(m_script.lines.end(), body.begin(), body.end());
    }
  }

  // The body line with the row's values in place of its column references.
  static ScriptLine ForRow(ScriptLine line, const std::vector<std::string>& columns,
                           const Row& row) {
    // Replaces whole words only. A name that is not a column of this table stays as it is, for an
    // enclosing table to fill in when it closes.
    for (std::string& word : line.words) {
      const auto column = IsColumnReference(word) ? std::find(columns.begin(), columns.end(),
                                                              std::string_view(word).substr(1))
                                                  : columns.end();
      if (column != columns.end()) {
        word = row.values[static_cast<std::size_t>(column - columns.begin())];
      }
    }
    // Inner tables close first, so each enclosing table puts its row in front and the outermost
    // ends up first.
    line.rows.insert(line.rows.begin(), row.line);
    return line;
  }

  void Error(int number, const std::string& what) {
    m_script.errors.push_back(std::to_string(number) + ": " + what);
  }

  Script& m_script;
  // The open blocks, innermost last.
  std::vector<Block> m_blocks;
};

}  // namespace

// A line that fails a check is reported and left out, and the next one is read. Blank lines and
// comments count towards the line numbers.
Script ParseScript(std::string_view text) {
  Script script;
  Unroller unroller(script);
  int number = 0;
  bool started = false;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A newline at the very end leaves nothing to read, so it adds no empty last line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

    const auto words = SplitWords(line);
    if (!words) {
      script.errors.push_back(std::to_string(number) + ": unterminated string or bad escape");
      continue;
    }
    if (words->empty()) {
      continue;
    }
    if (const auto error = CheckArity(*words)) {
      script.errors.push_back(std::to_string(number) + ": " + *error);
      continue;
    }
    // ScenarioRun::Run looks for "start" in the first command alone, so it is accepted only while
    // no other line has been passed on. "repeat" counts as such a line, which keeps "start" out of
    // blocks.
    if ((*words)[0] == "start" && started) {
      script.errors.push_back(std::to_string(number) +
                              ": \"start\" must come before any other command");
      continue;
    }
    started = true;
    unroller.Add({number, *words, {}});
  }
  unroller.Finish();
  return script;
}
