// The real internet backend (libcurl natively, WinINet under Wine) against a loopback server:
// bodies byte for byte, redirects, error statuses, broken bodies, refused schemes and the agent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Internet.h"
#include "LoopbackServer.h"

namespace {

constexpr const char kAgent[] = "ByTorlen";
constexpr unsigned long kPageFlags = 0x84000001UL;  // reload, no cache write, transfer ascii
constexpr unsigned long kAudioFlags = 0x00000001UL;
constexpr const char kProgramName[] = "internet_tests";
#ifdef CORVANE_WININET
constexpr bool kChunkEndUnseen = true;  // the backend cannot tell a chunked body's cut from its end
#else
constexpr bool kChunkEndUnseen = false;
#endif

// Every byte value, NUL and high bytes included, over `size` bytes.
std::string MixedBytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + i / 256) % 256);
  return bytes;
}

// Reads the whole body in pieces of `piece` bytes, checking that no read exceeds its request.
std::string ReadAll(CInternetFile& stream, unsigned int piece = 4096) {
  std::string body;
  std::vector<char> buffer(piece);
  for (unsigned int n = stream.Read(buffer.data(), piece); n > 0;
       n = stream.Read(buffer.data(), piece)) {
    EXPECT_LE(n, piece);
    body.append(buffer.data(), n);
  }
  return body;
}

// Opens `url` where the open must succeed; a failure names the exception's message.
std::unique_ptr<CInternetFile> Open(CInternetSession& session, const std::string& url,
                                    unsigned long flags = kAudioFlags) {
  std::unique_ptr<CInternetFile> stream;
  try {
    stream = session.OpenURL(url.c_str(), 1, flags);
  } catch (const CInternetException& e) {
    ADD_FAILURE() << "opening " << url << " failed: " << e.Message();
  }
  if (!stream) ADD_FAILURE() << "no stream for " << url;
  return stream;
}

class InternetTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_server.IsListening()); }

  LoopbackServer m_server;
  CInternetSession m_session{kAgent, 0, inet::kOpenTypePreconfig, nullptr, nullptr, 0};
};

TEST_F(InternetTest, BodiesArriveByteForByteWithTheirDeclaredLength) {
  const std::string mixed = MixedBytes(70000);
  struct Case {
    const char* name;
    LoopbackServer::Reply reply;
    std::string body;
    long long length;
    unsigned int piece;
  };
  const Case cases[] = {
      {"declared length, NUL bytes", HttpReply(200, mixed), mixed, 70000, 4096},
      {"empty body", HttpReply(200, ""), "", 0, 4096},
      {"no length, ended by the close", HttpReply(200, mixed, -1), mixed, -1, 4096},
      {"chunked", ChunkedReply(mixed, 1000), mixed, -1, 2048},
      {"pieces smaller than the deliveries", HttpReply(200, mixed.substr(0, 9000)),
       mixed.substr(0, 9000), 9000, 7},
      {"body larger than any buffer", HttpReply(200, MixedBytes(3 << 20)), MixedBytes(3 << 20),
       3 << 20, 4096},
      {"reads larger than the deliveries", HttpReply(200, MixedBytes(1 << 20)),
       MixedBytes(1 << 20), 1 << 20, 300000},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "/body/" + std::to_string(index++);
    m_server.Serve(path, c.reply);
    std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url(path));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->QueryLength(), c.length);
    const std::string body = ReadAll(*stream, c.piece);
    EXPECT_EQ(body.size(), c.body.size());
    EXPECT_TRUE(body == c.body);
    EXPECT_EQ(stream->Read(nullptr, 0), 0u);
    stream->Close();
  }
}

TEST_F(InternetTest, FollowsRedirectsKeepingTheSessionsCookies) {
  m_server.Serve("/new", HttpReply(200, "arrived"));
  for (const int status : {301, 302, 303, 307}) {
    SCOPED_TRACE(status);
    const std::string cookie = "visit=" + std::to_string(status);
    m_server.Serve("/old", HttpReply(status, "moved", -2,
                                     "Location: " + m_server.Url("/new") + "\r\nSet-Cookie: " +
                                         cookie + "; Path=/\r\n"));
    const size_t before = m_server.Requests().size();
    std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url("/old"), kPageFlags);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->QueryLength(), 7);
    EXPECT_EQ(ReadAll(*stream), "arrived");
    const std::vector<std::string> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(requests[before].rfind("GET /old ", 0), 0u) << requests[before];
    EXPECT_EQ(requests[before + 1].rfind("GET /new ", 0), 0u) << requests[before + 1];
    EXPECT_NE(HeaderValue(requests[before + 1], "Cookie").find(cookie), std::string::npos)
        << requests[before + 1];
  }
}

