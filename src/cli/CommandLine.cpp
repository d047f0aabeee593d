// Parsing of the console programs' arguments.
#include "CommandLine.h"

namespace cli {
namespace {

// Starts from a fresh CommandLine, so options and sources gathered before the error are dropped
// and the caller sees just the usage error.
CommandLine Failure(std::string error) {
  CommandLine result;
  result.action = CommandLine::Action::usageError;
  result.error = std::move(error);
  return result;
}

CommandLine Only(CommandLine::Action action) {
  CommandLine result;
  result.action = action;
  return result;
}

// Serves both a bare "-" and the value of -i, so the two spellings of standard input give the same
// source.
LinkSource FileSource(const std::string& name) {
  if (name == "-") return {LinkSource::Kind::standardInput, std::string()};
  return {LinkSource::Kind::file, name};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  result.action = CommandLine::Action::run;
  Options& options = result.options;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" is one character long and an empty argument has none, so neither counts as an
    // option. After "--" even "-q" is a link.
    const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (!isOption) {
      // Once "--" has been seen, "-" is no longer standard input but a link whose text is "-".
      if (!optionsEnded && argument == "-")
        options.sources.push_back(FileSource("-"));
      else
        options.sources.push_back({LinkSource::Kind::link, argument});
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      // Arguments are judged from left to right and the first decisive one wins: "--help -x" shows
      // the help, while "-x --help" reports the unknown option.
      return Only(CommandLine::Action::help);
    } else if (argument == "--version") {
      return Only(CommandLine::Action::version);
    } else if (argument == "-q") {
      options.quiet = true;
    } else if (argument == "-o" || argument == "-i") {
      if (i + 1 >= arguments.size()) return Failure("option " + argument + " needs a value");
      // Stepping i here keeps the loop from reading the value as an argument of its own. The value
      // may look like an option: "-o -q" names the folder "-q" and leaves quiet off.
      const std::string& value = arguments[++i];
      if (value.empty()) return Failure("option " + argument + " needs a non-empty value");
      // A repeated -o replaces the earlier folder, whereas each -i adds a source in its place
      // among the links.
      if (argument == "-o")
        options.folder = value;
      else
        options.sources.push_back(FileSource(value));
    } else {
      return Failure("unknown option " + argument);
    }
  }
  if (options.sources.empty()) return Failure("no link given");
  return result;
}

std::string ProgramBaseName(const std::string& argv0) {
  const size_t slash = argv0.find_last_of("/\\");
  std::string name = slash == std::string::npos ? argv0 : argv0.substr(slash + 1);
  // The length test keeps a name that is just ".exe" whole. Only the copied tail is lower-cased,
  // so "Corvane.EXE" becomes "Corvane" with its capital intact.
  if (name.size() > 4) {
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (tail == ".exe") name.resize(name.size() - 4);
  }
  // The name is empty when argv0 is, or when argv0 ends in a slash.
  return name.empty() ? std::string("corvane") : name;
}

std::string UsageText(const std::string& programName) {
  return "Usage: " + programName +
         " [-o DIR] [-i FILE] [-q] LINK...\n"
         "Saves the audio of WeChat official-account articles as .mp3 files.\n"
         "\n"
         "  LINK      an article link; \"-\" reads links from standard input, one a line\n"
         "  -o DIR    save into DIR (default: the current directory)\n"
         "  -i FILE   read links from FILE, one a line (\"-\": standard input)\n"
         "  -q        show no progress lines\n"
         "  --        end of options: every argument after it is a link\n"
         "  --help    show this text\n"
         "  --version show the version\n"
         "\n"
         "Each saved file's path goes to standard output; messages go to standard error.\n"
         "Exit status: 0 when every download completed and no error or warning was shown,\n"
         "1 otherwise, 2 for bad usage.\n";
}

}  // namespace cli
