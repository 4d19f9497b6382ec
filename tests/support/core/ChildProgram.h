#pragma once

#include <string>
#include <vector>

// Copies of a test program started by the tests themselves, for steps that need a fresh process:
// a program folder of its own, or settings the toolkit reads only when it starts.
namespace childprogram {

// The path of the running executable, as the system has it.
std::string OwnExecutable();
// Runs program with the arguments in folder, the variables ("NAME=value") set besides this
// environment, its output and errors written to the file output names, and waits for it; its
// exit status, -1 when it could not be started or did not exit.
int Run(const std::string& program, std::vector<std::string> arguments, const std::string& folder,
    const std::vector<std::string>& variables, const std::string& output = "/dev/null");

} // namespace childprogram
