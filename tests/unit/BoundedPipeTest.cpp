// BoundedPipe carries every byte, in order, from a producer thread to a consumer thread
// whatever the sizes of the pipe, the puts and the takes; it ends after the last byte once
// finished, and abandoning it releases a producer that waits for room.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "BoundedPipe.h"

namespace {

std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 977) % 256);
  return bytes;
}

// Takes everything in pieces of `piece` bytes until the pipe ends.
std::string TakeAll(BoundedPipe& pipe, size_t piece) {
  std::string out;
  std::vector<char> buffer(piece);
  for (size_t n = pipe.Take(buffer.data(), piece); n > 0; n = pipe.Take(buffer.data(), piece)) {
    EXPECT_LE(n, piece);
    out.append(buffer.data(), n);
  }
  return out;
}

TEST(BoundedPipe, CarriesEveryByteInOrderAcrossThreads) {
  struct Case {
    const char* name;
    size_t capacity;
    size_t size;
    size_t put;   // bytes per Put
    size_t take;  // bytes asked per Take
  };
  const Case cases[] = {
      {"one-byte pipe", 1, 5000, 7, 3},
      {"capacity rounded up, single-byte puts", 100, 20000, 1, 1000},
      {"puts larger than the pipe", 64 * 1024, 3 << 20, 100000, 4096},
      {"takes larger than the pipe", 4096, 1 << 20, 5000, 70000},
      {"sizes that straddle the ring's end", 1000, 300000, 777, 333},
      {"nothing at all", 64 * 1024, 0, 1, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoundedPipe pipe(c.capacity);
    const std::string bytes = Pattern(c.size);
    std::thread producer([&] {
      for (size_t at = 0; at < bytes.size(); at += c.put) {
        EXPECT_TRUE(pipe.Put(bytes.data() + at, std::min(c.put, bytes.size() - at)));
      }
      pipe.Finish();
    });
    const std::string out = TakeAll(pipe, c.take);
    producer.join();
    EXPECT_EQ(out.size(), bytes.size());
    EXPECT_TRUE(out == bytes);
    char byte;
    EXPECT_EQ(pipe.Take(&byte, 1), 0u);
  }
}

TEST(BoundedPipe, HandsOutWhatIsInBeforeTheProducerFinishes) {
  BoundedPipe pipe(64);
  ASSERT_TRUE(pipe.Put("abcdef", 6));
  char buffer[16] = {};
  EXPECT_EQ(pipe.Take(buffer, 4), 4u);  // returns without waiting for more
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  pipe.Finish();
  EXPECT_EQ(pipe.Take(buffer, sizeof buffer), 2u);
  EXPECT_EQ(std::string(buffer, 2), "ef");
  EXPECT_EQ(pipe.Take(buffer, sizeof buffer), 0u);
  EXPECT_EQ(pipe.Take(buffer, 0), 0u);
}

TEST(BoundedPipe, AbandoningReleasesAProducerWaitingForRoom) {
  BoundedPipe pipe(4096);
  const std::string bytes = Pattern(100000);
  std::promise<bool> put;
  std::future<bool> result = put.get_future();
  std::thread producer([&] { put.set_value(pipe.Put(bytes.data(), bytes.size())); });
  char buffer[100];
  ASSERT_EQ(pipe.Take(buffer, sizeof buffer), sizeof buffer);
  EXPECT_EQ(result.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  pipe.Abandon();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  producer.join();
  EXPECT_FALSE(result.get());
  EXPECT_FALSE(pipe.Put("x", 1));
  EXPECT_EQ(pipe.Take(buffer, sizeof buffer), 0u);
  pipe.Abandon();
}

}  // namespace
