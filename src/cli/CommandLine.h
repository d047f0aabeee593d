// The console programs' command line: corvane [-o DIR] [-i FILE] [-q] LINK...
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// One thing to run, in command-line order: a link as given, or a file of links, one a line.
struct LinkSource {
  enum class Kind { link, file, standardInput };
  Kind kind;
  std::string text;  // the link, or the file's name; empty for standard input
};

struct Options {
  std::optional<std::string> folder;  // -o DIR; none: the current directory
  bool quiet = false;                 // -q: no progress lines
  std::vector<LinkSource> sources;
};

struct CommandLine {
  enum class Action { run, help, version, usageError };
  Action action = Action::usageError;
  Options options;    // for run
  std::string error;  // for usageError: what is wrong, one line without its end
};

// Reads the arguments that follow the program name. "-" and "-i -" stand for standard input;
// "--" ends the options, so a link may start with "-". Links are kept exactly as given.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The base name of the program path `argv0`: no folder, no ".exe"; "corvane" when empty.
std::string ProgramBaseName(const std::string& argv0);

// The text of --help for a program called `programName`.
std::string UsageText(const std::string& programName);

}  // namespace cli
