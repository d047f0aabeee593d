// Entry point of the console programs (corvane on Linux, corvane-cli.exe on Windows).
#include <string>
#include <vector>

#include "Console.h"
#include "CommandLine.h"
#include "ConsoleProgram.h"

int main(int argc, char** argv) {
  console::PrepareProcess();
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return cli::RunConsoleProgram(arguments, cli::ProgramBaseName(argc > 0 ? argv[0] : ""));
}
