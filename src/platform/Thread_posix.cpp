// Detached threads over POSIX threads. The portable routine travels in a small record that the
// new thread unpacks and frees.
#include <pthread.h>

#include <memory>
#include <new>

#include "Thread.h"

namespace system_services {
namespace {

struct ThreadStart {
  ThreadRoutine routine;
  void* parameter;
};

void* RunThreadStart(void* record) {
  const ThreadStart start = *static_cast<ThreadStart*>(record);
  delete static_cast<ThreadStart*>(record);
  start.routine(start.parameter);
  return nullptr;
}

// Thread attributes for a detached thread, destroyed with the object.
class DetachedAttributes {
 public:
  DetachedAttributes() : m_bInitialised(pthread_attr_init(&m_attr) == 0) {
    m_bReady = m_bInitialised &&
               pthread_attr_setdetachstate(&m_attr, PTHREAD_CREATE_DETACHED) == 0;
  }
  ~DetachedAttributes() {
    if (m_bInitialised) pthread_attr_destroy(&m_attr);
  }
  DetachedAttributes(const DetachedAttributes&) = delete;
  DetachedAttributes& operator=(const DetachedAttributes&) = delete;
  const pthread_attr_t* get() const { return m_bReady ? &m_attr : nullptr; }

 private:
  pthread_attr_t m_attr;
  bool m_bInitialised;
  bool m_bReady = false;
};

}  // namespace

bool StartDetachedThread(ThreadRoutine routine, void* parameter) {
  std::unique_ptr<ThreadStart> record(new (std::nothrow) ThreadStart{routine, parameter});
  if (!record) return false;
  DetachedAttributes attributes;
  if (!attributes.get()) return false;
  pthread_t thread;
  if (pthread_create(&thread, attributes.get(), RunThreadStart, record.get()) != 0) return false;
  record.release();  // the thread frees it
  return true;
}

}  // namespace system_services
