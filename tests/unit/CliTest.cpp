// The console programs' own parts: the command line, link lists, progress texts, the program's
// base name, and the reporter's count of downloads and verdict on the run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CodePage.h"
#include "CommandLine.h"
#include "ConsoleProgram.h"
#include "ConsoleReporter.h"
#include "LinkLines.h"
#include "ProgressText.h"

namespace {

using cli::CommandLine;
using cli::LinkSource;
using Kind = cli::LinkSource::Kind;
using Action = cli::CommandLine::Action;

// A compact picture of a parsed command line: "o=DIR q L:link F:file S" or "usage"/"help"/...
std::string Describe(const CommandLine& parsed) {
  switch (parsed.action) {
    case Action::help: return "help";
    case Action::version: return "version";
    case Action::usageError: return "usage";
    case Action::run: break;
  }
  std::string text;
  if (parsed.options.folder) text += "o=" + *parsed.options.folder + " ";
  if (parsed.options.quiet) text += "q ";
  for (const LinkSource& source : parsed.options.sources) {
    if (source.kind == Kind::link) text += "L:" + source.text + " ";
    if (source.kind == Kind::file) text += "F:" + source.text + " ";
    if (source.kind == Kind::standardInput) text += "S ";
  }
  return text;
}

TEST(ParseCommandLine, ReadsOptionsAndKeepsLinksInOrder) {
  const struct {
    std::vector<std::string> arguments;
    std::string expected;
  } cases[] = {
      {{"http://a"}, "L:http://a "},
      {{"-o", "out", "-q", "a", "b"}, "o=out q L:a L:b "},
      {{"a", "-i", "list.txt", "b"}, "L:a F:list.txt L:b "},
      {{"-"}, "S "},
      {{"-i", "-"}, "S "},
      {{"-o", "x", "-o", "y", "a"}, "o=y L:a "},
      // Links are kept exactly as given, spaces and all, even empty.
      {{" see http://a "}, "L: see http://a  "},
      {{""}, "L: "},
      {{"--", "-q", "-"}, "L:-q L:- "},
      {{"a", "--help"}, "help"},
      {{"--version", "a"}, "version"},
      {{"-h"}, "help"},
      {{}, "usage"},
      {{"-q"}, "usage"},
      {{"-o"}, "usage"},
      {{"-o", "", "a"}, "usage"},
      {{"a", "-i"}, "usage"},
      {{"-x", "a"}, "usage"},
      {{"--quiet", "a"}, "usage"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const std::string& a : c.arguments) joined += "[" + a + "]";
    EXPECT_EQ(Describe(cli::ParseCommandLine(c.arguments)), c.expected) << joined;
  }
}

TEST(ParseCommandLine, UsageErrorsSayWhatIsWrong) {
  EXPECT_NE(cli::ParseCommandLine({"-o"}).error.find("-o"), std::string::npos);
  EXPECT_NE(cli::ParseCommandLine({"-z", "a"}).error.find("-z"), std::string::npos);
}

// The lines LinkLines hands out for `input`, joined with '|'.
std::string LinesOf(const std::string& input) {
  std::FILE* file = std::tmpfile();
  if (!file) return "(no temporary file)";
  std::fwrite(input.data(), 1, input.size(), file);
  std::rewind(file);
  cli::LinkLines lines(file);
  std::string joined, line;
  while (lines.Next(line)) joined += line + "|";
  std::fclose(file);
  return joined;
}

TEST(LinkLines, DropLineEndsAndEmptyLinesOnly) {
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"a\nb\n", "a|b|"},
      {"a\r\nb\r\n", "a|b|"},
      {"last line without end", "last line without end|"},
      {"\n\r\n\na\n\n", "a|"},
      {"  padded \t\n", "  padded \t|"},
      {"in\rside\n", "in\rside|"},
      {"a\r\r\n", "a\r|"},
      {std::string("\xB1\xEA\xCC\xE2\r\n", 6), "\xB1\xEA\xCC\xE2|"},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesOf(c.input), c.expected) << c.input;
}

