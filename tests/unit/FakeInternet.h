// An in-memory internet layer for worker tests. The URL itself describes the response, so no
// state is shared between a test and the workers it starts:
//   fake:size=N&declared=N&status=N&cut=K&cutfails=1&delay=MS&open=fail|none
// size: body length (bytes from FakeBodyByte); declared: the declared length (-1 for none,
// default size); status: 400 or more fails the length query; cut: the body ends after K bytes,
// quietly or (cutfails=1) with a failed read; delay: milliseconds before each read; open=fail
// throws from OpenURL, open=none returns no stream. Only the agent "ByTorlen" with the transfer
// flag 1 is served; anything else fails to open.
#pragma once

#include <string>

// The byte at `index` of every fake body: NULs and high bytes included.
inline char FakeBodyByte(long long index) { return static_cast<char>((index * 7) % 256); }

inline std::string FakeBody(long long size) {
  std::string body;
  for (long long i = 0; i < size; ++i) body += FakeBodyByte(i);
  return body;
}
