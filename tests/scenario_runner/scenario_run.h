#pragma once
// One run of one script against a freshly opened main window on a virtual clock. The script is
// carried out from inside the window's event loop, one command per event, so it goes on while a
// modal box is open, as the user's next action would.

#include <string>

#include "expectations.h"
#include "platform/virtual_time.h"
#include "script.h"

class ScenarioRun {
 public:
  ScenarioRun(std::string file, const Script& script) : m_file(std::move(file)), m_script(script) {}

  // Prints FILE:LINE: for each failed expectation; returns how many failed.
  int Run();

 private:
  void PostNextStep();
  void RunNextStep();
  void Execute(const ScriptLine& line);
  std::optional<std::string> Act(const std::vector<std::string>& words);
  std::optional<std::string> MoveClock(const std::vector<std::string>& words);
  void CloseWhatIsOpen();
  void Report(const ScriptLine& line, const std::string& what);

  std::string m_file;
  const Script& m_script;
  std::size_t m_next = 0;
  int m_failures = 0;
  VirtualTime* m_time = nullptr;
  ExpectState m_state;
};
