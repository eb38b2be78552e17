/* The stack guard: a recursion that runs out of C stack ends with a report instead of a crash. */
#define _XOPEN_SOURCE 700 /* sigaltstack, siginfo_t, getrlimit */

#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include "runtime/internal.h"

#if defined(__SANITIZE_ADDRESS__)
#define STACK_GUARD_WANTED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STACK_GUARD_WANTED 0
#endif
#endif
#ifndef STACK_GUARD_WANTED
#define STACK_GUARD_WANTED 1 /* AddressSanitizer reports stack overflows itself */
#endif

/* The handler runs on a stack of its own, since the program's stack is the one exhausted. */
static char handlerStack[64 * 1024];

/* Prepared in advance: the handler may only write. */
static char report[512];
static size_t reportLength;
static uintptr_t stackTop, stackBottom;

static void onFault(int signalNumber, siginfo_t *info, void *context) {
    (void)context;
    uintptr_t address = (uintptr_t)info->si_addr;
    if (address >= stackBottom && address <= stackTop) {
        /* The program's buffered output belongs before the report. */
        fflush(stdout);
        ssize_t written = write(STDOUT_FILENO, report, reportLength);
        (void)written;
        _exit(1);
    }
    /* Any other fault is no exhausted stack: let it end the program as it would have. */
    signal(signalNumber, SIG_DFL);
}

void installStackGuard(void *nearStackTop) {
    if (!STACK_GUARD_WANTED) return;
    struct rlimit limit;
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    stackTop = (uintptr_t)nearStackTop + 64 * 1024;
    /* The fault lands at most a guard gap below the limit (a large frame can jump over a page). */
    uintptr_t reach = (uintptr_t)limit.rlim_cur + 1024 * 1024;
    stackBottom = stackTop > reach ? stackTop - reach : 0;

    int length = formatFailure(NO_STACK, report, sizeof report);
    reportLength = length < 0 ? 0 : (size_t)length < sizeof report ? (size_t)length : sizeof report - 1;

    stack_t alternate = {.ss_sp = handlerStack, .ss_size = sizeof handlerStack, .ss_flags = 0};
    if (sigaltstack(&alternate, NULL) != 0) return;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, NULL);
}
