// Detached threads over CreateThread. The start routine has the platform's calling convention,
// so the portable routine travels in a small record that the new thread unpacks and frees.
#include <windows.h>

#include <memory>
#include <new>

#include "Thread.h"

namespace system_services {
namespace {

struct ThreadStart {
  ThreadRoutine routine;
  void* parameter;
};

DWORD WINAPI RunThreadStart(LPVOID record) {
  const ThreadStart start = *static_cast<ThreadStart*>(record);
  delete static_cast<ThreadStart*>(record);
  return start.routine(start.parameter);
}

}  // namespace

bool StartDetachedThread(ThreadRoutine routine, void* parameter) {
  std::unique_ptr<ThreadStart> record(new (std::nothrow) ThreadStart{routine, parameter});
  if (!record) return false;
  // No security attributes, the executable's default stack, running at once, no id asked for.
  const HANDLE thread = CreateThread(nullptr, 0, RunThreadStart, record.get(), 0, nullptr);
  if (!thread) return false;
  record.release();  // the thread frees it
  const DWORD saved = GetLastError();
  CloseHandle(thread);
  SetLastError(saved);
  return true;
}

}  // namespace system_services
