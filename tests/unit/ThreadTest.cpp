// StartDetachedThread runs the routine with its parameter on another thread.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "Thread.h"

namespace {

struct Handoff {
  std::promise<std::thread::id> ran;
};

unsigned int RecordThread(void* parameter) {
  static_cast<Handoff*>(parameter)->ran.set_value(std::this_thread::get_id());
  return 7;
}

TEST(StartDetachedThread, RunsTheRoutineOnANewThread) {
  for (int i = 0; i < 3; ++i) {
    Handoff handoff;
    std::future<std::thread::id> ran = handoff.ran.get_future();
    ASSERT_TRUE(system_services::StartDetachedThread(RecordThread, &handoff));
    ASSERT_EQ(ran.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_NE(ran.get(), std::this_thread::get_id());
  }
}

}  // namespace