// An error page opens and reads like any page (the page fetch keeps it); only the length
// query, which the download asks before it creates its file, refuses it.
TEST_F(InternetTest, ErrorStatusesOpenAndReadButFailTheLengthQuery) {
  for (const int status : {400, 404, 500, 503}) {
    SCOPED_TRACE(status);
    const std::string path = "/error/" + std::to_string(status);
    m_server.Serve(path, HttpReply(status, "<html>error page</html>"));
    std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url(path), kPageFlags);
    ASSERT_TRUE(stream);
    EXPECT_THROW(stream->QueryLength(), CInternetException);
    EXPECT_EQ(ReadAll(*stream), "<html>error page</html>");
  }
}

TEST_F(InternetTest, BodiesCutShortFailTheRead) {
  const std::string mixed = MixedBytes(20000);
  LoopbackServer::Reply closed = HttpReply(200, mixed, 50000);
  LoopbackServer::Reply reset = HttpReply(200, mixed, 50000);
  reset.ending = LoopbackServer::Ending::kReset;
  struct Case {
    const char* name;
    LoopbackServer::Reply reply;
  };
  const Case cases[] = {
      {"declared length, closed early", closed},
      {"declared length, connection reset", reset},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "/cut/" + std::to_string(index++);
    m_server.Serve(path, c.reply);
    std::unique_ptr<CInternetFile> stream;
    try {
      stream = m_session.OpenURL(m_server.Url(path).c_str(), 1, kAudioFlags);
    } catch (const CInternetException&) {
      continue;  // a reset can overtake the headers; refusing to open is just as good
    }
    ASSERT_TRUE(stream);
    // The bytes that did arrive come first, in order; the failure only after them.
    std::string body;
    std::vector<char> buffer(4096);
    bool failed = false;
    try {
      for (unsigned int n = stream->Read(buffer.data(), 4096); n > 0;
           n = stream->Read(buffer.data(), 4096)) {
        body.append(buffer.data(), n);
      }
    } catch (const CInternetException&) {
      failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(mixed.compare(0, body.size(), body) == 0) << body.size() << " bytes read";
    if (c.reply.ending == LoopbackServer::Ending::kClose) {
      EXPECT_EQ(body.size(), mixed.size());
    }
  }
}

TEST_F(InternetTest, ChunkedBodyCutShortFailsTheRead) {
  if (kChunkEndUnseen) {
    GTEST_SKIP() << "WinINet reports a chunked body cut short as its end; the length check "
                    "of the download covers declared lengths only";
  }
  LoopbackServer::Reply chunked = ChunkedReply(MixedBytes(20000), 4000);
  chunked.body.erase(chunked.body.size() - 9000);  // no last chunk, the one before cut in two
  m_server.Serve("/cut-chunked", chunked);
  std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url("/cut-chunked"));
  ASSERT_TRUE(stream);
  EXPECT_THROW(ReadAll(*stream), CInternetException);
}

TEST_F(InternetTest, RefusesEveryUrlButHttpAndHttpsWithoutSendingIt) {
  const std::string port = std::to_string(m_server.Port());
  const std::string urls[] = {
      "file:///etc/passwd",
      "FILE:///etc/hostname",
      "ftp://127.0.0.1:" + port + "/",
      "gopher://127.0.0.1:" + port + "/",
      "see http://127.0.0.1:" + port + "/",  // words in front of the scheme
      "127.0.0.1:" + port + "/",
      "",
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    EXPECT_THROW(m_session.OpenURL(url.c_str(), 1, kPageFlags), CInternetException);
  }
  EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(InternetTest, RedirectToALocalFileNeverReadsIt) {
  const std::filesystem::path file = std::filesystem::absolute("internet_test_local_file.txt");
  const std::string marker = "local file content 7f3a";
  std::ofstream(file) << marker;
  m_server.Serve("/to-file", HttpReply(302, "moved", -2,
                                       "Location: file:///" + file.generic_string() + "\r\n"));
  std::string body;
  try {
    std::unique_ptr<CInternetFile> stream =
        m_session.OpenURL(m_server.Url("/to-file").c_str(), 1, kPageFlags);
    if (stream) body = ReadAll(*stream);
  } catch (const CInternetException&) {
  }
  EXPECT_EQ(body.find(marker), std::string::npos);
  std::filesystem::remove(file);
}

TEST_F(InternetTest, NoServerFailsTheOpen) {
  std::string url;
  {
    LoopbackServer gone;
    url = gone.Url("/");
  }
  EXPECT_THROW(m_session.OpenURL(url.c_str(), 1, kPageFlags), CInternetException);
}

// The stream is there as soon as the headers are: a slow body does not hold up the open.
TEST_F(InternetTest, OpenReturnsOnceTheHeadersHaveArrived) {
  LoopbackServer::Reply reply = HttpReply(200, "the body after the wait");
  reply.holdBody = true;
  m_server.Serve("/held", reply);
  std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url("/held"));
  m_server.ReleaseBody();
  ASSERT_TRUE(stream);
  EXPECT_FALSE(m_server.HoldTimedOut());
  EXPECT_EQ(stream->QueryLength(), 23);
  EXPECT_EQ(ReadAll(*stream), "the body after the wait");
}

