// QUILLFEN: the compiler's entry point.
#include "driver/driver.h"

int main(int argc, char **argv) { runCompiler(argc, argv); }
