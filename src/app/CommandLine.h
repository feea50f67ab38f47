#pragma once

namespace app {

// Parses the command line and runs the chosen command; returns the process exit code.
// Bad input gets one line on stderr and a non-zero code.
int RunCommandLine(int argc, char** argv);

}  // namespace app
