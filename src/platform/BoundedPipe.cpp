// BoundedPipe: a ring of fixed capacity with two running counters, bytes put and bytes taken.
// Only the producer advances the first and only the consumer the second, so each side reads the
// other's counter to learn how much room or data there is and moves bytes without a lock. A side
// that finds too little spins briefly, then sleeps on the condition variable after announcing
// how much it waits for; the other side, after moving its counter, wakes it once that much is
// there. The announcement and the counters are sequentially consistent, so a wake-up is never
// lost: either the sleeper sees the new counter before it sleeps, or the waker sees the
// announcement and takes the lock.
#include "BoundedPipe.h"

#include <algorithm>
#include <cstring>

namespace {
// The most the consumer copies out before it gives room back to the producer.
constexpr size_t kMaxSpan = 32 * 1024;

// Polls of the other side's counter before a side sleeps: tens of microseconds at most.
constexpr int kSpins = 1000;

// Tells the processor that this is a spin-wait loop.
inline void CpuRelax() {
#if defined(__i386__) || defined(__x86_64__)
  __builtin_ia32_pause();
#else
  std::atomic_signal_fence(std::memory_order_seq_cst);
#endif
}

size_t PowerOfTwoAtLeast(size_t n) {
  size_t power = 1;
  while (power < n) power <<= 1;
  return power;
}
}  // namespace

BoundedPipe::BoundedPipe(size_t capacity)
    : m_nCapacity(PowerOfTwoAtLeast(std::max<size_t>(capacity, 1))),
      m_ring(new char[m_nCapacity]) {}

template <typename Ready>
void BoundedPipe::Sleep(std::atomic<size_t>& wants, size_t amount, Ready ready) {
  // The other side usually moves within microseconds: a short spin first spares both sides
  // the sleep and the wake-up, which cost more than that. Bounded, so a long wait still sleeps.
  for (int spin = 0; spin < kSpins; ++spin) {
    if (ready()) return;
    CpuRelax();
  }
  std::unique_lock<std::mutex> lock(m_mutex);
  wants.store(amount);
  m_changed.wait(lock, ready);
  wants.store(0);
}

void BoundedPipe::Wake(std::atomic<size_t>& wants, size_t available) {
  const size_t wanted = wants.load();
  if (wanted == 0 || wanted > available) return;
  // Taking the lock once orders this wake after the sleeper's last look at the counters;
  // notifying after it is released spares the sleeper a wait for the lock.
  { std::lock_guard<std::mutex> lock(m_mutex); }
  m_changed.notify_all();
}

bool BoundedPipe::Put(const void* data, size_t length) {
  const char* bytes = static_cast<const char*>(data);
  const size_t put = m_nPut.load(std::memory_order_relaxed);  // ours alone
  size_t done = 0;
  while (done < length) {
    if (m_bAbandoned.load()) return false;
    const size_t at = put + done;
    size_t room = m_nCapacity - (at - m_nTaken.load());
    if (room == 0) {
      // Wait for a good share of room, not for every span the consumer gives back.
      const size_t wanted = std::min(length - done, m_nCapacity / 4 + 1);
      Sleep(m_nProducerWants, wanted, [&] {
        return m_nCapacity - (at - m_nTaken.load()) >= wanted || m_bAbandoned.load();
      });
      continue;
    }
    const size_t offset = at & (m_nCapacity - 1);
    const size_t span = std::min({length - done, room, m_nCapacity - offset});
    std::memcpy(m_ring.get() + offset, bytes + done, span);
    done += span;
    m_nPut.store(put + done);
    Wake(m_nConsumerWants, put + done - m_nTaken.load());
  }
  return !m_bAbandoned.load();
}

void BoundedPipe::Finish() {
  m_bFinished.store(true);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_changed.notify_all();
}

size_t BoundedPipe::Take(void* buffer, size_t count) {
  if (count == 0 || m_bAbandoned.load(std::memory_order_relaxed)) return 0;
  if (m_nSpanCopied == m_nSpanLength) {
    const size_t taken = m_nSpanStart + m_nSpanLength;
    if (m_nSpanLength > 0) {
      m_nTaken.store(taken);
      m_nSpanStart = taken;
      m_nSpanLength = m_nSpanCopied = 0;
      Wake(m_nProducerWants, m_nCapacity - (m_nPut.load() - taken));
    }
    size_t filled = m_nPut.load() - taken;
    if (filled == 0) {
      // Finished is set after the last byte is put: seen finished, an empty ring is the end.
      if (m_bFinished.load() && m_nPut.load() == taken) return 0;
      Sleep(m_nConsumerWants, 1, [&] {
        return m_nPut.load() != taken || m_bFinished.load() || m_bAbandoned.load();
      });
      filled = m_nPut.load() - taken;
      if (filled == 0) return 0;
    }
    const size_t offset = taken & (m_nCapacity - 1);
    m_nSpanStart = taken;
    m_nSpanLength = std::min({filled, m_nCapacity - offset, kMaxSpan});
  }
  const size_t offset = (m_nSpanStart + m_nSpanCopied) & (m_nCapacity - 1);
  const size_t n = std::min(count, m_nSpanLength - m_nSpanCopied);
  std::memcpy(buffer, m_ring.get() + offset, n);
  m_nSpanCopied += n;
  return n;
}

void BoundedPipe::Abandon() {
  m_bAbandoned.store(true);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_changed.notify_all();
}
