#pragma once

// Parses the command line and runs what it asks for: the game, or one of the tools.
// Returns the process exit code (2 for bad content or a bad command line).
int RunCommandLine(int argc, char** argv);
