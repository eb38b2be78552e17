// Compiler driver: the command line, the two files, the pass loop and emission.
#pragma once

// One compilation from the command line, in two steps. readProgram reads the options and the
// source into the tree (ending the process on any failure); the parser keeps its own stack, so
// this runs on any thread. translateProgram runs the passes and writes the C file, recursing as
// deep as the program nests, and ends the process with the compilation's exit status.
void readProgram(int argc, char **argv);
[[noreturn]] void translateProgram();
