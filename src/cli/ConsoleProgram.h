// The console programs as a whole: the command line, one download request per link in order
// over one request record, waiting for every download, and the exit status.
#pragma once

#include <string>
#include <vector>

namespace cli {

// Exit statuses of the console programs.
constexpr int kExitSuccess = 0;     // every download completed, no error or warning shown
constexpr int kExitProblem = 1;     // anything else
constexpr int kExitBadUsage = 2;    // the command line could not be used

// Runs the program with the arguments that follow its name; `programName` is its base name,
// as help and usage errors show it. Returns the exit status.
int RunConsoleProgram(const std::vector<std::string>& arguments, const std::string& programName);

}  // namespace cli
