/* DATE and TIME: today's date and the time of day in their REXX forms, and the elapsed-time
   clock. */
#define _DEFAULT_SOURCE /* gettimeofday, localtime_r, tm_gmtoff */

#include <stdio.h>
#include <sys/time.h>
#include <time.h>

#include "runtime/builtin_call.h"

/* Answers the DATE and TIME built-ins by formatting the system clock's reading as text. Each call
   reads the clock, splits the seconds into local calendar parts, and lets a one-letter option
   choose which of them go into a local buffer that is handed to resultString. Only the
   elapsed-time options keep state between calls, in one static record shared by the whole program;
   the other options depend on the current reading alone. */
static const char *const monthNames[12] = {"January", "February", "March", "April", "May", "June",
                                           "July", "August", "September", "October", "November", "December"};
/* Indexed by tm_wday, which counts from Sunday as 0, so the order must stay. */
static const char *const dayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

static struct timeval now(void) {
    struct timeval time;
    gettimeofday(&time, NULL);
    return time;
}

static struct tm localParts(time_t seconds) {
    struct tm parts;
    localtime_r(&seconds, &parts);
    return parts;
}

/* Days from 1 January of year 1 to 1 January of the year, in the Gregorian calendar. */
static long daysBeforeYear(long year) {
    long y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

/* One clock reading feeds every field, so a date cannot mix two days when midnight passes during
   the call. N has no case of its own and is formatted by default. */
void builtinDATE(const BuiltinCall *call) {
    char option = optionArgument(call, 1, "BDEMNOSUWCIT", 'N');
    struct timeval time = now();
    struct tm t = localParts(time.tv_sec);
    int year = t.tm_year + 1900, month = t.tm_mon + 1, day = t.tm_mday, yy = year % 100;
    /* tm_yday counts from 0, so 1 January 2001 gives 730485 + 0. */
    long base = daysBeforeYear(year) + t.tm_yday;
    char text[64];
    switch (option) {
        case 'B': snprintf(text, sizeof text, "%ld", base); break;
        /* Counts from the first day of the year ending in 00, as day 1: on 1 January 2001 that is
           730485 - 730119 + 1 = 367. */
        case 'C': snprintf(text, sizeof text, "%ld", base - daysBeforeYear(year - year % 100) + 1); break;
        case 'D': snprintf(text, sizeof text, "%d", t.tm_yday + 1); break;
        case 'E': snprintf(text, sizeof text, "%02d/%02d/%02d", day, month, yy); break;
        case 'I': snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day); break;
        case 'M': snprintf(text, sizeof text, "%s", monthNames[t.tm_mon]); break;
        case 'O': snprintf(text, sizeof text, "%02d/%02d/%02d", yy, month, day); break;
        case 'S': snprintf(text, sizeof text, "%04d%02d%02d", year, month, day); break;
        case 'T': snprintf(text, sizeof text, "%lld", (long long)time.tv_sec); break;
        case 'U': snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, yy); break;
        case 'W': snprintf(text, sizeof text, "%s", dayNames[t.tm_wday]); break;
        default: snprintf(text, sizeof text, "%d %.3s %04d", day, monthNames[t.tm_mon], year); break;
    }
    resultString(call, text);
}

/* The elapsed-time clock: started by the first TIME('E') or TIME('R'), restarted by TIME('R'). */
static struct {
    struct timeval start;
    bool running;
} elapsedClock;

/* The first call sets the start to its own reading and so reports 0.000000. */
static void elapsed(char *text, size_t size, bool reset) {
    struct timeval time = now();
    if (!elapsedClock.running) {
        elapsedClock.start = time;
        elapsedClock.running = true;
    }
    /* Joining seconds and microseconds in one number settles the borrow: from 10.900000 to
       12.100000 is 2000000 - 800000 = 1200000, printed as 1.200000. */
    long long micro = (long long)(time.tv_sec - elapsedClock.start.tv_sec) * 1000000 + (time.tv_usec - elapsedClock.start.tv_usec);
    snprintf(text, size, "%lld.%06lld", micro / 1000000, micro % 1000000);
    /* Restarts only after the text is made, so a reset still reports the time up to it. */
    if (reset) elapsedClock.start = time;
}

void builtinTIME(const BuiltinCall *call) {
    char option = optionArgument(call, 1, "CEHLMNORSJT", 'N');
    struct timeval time = now();
    struct tm t = localParts(time.tv_sec);
    long seconds = t.tm_hour * 3600L + t.tm_min * 60L + t.tm_sec;
    char text[64];
    switch (option) {
        case 'C': {
            /* Hours 0 and 12 both show as 12: 00:05 is 12:05am, 13:05 is 1:05pm. */
            int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
            snprintf(text, sizeof text, "%d:%02d%s", hour, t.tm_min, t.tm_hour < 12 ? "am" : "pm");
            break;
        }
        case 'E': elapsed(text, sizeof text, false); break;
        case 'R': elapsed(text, sizeof text, true); break;
        case 'H': snprintf(text, sizeof text, "%d", t.tm_hour); break;
        case 'L':
            snprintf(text, sizeof text, "%02d:%02d:%02d.%06ld", t.tm_hour, t.tm_min, t.tm_sec, (long)time.tv_usec);
            break;
        case 'M': snprintf(text, sizeof text, "%ld", seconds / 60); break;
        case 'S': snprintf(text, sizeof text, "%ld", seconds); break;
        /* Processor time used by the program, not time of day. */
        case 'J': snprintf(text, sizeof text, "%.6f", (double)clock() / CLOCKS_PER_SEC); break;
        /* The offset from UTC in microseconds, widened before multiplying: one hour east gives
           3600000000, too large for 32 bits. */
        case 'O': snprintf(text, sizeof text, "%lld", (long long)t.tm_gmtoff * 1000000); break;
        case 'T': snprintf(text, sizeof text, "%lld", (long long)time.tv_sec); break;
        default: snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec); break;
    }
    resultString(call, text);
}
