// Compiler driver: the command line, the two files, the pass loop and emission.
#pragma once

// Runs one compilation from the command line and ends the process with its exit status.
[[noreturn]] void runCompiler(int argc, char **argv);
