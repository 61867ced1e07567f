/*
 * Turns a byte string into a script by letting each byte, or group of bytes, choose the next step,
 * so the same input gives the same script. ActionScript writes the start time and the invariants
 * line, then lets Action take a selector byte and whatever operands that step needs until the
 * bytes or the line budget run out. ByteReader holds the position in the input and ScriptWriter
 * collects the lines. ScenarioText turns the finished script into text, one text line per script
 * line.
 */
#include "action_script.h"

#include <algorithm>
#include <array>

#include "platform/core/messages.h"
#include "res/resource.h"

namespace {

constexpr std::uint64_t kTickRange = std::uint64_t{1} << 32;
// Bounds the work of one input: a wait steps through every expiry, ten per 100 ms at the fastest.
constexpr std::size_t kMaxActions = 64;
constexpr std::size_t kMaxTextLength = 16;
constexpr std::size_t kMaxTaps = 16;

// Deduction of the array's type needs elements of one type, hence the braces that make IDOK an
// int.
constexpr std::array kControls = {
    IDC_BEAT,  IDC_RESET, IDC_RESYNC, IDC_SET_TEMPO, IDC_TEMPO, IDC_TIME_SIGNATURE,
    IDC_LAMP1, IDC_LAMP2, IDC_LAMP3,  IDC_LAMP4,     IDC_TIME,  int{IDOK},
};
constexpr std::array kKeys = {
    "Return", "Escape",    "Tab",    "Shift+Tab", "Space",  "Up",    "Down",
    "Home",   "End",       "Delete", "F1",        "Alt+F4", "Alt+P", "Alt+Space",
    "Ctrl+A", "Backspace", "s",      "x",         "0",      "7",
};
constexpr std::array<UINT, 6> kSystemCommands = {
    ID_SYSCMD_ABOUT, ID_SYSCMD_ABOUT | 0xF, SC_MINIMIZE, SC_RESTORE, SC_MOVE, SC_CLOSE,
};
// Zero, then 2000 ticks short of half the range and of its end, so that short waits carry the
// clock across those points.
constexpr std::array<std::uint64_t, 3> kStarts = {0, (kTickRange / 2) - 2000, kTickRange - 2000};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

  bool AtEnd() const { return m_at >= m_bytes.size(); }
  // Past the end, every byte reads as 0.
  std::uint8_t Byte() { return AtEnd() ? 0 : m_bytes[m_at++]; }
  // Most significant byte first: 0x01, 0x02 gives 258. Bytes missing at the end count as 0 in the
  // low places.
  std::uint64_t Number(int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      value = (value << 8u) | Byte();
    }
    return value;
  }
  template <typename Table>
  auto Pick(const Table& table) {
    // The remainder keeps every byte usable: with the 12 controls, 13 picks index 1. The table
    // must not be empty.
    return table[Byte() % table.size()];
  }
  // Any bytes, invalid UTF-8 included; a line break would end the line of a scenario file.
  std::string Text() {
    std::string text;
    for (std::size_t length = Byte() % (kMaxTextLength + 1); length > 0 && !AtEnd(); --length) {
      const auto c = static_cast<char>(Byte());
      text += c == '\n' ? ' ' : c;
    }
    return text;
  }

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_at = 0;
};

class ScriptWriter {
 public:
  // Numbers run from 1 and match the lines ScenarioText writes.
  void Line(std::vector<std::string> words) {
    m_script.lines.push_back({static_cast<int>(m_script.lines.size()) + 1, std::move(words), {}});
  }
  std::size_t Size() const { return m_script.lines.size(); }
  Script Take() { return std::move(m_script); }

 private:
  Script m_script;
};

// Taps at a steady interval, as a user measuring a tempo does.
void Taps(ByteReader& in, ScriptWriter& out) {
  const std::size_t taps = in.Byte() % (kMaxTaps + 1);
  const std::string interval = std::to_string(in.Number(2));
  for (std::size_t tap = 0; tap < taps; ++tap) {
    out.Line({"key", "Return"});
    out.Line({"wait", interval});
  }
}

void Action(ByteReader& in, ScriptWriter& out) {
  const auto id = [](auto value) { return std::to_string(value); };
  // Each call consumes at least this byte, which is what ends the loop in ActionScript. Remainder
  // 10 goes to the default.
  switch (in.Byte() % 11) {
    case 0:
      return out.Line({"click", id(in.Pick(kControls))});
    case 1:
      return out.Line({"key", in.Pick(kKeys)});
    case 2:
      return out.Line({"type", in.Text()});
    case 3:
      return out.Line({"fill", id(IDC_TEMPO), in.Text()});
    case 4:
      // Index 4 is past the list's end.
      return out.Line({"select", id(IDC_TIME_SIGNATURE), id(in.Byte() % 5)});
    case 5:
      return out.Line({"menu", id(in.Byte() % 2 ? ID_PROGRAM_MANUAL_TEMPO : ID_PROGRAM_EXIT)});
    case 6:
      return out.Line({"syscommand", id(in.Pick(kSystemCommands))});
    case 7:
      return out.Line({"close"});
    case 8:
      return out.Line({"wait", id(in.Number(2))});
    case 9:
      // A jump moves the clock without the expiries between; a whole tick range at most.
      return out.Line({"jump", id(in.Byte() % 2 ? kTickRange : in.Number(4))});
    default:
      return Taps(in, out);
  }
}

std::string Quoted(const std::string& word) {
  std::string quoted = "\"";
  for (const char c : word) {
    // Escaping quotes and backslashes keeps a word whole: a"b becomes "a\"b".
    quoted += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
  }
  return quoted + "\"";
}

}  // namespace

Script ActionScript(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  ScriptWriter out;
  const std::uint8_t start = in.Byte();
  // A first byte of 0 to 2 picks a listed start; a larger one reads four more bytes as the tick.
  out.Line({"start", std::to_string(start < kStarts.size() ? kStarts[start] : in.Number(4))});
  out.Line({"invariants"});
  // The limit counts lines, the two above included, and is checked between actions, so a last run
  // of 16 taps can pass it by up to 31 lines.
  while (!in.AtEnd() && out.Size() < kMaxActions) {
    Action(in, out);
  }
  return out.Take();
}

std::string ScenarioText(const Script& script) {
  std::string text;
  for (const ScriptLine& line : script.lines) {
    text += line.words[0];
    for (std::size_t word = 1; word < line.words.size(); ++word) {
      text += " " + Quoted(line.words[word]);
    }
    text += "\n";
  }
  return text;
}
