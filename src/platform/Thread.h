// Starting a thread that nobody joins or waits for. One backend per platform: CreateThread on
// Windows (its handle closed at once), a detached POSIX thread elsewhere.
#pragma once

namespace system_services {

// A thread's start routine: one pointer parameter and a 32-bit exit code that nobody reads.
using ThreadRoutine = unsigned int (*)(void* parameter);

// Runs `routine(parameter)` on a new thread with the default stack size and returns at once.
// False when the thread cannot be started; `routine` never runs then.
bool StartDetachedThread(ThreadRoutine routine, void* parameter);

}  // namespace system_services
