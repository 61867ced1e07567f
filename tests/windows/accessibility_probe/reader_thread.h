#pragma once
// The screen reader's side of the probe: work on a thread of its own apartment, so that each of
// its calls on the window's objects crosses to the window's thread through COM, as a screen
// reader's crosses from its own process. The window's thread answers those calls meanwhile, as
// they arrive among its messages. Where work hands over, a step of the window's own runs on the
// window's thread, and work goes on once it has.

#include <functional>

#include "platform/win32/system_headers.h"

class ReaderThread {
 public:
  // Called on the window's thread; returns when work has ended.
  static void Run(const std::function<void(ReaderThread&)>& work,
                  const std::function<void()>& windowStep = {});

  ReaderThread(const ReaderThread&) = delete;
  ReaderThread& operator=(const ReaderThread&) = delete;
  ~ReaderThread();

  // Called by work: runs the window's step on the window's thread and waits for its end.
  void HandOver();

 private:
  explicit ReaderThread(const std::function<void(ReaderThread&)>& work);
  static DWORD WINAPI Main(void* reader);
  void AnswerUntilEnd(HANDLE thread, const std::function<void()>& windowStep);

  const std::function<void(ReaderThread&)>& m_work;
  HANDLE m_handedOver;
  HANDLE m_stepDone;
};
