#pragma once
// A lamp that lights late is a beat seen late. When every core is busy, the thread that reads
// the alarm can wait a whole time slice for a core after it wakes. Where the desktop runs
// RealtimeKit (the service that gives audio threads their priority), that thread asks it for the
// lowest real-time priority, bounded as the service requires. Where the service does not run,
// nothing changes.

// Sends the calling thread's request; the answer comes through the event loop later.
void AskForRealtimeLamps();
