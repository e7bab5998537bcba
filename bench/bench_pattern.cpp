// Worst cases of the pattern matcher: patterns full of single-character wildcards over a
// long section that almost matches everywhere. Prints the time of each.
#include "engine/criteria/Pattern.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

using orlenta::engine::LikePattern;

namespace {

// Compiles each pattern before the timer starts, then times a single match with no warm-up, so the
// figure covers matching alone. A pattern that does not compile prints its message in place of a
// time, and main goes on to the next case.
void timeMatch(const char* name, const QString& pattern, const QString& text) {
    const auto compiled = LikePattern::compile(pattern);
    if (!compiled) {
        std::printf("%s: %s\n", name, qPrintable(compiled.message()));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    const bool matched = compiled.value().matches(text);
    std::printf("%-48s %8.1f ms  (%s)\n", name, double(timer.nsecsElapsed()) / 1e6,
                matched ? "match" : "no match");
}

}  // namespace

int main() {
    // The section holds no b, so the run of ?a pairs fits almost anywhere and fails only at the
    // letter after it.
    const QString section(1'000'000, QLatin1Char('a'));
    timeMatch("* + 1,000 x ?a + b* over 1 M characters",
              QLatin1Char('*') + QStringLiteral("?a").repeated(1000) + QStringLiteral("b*"),
              section);
    // These pairs span 32,766 characters of text before the b is tried.
    timeMatch("* + 16,383 x ?a + b* over 1 M characters",
              QLatin1Char('*') + QStringLiteral("?a").repeated(16383) + QStringLiteral("b*"),
              section);
    timeMatch("* + 1,000 x [a-c]# + b* over 1 M characters",
              QLatin1Char('*') + QStringLiteral("[a-c]#").repeated(1000) + QStringLiteral("b*"),
              QStringLiteral("a1").repeated(500'000));
    timeMatch("*a*a*...*b (1,000 stars) over 1 M characters",
              QStringLiteral("*a").repeated(1000) + QStringLiteral("*b*"), section);
    return 0;
}
