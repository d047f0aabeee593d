// Message pumping and generous polling for the window thread of the tests.
#pragma once

#include <functional>

namespace corvane::guitest {

// Dispatches every message waiting for this thread, dialog keys included.
void PumpMessages();

// Pumps and polls until done() is true or timeoutMs passes; returns done()'s last answer.
bool PollUntil(const std::function<bool()>& done, int timeoutMs = 15000);

// Pumps for about ms milliseconds (for showing that something does NOT happen).
void PumpFor(int ms);

}  // namespace corvane::guitest
