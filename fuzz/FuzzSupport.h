#pragma once

#include "engine/table/BookTable.h"

#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace orlenta::fuzz {

// Input bytes as text; invalid UTF-8 turns into replacement characters, as from a file.
inline QString textOf(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Where the file targets write their inputs: memory when the system offers it, since every
// input is written, synced and read back.
inline QString scratchFolder() {
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                     : QDir::tempPath();
}

// A disagreement with the reference: report it and stop, so libFuzzer keeps the input.
[[noreturn]] inline void mismatch(const char* what, const QString& input) {
    std::fprintf(stderr, "reference check failed: %s\ninput: %s\n", what, qPrintable(input));
    std::abort();
}

// A few sections with NULLs, accents, digits and quotes, for criteria to run over; two
// long enough that scans look at whole blocks of them, side by side.
inline const engine::BookTable& sampleTable() {
    static const engine::BookTable table({
        {1, 3, QStringLiteral("I. THE FIRST"), QStringLiteral("It's a fine day."), std::nullopt},
        {2, 3, std::nullopt, QStringLiteral("Alpha and \"beta\" 42."), QStringLiteral("Béta")},
        {3, std::nullopt, QString(), QString(), QString()},
        {-4, 57, QStringLiteral("Négatif"), std::nullopt, QStringLiteral("x")},
        {5, 206, QStringLiteral("*?#[]"), QStringLiteral("line\r\nbreak"), QStringLiteral(" ")},
        {6, 207, QStringLiteral("VI"),
         QStringLiteral("The thing that is, is; and the thing that was, was. Élan 42, ça va."),
         QStringLiteral("A note that runs on past one block of thirty-two, at the least.")},
        {7, 208, QStringLiteral("VII"),
         QStringLiteral("Beta alpha gamma delta, and then the end: quiet, quite, quit, quote."),
         std::nullopt},
    });
    return table;
}

}  // namespace orlenta::fuzz
