// A bounded byte pipe between one producer thread and one consumer thread: the producer copies
// bytes in and blocks while the pipe is full, the consumer copies them out in the order they
// went in and blocks while it is empty. Memory is the fixed capacity given at construction.
// Neither side takes a lock to move bytes; a lock is taken only to sleep or to wake a sleeper,
// and a sleeping side is woken only once enough has changed, so small reads stay cheap.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

class BoundedPipe {
 public:
  // A pipe that holds up to `capacity` bytes, rounded up to a power of two.
  explicit BoundedPipe(size_t capacity);
  BoundedPipe(const BoundedPipe&) = delete;
  BoundedPipe& operator=(const BoundedPipe&) = delete;

  // Producer: appends all `length` bytes, waiting for room as needed; false when the consumer
  // abandoned the pipe first (the bytes not yet in are dropped).
  bool Put(const void* data, size_t length);
  // Producer: no more bytes will come; the consumer gets 0 once it has taken the rest.
  void Finish();

  // Consumer: copies up to `count` bytes out, waiting while the pipe is empty; 0 only once
  // the producer has finished and every byte has been taken, or after Abandon.
  size_t Take(void* buffer, size_t count);
  // Consumer: takes no more; a waiting or later Put returns false. Safe to call twice.
  void Abandon();

 private:
  // Sleeps until `ready()` holds, announcing the sleep through `wants` (0: not sleeping).
  template <typename Ready>
  void Sleep(std::atomic<size_t>& wants, size_t amount, Ready ready);
  // Wakes the other side when it sleeps for at most `available` bytes (of room or of data).
  void Wake(std::atomic<size_t>& wants, size_t available);

  const size_t m_nCapacity;  // a power of two, so the counters below may wrap
  std::unique_ptr<char[]> m_ring;
  // Bytes put in and taken out since the start; the difference is what the ring holds.
  std::atomic<size_t> m_nPut{0};
  std::atomic<size_t> m_nTaken{0};  // the consumer's span counts as taken once it is used up
  std::atomic<bool> m_bFinished{false};
  std::atomic<bool> m_bAbandoned{false};
  // How much room the sleeping producer, or how many bytes the sleeping consumer, waits for.
  std::atomic<size_t> m_nProducerWants{0};
  std::atomic<size_t> m_nConsumerWants{0};
  std::mutex m_mutex;  // only for sleeping and waking
  std::condition_variable m_changed;
  // The consumer's own: the filled span it copies from.
  size_t m_nSpanStart = 0;  // counter value of the span's first byte
  size_t m_nSpanLength = 0;
  size_t m_nSpanCopied = 0;
};
