// Times CString::Find of the voice marker at the end of a 10 MB code page 936 page against
// std::string_view::find over the same bytes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

#include "CString.h"
#include "CodePage.h"

namespace {

constexpr char kMarker[] = "voice_encode_fileid";

// A page of Chinese text in code page 936 with some ASCII markup, the marker at its very end.
const std::string& ChinesePage() {
  static const std::string page = [] {
    std::mt19937 random(936);
    std::uniform_int_distribution<int> lead(0xB0, 0xF7), trail(0xA1, 0xFE), kind(0, 15);
    std::string text;
    text.reserve(10 * 1024 * 1024 + 64);
    while (text.size() < 10 * 1024 * 1024) {
      if (kind(random) == 0) {
        text += "<p class=\"voice\">";
      } else {
        text += static_cast<char>(lead(random));
        text += static_cast<char>(trail(random));
      }
    }
    text += kMarker;
    text += "=\"MzI0MjA4NDUxMV8yNjUxMzc0NjY2\"";
    return text;
  }();
  return page;
}

void BM_CStringFind(benchmark::State& state) {
  codepage::ScopedLeadBytes cp936(codepage::LeadByteSet::Cp936());
  const CString page(ChinesePage());
  for (auto _ : state) benchmark::DoNotOptimize(page.Find(kMarker));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * page.GetLength());
}

void BM_StringViewFind(benchmark::State& state) {
  const std::string_view page(ChinesePage());
  for (auto _ : state) benchmark::DoNotOptimize(page.find(kMarker));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}

BENCHMARK(BM_CStringFind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringViewFind)->Unit(benchmark::kMillisecond);

}  // namespace
