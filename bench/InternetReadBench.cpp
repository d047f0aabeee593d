// The internet layer alone: reads a URL's body in the worker's 4096-byte pieces and discards
// them, so the download benchmark can tell the layer's cost from the file writes'.
//   internet_read_bench URL      prints the number of bytes read
#include <cstdio>
#include <memory>

#include "Internet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: internet_read_bench URL\n");
    return 2;
  }
  try {
    CInternetSession session("ByTorlen", 0);
    std::unique_ptr<CInternetFile> stream = session.OpenURL(argv[1], 1, inet::kFlagTransferAscii);
    if (!stream) return 1;
    char buffer[4096];
    long long total = 0;
    for (unsigned int n = stream->Read(buffer, sizeof buffer); n > 0;
         n = stream->Read(buffer, sizeof buffer)) {
      total += n;
    }
    std::printf("%lld\n", total);
    return 0;
  } catch (const CInternetException& e) {
    std::fprintf(stderr, "internet_read_bench: %s\n", e.Message().c_str());
    return 1;
  }
}
