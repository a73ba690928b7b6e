#include "common/platform/CrashHandler.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>

namespace {

void putDigits(char *out, long long value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

} // namespace

void CrashHandler::formatStamp(long long localSeconds, char *out)
{
    long long days = localSeconds / 86400;
    long long secondsOfDay = localSeconds % 86400;
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    // Days since 1970 to a proleptic Gregorian date, counted in 400-year eras from 0000-03-01
    // so that the leap day falls at the end of each year.
    const long long shifted = days + 719468;
    const long long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const long long dayOfEra = shifted - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    putDigits(out, year, 4);
    putDigits(out + 4, month, 2);
    putDigits(out + 6, day, 2);
    putDigits(out + 8, secondsOfDay / 3600, 2);
    putDigits(out + 10, secondsOfDay / 60 % 60, 2);
    putDigits(out + 12, secondsOfDay % 60, 2);
    out[14] = '\0';
}

// The null store is the point here: the undefined-behaviour sanitizer must let the fault through.
__attribute__((no_sanitize("null"))) void CrashHandler::crashOnPurpose(const QByteArray &kind)
{
    if (kind == "segv") {
        // Read through a volatile so the compiler cannot see the null and turn the store
        // into a different trap.
        static volatile std::uintptr_t address = 0;
        *reinterpret_cast<volatile int *>(address) = 1;
    } else if (kind == "abort") {
        std::abort();
    } else if (kind == "fpe") {
        std::raise(SIGFPE);
    } else if (kind == "ill") {
        std::raise(SIGILL);
#ifdef SIGBUS
    } else if (kind == "bus") {
        std::raise(SIGBUS);
#endif
    }
}
