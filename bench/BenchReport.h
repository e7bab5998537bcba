/*
 * Runs work under a monotonic clock and prints the resulting figures to standard output as
 * markdown table rows. Seconds come from a single timing or from a median of several; the row
 * printers put them into readable units and pass the finished line to one flushing print helper.
 * In the overload that takes plain seconds the ratio is ours over the peer's, so a figure below 1
 * means ours took less time.
 */
#pragma once

// What the benchmarks share to time their work and print their markdown rows.
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace orlenta::bench {

using Clock = std::chrono::steady_clock;

inline void say(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

inline double secondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// There is no warm-up, so a cold first run is among the samples. runs must be at least 1, as the
// middle element is read unconditionally; an even count gives the upper middle, times[2] of 4.
inline double medianOf(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(secondsOf(work));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// For example, 0.00025 s becomes "250.0 us" and 1.5 s becomes "1500.00 ms".
inline QString timeText(double seconds) {
    if (seconds < 1e-3) {
        return QString::number(seconds * 1e6, 'f', 1) + " us";
    }
    return QString::number(seconds * 1e3, 'f', 2) + " ms";
}

// | what | ours | peer | peer's | ratio |
inline void row(const QString& what, const QString& ours, const QString& peerName,
                const QString& peer, double ratio) {
    say(QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
            .arg(what, -48)
            .arg(ours, 11)
            .arg(peerName, -30)
            .arg(peer, 11)
            .arg(QString::number(ratio, 'f', 2) + "x", 7));
}

inline void row(const QString& what, double ours, const QString& peerName, double peer) {
    row(what, timeText(ours), peerName, timeText(peer), ours / peer);
}

}  // namespace orlenta::bench
