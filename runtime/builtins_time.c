/* DATE and TIME: today's date and the time of day in their REXX forms, the conversion of a date
   or a time given in one form into another, and the elapsed-time clock. */
#define _DEFAULT_SOURCE /* gettimeofday, localtime_r, tm_gmtoff */

#include <ctype.h>
#include <stdio.h>
#include <string.h>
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

/* ---- The calendar: days counted from 1 January of year 1 (day 0), Gregorian throughout ---- */

static bool isLeapYear(long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

static int daysInMonth(long year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

/* Days from 1 January of year 1 to 1 January of the year. */
static long daysBeforeYear(long year) {
    long y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

static const long LAST_DAY = 3652058; /* 31 December 9999 */
static const long EPOCH_DAY = 719162; /* 1 January 1970 */

/* One day of the calendar in the parts the forms print. */
typedef struct CalendarDay {
    long base;   /* days since 1 January of year 1 */
    long year;
    int month;   /* 1 to 12 */
    int day;     /* 1 to 31 */
    int yearDay; /* 0 to 365 */
} CalendarDay;

static CalendarDay dayOfBase(long base) {
    CalendarDay date = {base, base / 366 + 1, 1, 1, 0};
    while (daysBeforeYear(date.year + 1) <= base) ++date.year;
    date.yearDay = (int)(base - daysBeforeYear(date.year));
    int rest = date.yearDay;
    while (rest >= daysInMonth(date.year, date.month)) rest -= daysInMonth(date.year, date.month++);
    date.day = rest + 1;
    return date;
}

static long baseOfDay(long year, int month, int day) {
    long base = daysBeforeYear(year) + day - 1;
    for (int m = 1; m < month; ++m) base += daysInMonth(year, m);
    return base;
}

/* ---- Reading the given forms ---- */

/* Reads exactly `count` decimal digits at text[*at] and moves past them. */
static bool readDigits(const char *text, size_t *at, int count, long *value) {
    *value = 0;
    for (int i = 0; i < count; ++i, ++*at) {
        if (!isdigit((unsigned char)text[*at])) return false;
        *value = *value * 10 + (text[*at] - '0');
    }
    return true;
}

/* Reads one or two decimal digits at text[*at] and moves past them. */
static bool readShortNumber(const char *text, size_t *at, long *value) {
    int count = isdigit((unsigned char)text[*at]) && isdigit((unsigned char)text[*at + 1]) ? 2 : 1;
    return readDigits(text, at, count, value);
}

static bool expect(const char *text, size_t *at, char c) { return text[(*at)++] == c; }

/* A whole number of digits alone, at most nine of them. */
static bool readCount(const char *text, long *value) {
    size_t at = 0, length = strlen(text);
    return length > 0 && length <= 9 && readDigits(text, &at, (int)length, value);
}

/* A two-digit year is the one of its century within 49 years before and 50 after this year. */
static long fullYear(long yy) {
    long thisYear = localParts(now().tv_sec).tm_year + 1900;
    long year = thisYear - thisYear % 100 + yy;
    if (year < thisYear - 49) year += 100;
    if (year > thisYear + 50) year -= 100;
    return year;
}

static bool validDay(long year, long month, long day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, (int)month);
}

/* The day a text in one of the forms B D E I N O S T U names; false when it is not in the form. */
static bool readDate(const char *text, char format, long today, long *base) {
    size_t at = 0;
    long year = 0, month = 0, day = 0, count;
    switch (format) {
        case 'B':
            if (!readCount(text, &count)) return false;
            *base = count;
            return true;
        case 'D':
            if (!readCount(text, &count)) return false;
            *base = daysBeforeYear(dayOfBase(today).year) + count - 1;
            return true;
        case 'T':
            if (!readCount(text, &count)) return false;
            *base = EPOCH_DAY + count / 86400;
            return true;
        case 'S':
            if (!readDigits(text, &at, 4, &year) || !readDigits(text, &at, 2, &month) || !readDigits(text, &at, 2, &day))
                return false;
            break;
        case 'I':
            if (!readDigits(text, &at, 4, &year) || !expect(text, &at, '-') || !readDigits(text, &at, 2, &month) ||
                !expect(text, &at, '-') || !readDigits(text, &at, 2, &day))
                return false;
            break;
        case 'E': case 'O': case 'U': {
            long parts[3];
            for (int i = 0; i < 3; ++i)
                if ((i > 0 && !expect(text, &at, '/')) || !readDigits(text, &at, 2, &parts[i])) return false;
            day = parts[format == 'E' ? 0 : format == 'O' ? 2 : 1];
            month = parts[format == 'U' ? 0 : 1];
            year = fullYear(parts[format == 'O' ? 0 : 2]);
            break;
        }
        default: { /* N: "1 Mar 2024", the month's first three letters as they are written */
            if (!readShortNumber(text, &at, &day) || !expect(text, &at, ' ')) return false;
            for (month = 1; month <= 12 && strncmp(text + at, monthNames[month - 1], 3) != 0; ++month) {}
            at += 3;
            if (month > 12 || !expect(text, &at, ' ') || !readDigits(text, &at, 4, &year)) return false;
            break;
        }
    }
    if (text[at] != '\0' || !validDay(year, month, day)) return false;
    *base = baseOfDay(year, (int)month, (int)day);
    return true;
}

/* ---- DATE ---- */

static void formatDate(char option, CalendarDay date, long long seconds, char *text, size_t size) {
    int yy = (int)(date.year % 100);
    switch (option) {
        case 'B': snprintf(text, size, "%ld", date.base); break;
        case 'C': snprintf(text, size, "%ld", date.base - daysBeforeYear(date.year - date.year % 100) + 1); break;
        case 'D': snprintf(text, size, "%d", date.yearDay + 1); break;
        case 'E': snprintf(text, size, "%02d/%02d/%02d", date.day, date.month, yy); break;
        case 'I': snprintf(text, size, "%04ld-%02d-%02d", date.year, date.month, date.day); break;
        case 'M': snprintf(text, size, "%s", monthNames[date.month - 1]); break;
        case 'O': snprintf(text, size, "%02d/%02d/%02d", yy, date.month, date.day); break;
        case 'S': snprintf(text, size, "%04ld%02d%02d", date.year, date.month, date.day); break;
        case 'T': snprintf(text, size, "%lld", seconds); break;
        case 'U': snprintf(text, size, "%02d/%02d/%02d", date.month, date.day, yy); break;
        case 'W': snprintf(text, size, "%s", dayNames[(date.base + 1) % 7]); break;
        default: snprintf(text, size, "%d %.3s %04ld", date.day, monthNames[date.month - 1], date.year); break;
    }
}

/* DATE([option [, date [, format]]]): today, or the date given in the format (N when omitted),
   in the form the option names. */
void builtinDATE(const BuiltinCall *call) {
    char option = optionArgument(call, 1, "BDEMNOSUWCIT", 'N');
    char format = optionArgument(call, 3, "BDENOSUIT", 'N');
    struct timeval time = now();
    struct tm t = localParts(time.tv_sec);
    long base = baseOfDay(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    long long seconds = (long long)time.tv_sec;
    if (argumentGiven(call, 2)) {
        const char *given = textArgument(call, 2, "");
        if (!readDate(given, format, base, &base)) builtinError(call, NOT_IN_FORMAT, given, format);
        if (base < 0 || base > LAST_DAY) builtinError(call, YEAR_OUT_OF_RANGE);
        seconds = (long long)(base - EPOCH_DAY) * 86400;
    }
    char text[64];
    formatDate(option, dayOfBase(base), seconds, text, sizeof text);
    resultString(call, text);
}

/* ---- TIME ---- */

/* The elapsed-time clock: started by the first TIME('E') or TIME('R'), restarted by TIME('R'). */
static struct {
    struct timeval start;
    bool running;
} elapsedClock;

static void elapsed(char *text, size_t size, bool reset) {
    struct timeval time = now();
    if (!elapsedClock.running) {
        elapsedClock.start = time;
        elapsedClock.running = true;
    }
    long long micro = (long long)(time.tv_sec - elapsedClock.start.tv_sec) * 1000000 + (time.tv_usec - elapsedClock.start.tv_usec);
    /* Below a second, as REXX prints such a number: without the zero before the point. */
    if (micro < 1000000) snprintf(text, size, ".%06lld", micro);
    else snprintf(text, size, "%lld.%06lld", micro / 1000000, micro % 1000000);
    if (reset) elapsedClock.start = time;
}

/* A time of day: seconds since midnight and the microseconds of the second. */
typedef struct DayTime {
    long seconds;
    long micro;
} DayTime;

/* "hh:mm:ss" with two digits each, a valid time of day. */
static bool readClock(const char *text, size_t *at, DayTime *time) {
    long hour, minute, second;
    if (!readDigits(text, at, 2, &hour) || !expect(text, at, ':') || !readDigits(text, at, 2, &minute) ||
        !expect(text, at, ':') || !readDigits(text, at, 2, &second) || hour > 23 || minute > 59 || second > 59)
        return false;
    time->seconds = hour * 3600 + minute * 60 + second;
    return true;
}

/* The time of day a text in one of the forms C H L M N S T names; false when it is not in the form. */
static bool readTime(const char *text, char format, DayTime *time) {
    size_t at = 0;
    long count, hour, minute;
    time->micro = 0;
    switch (format) {
        case 'H': if (!readCount(text, &count) || count > 23) return false; time->seconds = count * 3600; return true;
        case 'M': if (!readCount(text, &count) || count > 1439) return false; time->seconds = count * 60; return true;
        case 'S': if (!readCount(text, &count) || count > 86399) return false; time->seconds = count; return true;
        case 'T': if (!readCount(text, &count)) return false; time->seconds = count % 86400; return true;
        case 'C': /* "1:05pm": hours 1 to 12, two digits of minutes, am or pm */
            if (!readShortNumber(text, &at, &hour) || !expect(text, &at, ':') || !readDigits(text, &at, 2, &minute) ||
                hour < 1 || hour > 12 || minute > 59 || (strcmp(text + at, "am") != 0 && strcmp(text + at, "pm") != 0))
                return false;
            time->seconds = (hour % 12 + (text[at] == 'p' ? 12 : 0)) * 3600 + minute * 60;
            return true;
        case 'L': /* "hh:mm:ss.uuuuuu" */
            return readClock(text, &at, time) && expect(text, &at, '.') && readDigits(text, &at, 6, &time->micro) &&
                   text[at] == '\0';
        default: return readClock(text, &at, time) && text[at] == '\0';
    }
}

static void formatTime(char option, DayTime time, long long epochSeconds, char *text, size_t size) {
    long hour = time.seconds / 3600, minute = time.seconds / 60 % 60, second = time.seconds % 60;
    switch (option) {
        case 'C': snprintf(text, size, "%ld:%02ld%s", hour % 12 == 0 ? 12 : hour % 12, minute, hour < 12 ? "am" : "pm"); break;
        case 'H': snprintf(text, size, "%ld", hour); break;
        case 'L': snprintf(text, size, "%02ld:%02ld:%02ld.%06ld", hour, minute, second, time.micro); break;
        case 'M': snprintf(text, size, "%ld", time.seconds / 60); break;
        case 'S': snprintf(text, size, "%ld", time.seconds); break;
        case 'T': snprintf(text, size, "%lld", epochSeconds); break;
        default: snprintf(text, size, "%02ld:%02ld:%02ld", hour, minute, second); break;
    }
}

/* TIME([option [, time [, format]]]): the time of day now, or the time given in the format (N
   when omitted), in the form the option names; E and R read the elapsed-time clock. */
void builtinTIME(const BuiltinCall *call) {
    char option = optionArgument(call, 1, "CEHLMNORSJT", 'N');
    char format = optionArgument(call, 3, "CHLMNST", 'N');
    struct timeval clockNow = now();
    struct tm t = localParts(clockNow.tv_sec);
    DayTime time = {t.tm_hour * 3600L + t.tm_min * 60L + t.tm_sec, (long)clockNow.tv_usec};
    long long epochSeconds = (long long)clockNow.tv_sec;
    if (argumentGiven(call, 2)) {
        const char *given = textArgument(call, 2, "");
        if (!readTime(given, format, &time)) builtinError(call, NOT_IN_FORMAT, given, format);
        epochSeconds += time.seconds - (t.tm_hour * 3600L + t.tm_min * 60L + t.tm_sec);
    }
    char text[64];
    switch (option) {
        case 'E': elapsed(text, sizeof text, false); break;
        case 'R': elapsed(text, sizeof text, true); break;
        case 'J': snprintf(text, sizeof text, "%.6f", (double)clock() / CLOCKS_PER_SEC); break;
        case 'O': snprintf(text, sizeof text, "%lld", (long long)t.tm_gmtoff * 1000000); break;
        default: formatTime(option, time, epochSeconds, text, sizeof text); break;
    }
    resultString(call, text);
}

/* ---- The entries generated programs call (see builtin_call.h) ---- */

REXXC_BUILTIN_ENTRY_POINT(DATE)
REXXC_BUILTIN_ENTRY_POINT(TIME)
