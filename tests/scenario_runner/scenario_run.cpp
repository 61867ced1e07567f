#include "scenario_run.h"

#include <cstdio>

#include "invariants.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "resource_names.h"
#include "ui/tap_tempo_app.h"
#include "user_actions.h"
#include "window_probe.h"

namespace {

constexpr Milliseconds kTickRange = Milliseconds{1} << 32;

}  // namespace

int ScenarioRun::Run() {
  Milliseconds start = 0;
  if (!m_script.lines.empty() && m_script.lines[0].words[0] == "start") {
    const auto tick = ParseNumber(m_script.lines[0].words[1]);
    if (!tick || *tick < 0) {
      Report(m_script.lines[0], "not a tick count: " + m_script.lines[0].words[1]);
    }
    start = tick ? static_cast<Milliseconds>(*tick) : 0;
    m_next = 1;
  }
  VirtualTime time(start);
  m_time = &time;
  CTapTempoApp app;
  AfxWinInit("kadenzo");
  PostNextStep();
  app.InitInstance();
  // What the script does after the window has closed runs here, outside the window's loop.
  while (m_next < m_script.lines.size() || m_stepsPending > 0) {
    ProcessEvents();
  }
  ProcessEvents();
  ReportDifferencesNotSeen();
  return m_failures;
}

void ScenarioRun::PostNextStep() {
  // Two turns of the loop away: what a command posts to be done next, as a menu posts its
  // command, is done before the next step.
  ++m_stepsPending;
  PostToEventLoop([this] {
    PostToEventLoop([this] {
      --m_stepsPending;
      RunNextStep();
    });
  });
}

void ScenarioRun::RunNextStep() {
  // What the last command did, modal boxes it opened included, is done by now.
  CheckInvariantsNow(false);
  if (m_next >= m_script.lines.size()) {
    if (MainWindowIsOpen() || ModalBoxIsOpen()) {
      CloseWhatIsOpen();
    }
    return;
  }
  const ScriptLine& line = m_script.lines[m_next++];
  // Posted first: if this command opens a modal box, the next one runs inside its loop.
  PostNextStep();
  ActivateTopWindow();
  Execute(line);
}

void ScenarioRun::Execute(const ScriptLine& line) {
  const auto& words = line.words;
  if (words[0] == "expect") {
    const std::vector<std::string> expectation(words.begin() + 1, words.end());
    if (const auto mismatch = CheckExpectation(expectation, m_state)) {
      // Name the control or timer an expectation is about, where it has one.
      const bool aboutOne = expectation.size() >= 3 && expectation[0] != "message";
      Report(line, "expect " + expectation[0] + (aboutOne ? " " + expectation[1] : "") + ": " +
                       *mismatch);
    }
    return;
  }
  if (words[0] == "invariants") {
    m_watchInvariants = true;
    return;
  }
  const auto error = Act(words);
  if (error && m_actionErrors == ActionErrors::Fail) {
    Report(line, words[0] + ": " + *error);
  }
}

std::optional<std::string> ScenarioRun::Act(const std::vector<std::string>& words) {
  const std::string& verb = words[0];
  if (verb == "wait" || verb == "at" || verb == "jump") {
    return MoveClock(words);
  }
  if (verb == "type") {
    return TypeText(words[1]);
  }
  if (verb == "paste") {
    return PasteText(words[1]);
  }
  if (verb == "key") {
    return PressKey(words[1]);
  }
  if (verb == "close") {
    return PressCloseBox();
  }
  if (verb == "screenshot") {
    return SaveScreenshot(words[1]);
  }
  if (verb == "mark-memory") {
    m_state.markedResidentKb = ResidentKb();
    return std::nullopt;
  }
  const auto number = ParseId(words[1]);
  if (!number) {
    return "not a number or a known name: " + words[1];
  }
  const int id = static_cast<int>(*number);
  if (verb == "click") {
    return ClickControl(id);
  }
  if (verb == "fill") {
    return FillEdit(id, words[2]);
  }
  if (verb == "wheel") {
    const auto notches = ParseNumber(words[2]);
    return notches ? TurnWheel(id, static_cast<int>(*notches))
                   : ActionError("not a number: " + words[2]);
  }
  if (verb == "select") {
    const auto index = ParseNumber(words[2]);
    return index ? SelectComboItem(id, static_cast<int>(*index))
                 : ActionError("not a number: " + words[2]);
  }
  if (verb == "menu") {
    return ChooseMenuCommand(static_cast<UINT>(id));
  }
  return SendSysCommand(static_cast<UINT>(*number));
}

std::optional<std::string> ScenarioRun::MoveClock(const std::vector<std::string>& words) {
  const auto value = ParseNumber(words[1]);
  if (!value || *value < 0) {
    return "not a duration or tick: " + words[1];
  }
  const auto amount = static_cast<Milliseconds>(*value);
  if (words[0] == "wait") {
    AdvanceWatched(amount);
  } else if (words[0] == "at") {
    AdvanceWatched((amount - m_time->Now()) % kTickRange);
  } else {
    m_time->Skip(amount);
    const bool beatDue = BeatTimerDueBy(m_time->Now());
    m_time->Queue().DeliverDue();
    CheckInvariantsNow(beatDue);
  }
  return std::nullopt;
}

// Advances the clock one expiry at a time, so that what each timer message did can be checked.
void ScenarioRun::AdvanceWatched(Milliseconds duration) {
  const Milliseconds end = m_time->Now() + duration;
  while (const auto tick = m_time->NextDeliveryBy(end)) {
    const bool beatDue = BeatTimerDueBy(*tick);
    m_time->DeliverAt(*tick);
    CheckInvariantsNow(beatDue);
  }
  m_time->Advance(end - m_time->Now());
}

void ScenarioRun::CheckInvariantsNow(bool afterBeatTick) {
  if (!m_watchInvariants || m_next == 0) {
    return;
  }
  if (const auto broken = CheckInvariants(afterBeatTick)) {
    Report(m_script.lines[m_next - 1], "invariant: " + *broken);
    // What follows from the first broken invariant would only repeat it.
    m_watchInvariants = false;
  }
}

// The end of the script: boxes above the window are closed first, then the window itself.
void ScenarioRun::CloseWhatIsOpen() {
  if (ModalBoxIsOpen()) {
    PostNextStep();
    CloseModalBox();
    return;
  }
  if (CWnd* window = AfxGetMainWnd()) {
    window->DestroyWindow();
  }
}

void ScenarioRun::Report(const ScriptLine& line, const std::string& what) {
  // A line of a table names the row it ran for.
  std::string rows;
  for (const int row : line.rows) {
    rows += "row of line " + std::to_string(row) + ": ";
  }
  const auto known = m_differences ? m_differences->find(line.number)
                                   : std::map<int, std::string>::const_iterator();
  if (m_differences && known != m_differences->end()) {
    m_differencesSeen.insert(line.number);
    std::printf("%s:%d: known difference (%s): %s%s\n", m_file.c_str(), line.number,
                known->second.c_str(), rows.c_str(), what.c_str());
    return;
  }
  ++m_failures;
  std::printf("%s:%d: %s%s\n", m_file.c_str(), line.number, rows.c_str(), what.c_str());
}

// A difference listed for this backend that did not show is gone, and the list is wrong.
void ScenarioRun::ReportDifferencesNotSeen() {
  if (!m_differences) {
    return;
  }
  for (const auto& [number, reason] : *m_differences) {
    if (!m_differencesSeen.contains(number)) {
      ++m_failures;
      std::printf("%s:%d: the known difference did not show: %s\n", m_file.c_str(), number,
                  reason.c_str());
    }
  }
}
