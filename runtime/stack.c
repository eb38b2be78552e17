/* The program's C stack: a large one for the main program, and the guard that ends a recursion
   that runs out of it with a report instead of a crash; and the report of an interrupt, which
   a signal handler writes the same way. */
#define _XOPEN_SOURCE 700 /* sigaltstack, siginfo_t, getrlimit */

#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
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

/* The handler runs on a stack of its own, since the program's stack is the one exhausted; the
   main program's thread has its own. */
static char handlerStack[64 * 1024], mainHandlerStack[64 * 1024];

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

static bool useHandlerStack(char *stack, size_t size) {
    stack_t alternate = {.ss_sp = stack, .ss_size = size, .ss_flags = 0};
    return sigaltstack(&alternate, NULL) == 0;
}

void installStackGuard(void *nearStackTop) {
    if (!STACK_GUARD_WANTED) return;
    headLength = clampedLength(formatReportHead(failureCategory(NO_STACK), reportHead, sizeof reportHead), sizeof reportHead);
    tailLength = clampedLength(snprintf(reportTail, sizeof reportTail, "\n(%s)\n", failureMessage(NO_STACK)), sizeof reportTail);
    /* The stack of the thread that starts the program, which REXXC_RunMain replaces by its own. */
    struct rlimit limit;
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        stackTop = (uintptr_t)nearStackTop + 64 * 1024;
        /* The fault lands at most a guard gap below the limit (a large frame can jump over a page). */
        uintptr_t reach = (uintptr_t)limit.rlim_cur + 1024 * 1024;
        stackBottom = stackTop > reach ? stackTop - reach : 0;
        if (!useHandlerStack(handlerStack, sizeof handlerStack)) stackTop = stackBottom = 0;
    }
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, NULL);
}

/* ---- The interrupt ----
   SIGINT raises HALT. Without its trap the program ends with REXX's report of error 4, on the
   line that runs, and the status -4 gives; with it, the program takes HALT at its next clause. */
static char haltHead[512];
static size_t haltHeadLength;
static const char haltTail[] = ": Program interrupted\n";

volatile sig_atomic_t REXXC_halting = 0, haltTrapped = 0;

void reportInterrupt(void) {
    fflush(stdout);
    char digits[16];
    size_t digitCount = lineDigits(REXXC_line, digits);
    ssize_t written = write(STDERR_FILENO, haltHead, haltHeadLength);
    written = write(STDERR_FILENO, digits, digitCount);
    written = write(STDERR_FILENO, haltTail, sizeof haltTail - 1);
    (void)written;
    _exit(252);
}

static void onInterrupt(int signalNumber) {
    (void)signalNumber;
    if (haltTrapped && REXXC_halting != 1) REXXC_halting = 1; /* 2 is a waiting NOTREADY */
    else reportInterrupt();
}

void installInterruptReport(void) {
    int length = snprintf(haltHead, sizeof haltHead, "Error 4 running \"%s\", line ", reportedFile());
    haltHeadLength = clampedLength(length, sizeof haltHead);
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, NULL);
}

/* ---- The main program's stack ----
   A REXX call is a few C calls, so the recursion a program may go into is bounded by its C stack.
   The main program runs on a thread whose stack is a quarter of the machine's memory (at most
   STACK_MOST): reserved, so that only the depth the program reaches takes memory. Its lowest
   STACK_GUARD bytes are never accessible, so that running out faults there, however large the
   frame that runs out, and the guard reports it. */
#define STACK_LEAST ((size_t)64 << 20)
#define STACK_MOST ((size_t)8 << 30)
#define STACK_GUARD ((size_t)1 << 20)

typedef struct {
    void (*program)(char *commandLine);
    char *commandLine;
} MainRun;

static size_t stackWanted(void) {
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return STACK_LEAST;
    size_t quarter = (size_t)pages / 4 * (size_t)pageSize;
    return quarter < STACK_LEAST ? STACK_LEAST : quarter > STACK_MOST ? STACK_MOST : quarter;
}

static void *runMain(void *run) {
    const MainRun *main = run;
    if (STACK_GUARD_WANTED && !useHandlerStack(mainHandlerStack, sizeof mainHandlerStack)) stackTop = stackBottom = 0;
    main->program(main->commandLine);
    return NULL;
}

void REXXC_RunMain(void (*program)(char *commandLine), char *commandLine) {
    /* Output to a file or a pipe goes out in blocks of 64 KB instead of the 4 KB stdio picks: a
       report of many lines makes a sixteenth of the writes. Every place that must show what was
       said so far (an error, a command, a prompt, the end) flushes it, so the order of what
       appears stays the same; a terminal keeps its line buffering. */
    static char outputBuffer[1 << 16];
    if (!isatty(fileno(stdout))) setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    MainRun run = {program, commandLine};
    size_t size = stackWanted();
    char *stack = reserveMemory(&size, STACK_LEAST);
    pthread_attr_t attributes;
    pthread_t thread;
    if (stack != NULL && mprotect(stack, STACK_GUARD, PROT_NONE) == 0 && pthread_attr_init(&attributes) == 0) {
        bool ready = pthread_attr_setstack(&attributes, stack, size) == 0;
        /* The guard now watches this stack, whose fault lands in its inaccessible part. */
        uintptr_t oldTop = stackTop, oldBottom = stackBottom;
        if (ready && STACK_GUARD_WANTED) {
            stackBottom = (uintptr_t)stack;
            stackTop = (uintptr_t)stack + size;
        }
        bool started = ready && pthread_create(&thread, &attributes, runMain, &run) == 0;
        pthread_attr_destroy(&attributes);
        if (started) {
            pthread_join(thread, NULL);
            return;
        }
        stackTop = oldTop;
        stackBottom = oldBottom;
    }
    /* No thread could be had: the program runs on the stack it has. */
    program(commandLine);
}
