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

/* Prepared in advance: the handler may only write. The line number between the two parts is
   the one running when the stack ran out. */
static char reportHead[512], reportTail[128];
static size_t headLength, tailLength;
static uintptr_t stackTop, stackBottom;

static size_t clampedLength(int length, size_t size) {
    return length < 0 ? 0 : (size_t)length < size ? (size_t)length : size - 1;
}

/* The digits of a line number, written without the library, which a signal handler may not use. */
static size_t lineDigits(int line, char *digits) {
    char reversed[16];
    size_t count = 0;
    unsigned value = line < 0 ? 0u : (unsigned)line;
    do {
        reversed[count++] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0 && count < sizeof reversed);
    for (size_t i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
    return count;
}

static void onFault(int signalNumber, siginfo_t *info, void *context) {
    (void)context;
    uintptr_t address = (uintptr_t)info->si_addr;
    if (address >= stackBottom && address <= stackTop) {
        /* The program's buffered output belongs before the report. */
        fflush(stdout);
        char digits[16];
        size_t digitCount = lineDigits(REXXC_line, digits);
        ssize_t written = write(STDERR_FILENO, reportHead, headLength);
        written = write(STDERR_FILENO, digits, digitCount);
        written = write(STDERR_FILENO, reportTail, tailLength);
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

    headLength = clampedLength(formatReportHead(failureCategory(NO_STACK), reportHead, sizeof reportHead), sizeof reportHead);
    tailLength = clampedLength(snprintf(reportTail, sizeof reportTail, "\n(%s)\n", failureMessage(NO_STACK)), sizeof reportTail);

    stack_t alternate = {.ss_sp = handlerStack, .ss_size = sizeof handlerStack, .ss_flags = 0};
    if (sigaltstack(&alternate, NULL) != 0) return;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, NULL);
}
