/*
 * Asks the operating system for the running totals of the whole process, through Win32 calls on
 * Windows and getrusage elsewhere; nothing is kept between calls, so a stretch of work is timed by
 * subtracting two readings.
 */
#include "process_usage.h"

#ifdef _WIN32
#include <psapi.h>
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace bsz::bench {

#ifdef _WIN32

namespace {
double Seconds(const FILETIME& t) {
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined;
    // high 1, low 0 gives 4294967296 ticks, about 429.5 s.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    return static_cast<double>(ticks) / 1e7;  // in units of 100 ns
}
}  // namespace

double ProcessorSeconds() {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    return Seconds(kernel) + Seconds(user);
}

double PeakMemoryMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    // A failed query reads as 0 MB.
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

#else

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Microseconds may sum past a million without a carry: 1.6 s user and 0.7 s system give 1 +
    // 1.3 = 2.3.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // Linux counts in kilobytes
}

#endif

}  // namespace bsz::bench