TEST(ProgressText, FormatsBytesPercentAndRate) {
  EXPECT_EQ(cli::FormatBytes(0), "0 B");
  EXPECT_EQ(cli::FormatBytes(1023), "1023 B");
  EXPECT_EQ(cli::FormatBytes(1536), "1.5 KB");
  EXPECT_EQ(cli::FormatBytes(12LL * 1024 * 1024), "12.0 MB");
  EXPECT_EQ(cli::FormatBytes(3LL << 30), "3.0 GB");

  EXPECT_EQ(cli::FormatProgress("a.mp3", 512, -1, 0), "a.mp3  512 B");
  EXPECT_EQ(cli::FormatProgress("a.mp3", 512, 2048, 0), "a.mp3  512 B  25%");
  EXPECT_EQ(cli::FormatProgress("a.mp3", 2048, 1024, 2.0), "a.mp3  2.0 KB  100%  1.0 KB/s");
  EXPECT_EQ(cli::FormatProgress("a.mp3", 2048, 0, 1.0), "a.mp3  2.0 KB  2.0 KB/s");
}

TEST(ProgressText, NamesAreShortenedAtCharacterStarts) {
  {
    codepage::ScopedLeadBytes utf8(codepage::LeadByteSet::SingleByte());
    EXPECT_EQ(cli::DisplayName("/out/short.mp3", '/', 20), "short.mp3");
    EXPECT_EQ(cli::DisplayName("no-folder.mp3", '/', 20), "no-folder.mp3");
    EXPECT_EQ(cli::DisplayName("/out/abcdefghijkl.mp3", '/', 10), "abcdefg...");
    // "标题标题.mp3" in UTF-8: three bytes a character, never cut inside one.
    EXPECT_EQ(cli::DisplayName("/o/\xE6\xA0\x87\xE9\xA2\x98\xE6\xA0\x87\xE9\xA2\x98.mp3", '/', 11),
              "\xE6\xA0\x87\xE9\xA2\x98...");
  }
  {
    codepage::ScopedLeadBytes cp936(codepage::LeadByteSet::Cp936());
    // A trail byte 0x5C is not a separator, and double-byte characters stay whole.
    EXPECT_EQ(cli::DisplayName("C:\\o\\\x81\x5C\x81\x5C\x81\x5Cz.mp3", '\\', 8), "\x81\x5C\x81\x5C...");
  }
}

TEST(ProgramBaseName, DropsFolderAndExeSuffix) {
  EXPECT_EQ(cli::ProgramBaseName("/usr/bin/corvane"), "corvane");
  EXPECT_EQ(cli::ProgramBaseName("C:\\tools\\corvane-cli.exe"), "corvane-cli");
  EXPECT_EQ(cli::ProgramBaseName("saver.EXE"), "saver");
  EXPECT_EQ(cli::ProgramBaseName(".exe"), ".exe");
  EXPECT_EQ(cli::ProgramBaseName(""), "corvane");
}

TEST(ConsoleReporter, ErrorAndWarningStylesFailTheRun) {
  EXPECT_TRUE(cli::IsErrorOrWarningStyle(0x10));
  EXPECT_TRUE(cli::IsErrorOrWarningStyle(0x30));
  EXPECT_FALSE(cli::IsErrorOrWarningStyle(0x20));
  EXPECT_FALSE(cli::IsErrorOrWarningStyle(0x40));
  EXPECT_FALSE(cli::IsErrorOrWarningStyle(0x00));
}

TEST(ConsoleReporter, WaitsForEveryStartedDownload) {
  auto reporter =
      std::make_shared<cli::ConsoleReporter>(std::make_shared<cli::ConsoleOutput>(), false);
  EXPECT_TRUE(reporter->AllSucceeded());  // nothing started, nothing shown
  const int kDownloads = 4;
  for (int i = 0; i < kDownloads; ++i) reporter->OnStarted("same.mp3");
  std::vector<std::thread> workers;
  std::atomic<int> finished{0};
  for (int i = 0; i < kDownloads; ++i) {
    workers.emplace_back([&reporter, &finished, i] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20 * i));
      // Every download ends, but one never saves its file.
      if (i != 2) reporter->OnProgress("same.mp3", 10, 20);
      ++finished;
      reporter->OnFinished("same.mp3");
    });
  }
  reporter->WaitForAll();
  EXPECT_EQ(finished.load(), kDownloads);
  EXPECT_FALSE(reporter->AllSucceeded());
  for (std::thread& t : workers) t.join();
}

}  // namespace
