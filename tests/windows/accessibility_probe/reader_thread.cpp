/*
 * Runs work on a second thread while the calling thread waits in a message loop, without which the
 * work's COM calls into this thread's objects would block. Two events form the hand-over: HandOver
 * signals one and sleeps on the other, and AnswerUntilEnd runs the step between them.
 */
#include "reader_thread.h"

// After the system's own headers, which it needs.
#include <objbase.h>

// Both events reset themselves after releasing one wait, so work may hand over repeatedly.
ReaderThread::ReaderThread(const std::function<void(ReaderThread&)>& work)
    : m_work(work),
      m_handedOver(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      m_stepDone(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

ReaderThread::~ReaderThread() {
  CloseHandle(m_handedOver);
  CloseHandle(m_stepDone);
}

void ReaderThread::Run(const std::function<void(ReaderThread&)>& work,
                       const std::function<void()>& windowStep) {
  ReaderThread reader(work);
  HANDLE thread = CreateThread(nullptr, 0, &ReaderThread::Main, &reader, 0, nullptr);
  if (thread) {
    reader.AnswerUntilEnd(thread, windowStep);
    CloseHandle(thread);
  }
}

DWORD WINAPI ReaderThread::Main(void* reader) {
  auto& self = *static_cast<ReaderThread*>(reader);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  self.m_work(self);
  CoUninitialize();
  return 0;
}

void ReaderThread::AnswerUntilEnd(HANDLE thread, const std::function<void()>& windowStep) {
  const HANDLE waits[] = {thread, m_handedOver};
  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjects(2, waits, FALSE, INFINITE, QS_ALLINPUT);
    if (woken == WAIT_OBJECT_0) {
      return;
    }
    if (woken == WAIT_FAILED) {
      // The thread still uses the reader on Run's stack, so even here its end must come first.
      WaitForSingleObject(thread, INFINITE);
      return;
    }
    if (woken == WAIT_OBJECT_0 + 1) {
      if (windowStep) {
        windowStep();
      }
      // Signalled even without a step, or HandOver would never return.
      SetEvent(m_stepDone);
      continue;
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

void ReaderThread::HandOver() {
  SetEvent(m_handedOver);
  WaitForSingleObject(m_stepDone, INFINITE);
}
