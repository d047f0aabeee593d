// The run of a console program, shared by the Linux and the Windows console builds.
#include "ConsoleProgram.h"

#include <cstdio>
#include <memory>

#include "CommandLine.h"
#include "Console.h"
#include "ConsoleOutput.h"
#include "ConsoleReporter.h"
#include "DownloadRequest.h"
#include "LinkLines.h"
#include "Settings.h"
#include "System.h"

namespace cli {
namespace {

// The folder the downloads go to, ending in the path separator. By default the current
// directory; when even that cannot be read, the empty folder, which names it all the same.
CString SaveFolder(const Options& options) {
  const char separator = system_services::PathSeparator();
  CString folder = options.folder ? CString(*options.folder) : system_services::CurrentDirectory();
  if (folder.IsEmpty()) return folder;
  // ReverseFind never takes the trail byte of a double-byte character for a separator.
  const int last = folder.GetLength() - 1;
  if (folder.ReverseFind(separator) != last && folder.ReverseFind('/') != last) folder += separator;
  return folder;
}

// One run: the request record lives here, shared by every link, as one dialog shares it.
class Run {
 public:
  Run(const Options& options, std::shared_ptr<ConsoleOutput> output, bool showProgress)
      : m_output(output),
        m_reporter(std::make_shared<ConsoleReporter>(output, showProgress)),
        m_target{m_reporter, SaveFolder(options)} {}

  void Link(const std::string& link) {
    const std::shared_ptr<ConsoleReporter> reporter = m_reporter;
    ProcessDownloadRequest(
        CString(link), m_strAudioUrl, m_strTitle,
        [reporter](const CString& text, const CString& caption, unsigned int style) {
          reporter->ShowMessage(text, caption, style);
        },
        m_target);
  }

  // Runs every non-empty line of `stream`; false when the input could not be read to its end.
  bool Lines(std::FILE* stream) {
    LinkLines lines(stream);
    std::string line;
    while (lines.Next(line)) Link(line);
    return !std::ferror(stream);
  }

  void CannotRead(const std::string& programName, const std::string& what) {
    m_output->Note(programName + ": cannot read links from " + what);
    m_bInputFailed = true;
  }

  // Waits for every download it started; the exit status.
  int Finish() {
    m_reporter->WaitForAll();
    return !m_bInputFailed && m_reporter->AllSucceeded() ? kExitSuccess : kExitProblem;
  }

 private:
  std::shared_ptr<ConsoleOutput> m_output;
  std::shared_ptr<ConsoleReporter> m_reporter;
  DownloadTarget m_target;
  CString m_strAudioUrl;  // the request record
  CString m_strTitle;
  bool m_bInputFailed = false;
};

}  // namespace

int RunConsoleProgram(const std::vector<std::string>& arguments, const std::string& programName) {
  const CommandLine commandLine = ParseCommandLine(arguments);
  auto output = std::make_shared<ConsoleOutput>();
  switch (commandLine.action) {
    case CommandLine::Action::help:
      console::Write(console::Stream::out, UsageText(programName), console::Encoding::ansi);
      return kExitSuccess;
    case CommandLine::Action::version:
      console::Write(console::Stream::out,
                     programName + " " + settings::kVersion + "\n", console::Encoding::ansi);
      return kExitSuccess;
    case CommandLine::Action::usageError:
      output->Note(programName + ": " + commandLine.error);
      output->Note("Try '" + programName + " --help' for more information.");
      return kExitBadUsage;
    case CommandLine::Action::run:
      break;
  }

  const Options& options = commandLine.options;
  const bool showProgress = !options.quiet && console::IsTerminal(console::Stream::err);
  Run run(options, output, showProgress);
  for (const LinkSource& source : options.sources) {
    switch (source.kind) {
      case LinkSource::Kind::link:
        run.Link(source.text);
        break;
      case LinkSource::Kind::standardInput:
        if (!run.Lines(stdin)) run.CannotRead(programName, "standard input");
        break;
      case LinkSource::Kind::file: {
        const InputFile file(source.text);
        if (!file.IsOpen() || !run.Lines(file.get())) run.CannotRead(programName, source.text);
        break;
      }
    }
  }
  return run.Finish();
}

}  // namespace cli
