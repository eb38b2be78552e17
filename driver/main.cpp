// QUILLFEN: the compiler's entry point.
#include <pthread.h>

#include <cstdio>

#include "driver/driver.h"

namespace {

// The passes recurse as deep as the program nests, which the driver bounds: they run on a thread
// whose stack holds that depth. The stack is reserved address space; only the pages a deep
// program reaches are ever used.
constexpr size_t COMPILER_STACK_BYTES = size_t{256} << 20;

void *translate(void *) { translateProgram(); }

}  // namespace

int main(int argc, char **argv) {
    readProgram(argc, argv);
    pthread_attr_t attributes;
    pthread_t compiler;
    if (pthread_attr_init(&attributes) == 0 && pthread_attr_setstacksize(&attributes, COMPILER_STACK_BYTES) == 0 &&
        pthread_create(&compiler, &attributes, translate, nullptr) == 0) {
        pthread_join(compiler, nullptr);  // not reached: the compilation ends the process itself
        return 1;
    }
    std::fputs("Can't reserve the compiler's stack.\n", stderr);
    return 1;
}