TEST_F(InternetTest, PageRequestsAlwaysReachTheServer) {
  m_server.Serve("/page", HttpReply(200, "page", -2, "Cache-Control: max-age=3600\r\n"));
  for (int fetch = 0; fetch < 2; ++fetch) {
    std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url("/page"), kPageFlags);
    ASSERT_TRUE(stream);
    EXPECT_EQ(ReadAll(*stream), "page");
  }
  EXPECT_EQ(m_server.Requests().size(), 2u);
}

TEST_F(InternetTest, ClosingEndsTheStreamAndTheSession) {
  m_server.Serve("/long", HttpReply(200, MixedBytes(100000)));
  std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url("/long"));
  ASSERT_TRUE(stream);
  char buffer[16];
  EXPECT_GT(stream->Read(buffer, sizeof buffer), 0u);
  stream->Close();
  stream->Close();
  EXPECT_EQ(stream->Read(buffer, sizeof buffer), 0u);
  m_session.Close();
  m_session.Close();
  EXPECT_THROW(m_session.OpenURL(m_server.Url("/long").c_str(), 1, kAudioFlags), CInternetException);
}

// A stream left with most of a large body unread ends at once, however it is left.
TEST_F(InternetTest, LeavingALargeBodyUnreadEndsTheStream) {
  m_server.Serve("/large", HttpReply(200, MixedBytes(8 << 20)));
  struct Case {
    const char* name;
    unsigned int readFirst;  // bytes read before the stream is left
    bool close;              // Close, or only destroy
  };
  const Case cases[] = {
      {"closed before any read", 0, true},
      {"closed after a read", 4096, true},
      {"destroyed after a read", 4096, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url("/large"));
    ASSERT_TRUE(stream);
    std::vector<char> buffer(4096);
    if (c.readFirst) {
      EXPECT_GT(stream->Read(buffer.data(), c.readFirst), 0u);
    }
    if (c.close) {
      stream->Close();
      EXPECT_EQ(stream->Read(buffer.data(), 4096), 0u);
    }
    stream.reset();
  }
  // The session still serves a new request afterwards.
  m_server.Serve("/after", HttpReply(200, "after"));
  std::unique_ptr<CInternetFile> stream = Open(m_session, m_server.Url("/after"));
  ASSERT_TRUE(stream);
  EXPECT_EQ(ReadAll(*stream), "after");
}

TEST(InternetAgentTest, SendsTheGivenAgentOrTheProgramsName) {
  LoopbackServer server;
  ASSERT_TRUE(server.IsListening());
  server.Serve("/agent", HttpReply(200, "ok"));
  struct Case {
    const char* agent;
    const char* sent;
  };
  for (const Case& c : {Case{kAgent, kAgent}, Case{nullptr, kProgramName}}) {
    SCOPED_TRACE(c.sent);
    CInternetSession session(c.agent, 0, inet::kOpenTypePreconfig, nullptr, nullptr, 0);
    std::unique_ptr<CInternetFile> stream = Open(session, server.Url("/agent"), kPageFlags);
    ASSERT_TRUE(stream);
    EXPECT_EQ(ReadAll(*stream), "ok");
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(HeaderValue(server.Requests().back(), "User-Agent"), c.sent);
  }
}

}  // namespace
