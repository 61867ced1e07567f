#pragma once
// One run of one script against a freshly opened main window on a virtual clock. The script is
// carried out from inside the window's event loop, one command per event, so it goes on while a
// modal box is open, as the user's next action would.

#include <map>
#include <set>
#include <string>

#include "expectations.h"
#include "platform/core/virtual_time.h"
#include "script.h"

class ScenarioRun {
 public:
  // A script written by hand fails on a command that cannot be carried out; a generated one may
  // ask for what the window no longer offers, such as a click after it has closed.
  enum class ActionErrors { Fail, Ignore };

  // differences: the lines whose failure is known to come from the backend's system, with the
  // reason (known_differences.h); nullptr for none.
  ScenarioRun(std::string file, const Script& script,
              ActionErrors actionErrors = ActionErrors::Fail,
              const std::map<int, std::string>* differences = nullptr)
      : m_file(std::move(file)),
        m_script(script),
        m_actionErrors(actionErrors),
        m_differences(differences) {}

  // Prints FILE:LINE: for each failed expectation; returns how many failed.
  int Run();

 private:
  void PostNextStep();
  void RunNextStep();
  void Execute(const ScriptLine& line);
  std::optional<std::string> Act(const std::vector<std::string>& words);
  std::optional<std::string> MoveClock(const std::vector<std::string>& words);
  void AdvanceWatched(Milliseconds duration);
  void CheckInvariantsNow(bool afterBeatTick);
  void CloseWhatIsOpen();
  void Report(const ScriptLine& line, const std::string& what);
  void ReportDifferencesNotSeen();

  std::string m_file;
  const Script& m_script;
  ActionErrors m_actionErrors;
  const std::map<int, std::string>* m_differences;
  std::set<int> m_differencesSeen;
  bool m_watchInvariants = false;
  std::size_t m_next = 0;
  // Steps posted and not yet run; none may outlive the run.
  int m_stepsPending = 0;
  int m_failures = 0;
  VirtualTime* m_time = nullptr;
  ExpectState m_state;
};
