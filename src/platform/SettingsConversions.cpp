/*
 * Reads settings text as whole numbers or booleans and gives nullopt for text that does not fit.
 * parseWholeNumber does the work digit by digit in 64 bits; parseInt16 and parseInt32 reach it
 * through parseInRange, so all three share one syntax and one rounding rule. parseBoolean compares
 * words and does not use the number parser.
 */
#include "platform/SettingsStore.h"

#include <limits>

namespace orlenta::platform {

namespace {

// ASCII digits only: QChar::isDigit would accept other scripts too, and subtracting '0' from those
// does not give their value.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

template <typename Int>
std::optional<Int> parseInRange(const QString& text) {
    // The range is checked after rounding: as qint16, "32767.4" gives 32767, but "32767.5" becomes
    // 32768 and is refused.
    const auto number = parseWholeNumber(text);
    if (!number || *number < std::numeric_limits<Int>::min() ||
        *number > std::numeric_limits<Int>::max()) {
        return std::nullopt;
    }
    return static_cast<Int>(*number);
}

}  // namespace

std::optional<qint64> parseWholeNumber(const QString& text) {
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }

    // The magnitude may reach 2^63 for the most negative value.
    constexpr quint64 kLimit = quint64(1) << 63;
    quint64 magnitude = 0;
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        const quint64 digit = quint64(s[i].unicode() - '0');
        // Tests before multiplying, so magnitude never passes 2^63. After 922337203685477580 a
        // final 8 is still accepted and a 9 is not.
        if (magnitude > (kLimit - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }

    // The fraction only decides the rounding: above a half rounds up, below down, an
    // exact half to the even neighbour.
    int firstFractionDigit = 0;
    bool restNonZero = false;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        bool first = true;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            const int digit = s[i].unicode() - '0';
            if (first) {
                firstFractionDigit = digit;
                first = false;
            } else if (digit != 0) {
                restNonZero = true;
            }
        }
    }
    // Refuses text without digits, such as "-" or ".", and anything left over, as in "12px". "5."
    // and ".5" pass.
    if (!anyDigit || i != s.size()) {
        return std::nullopt;
    }

    // "2.5" gives 2, "3.5" gives 4 and "2.501" gives 3. The sign is applied later, so "-3.5" gives
    // -4.
    const bool roundUp = firstFractionDigit > 5 || (firstFractionDigit == 5 && restNonZero) ||
                         (firstFractionDigit == 5 && !restNonZero && magnitude % 2 == 1);
    if (roundUp) {
        if (magnitude == kLimit) {
            return std::nullopt;
        }
        ++magnitude;
    }
    if (negative) {
        // 2^63 has no positive qint64 to negate, so the minimum is returned directly.
        if (magnitude == kLimit) {
            return std::numeric_limits<qint64>::min();
        }
        return -static_cast<qint64>(magnitude);
    }
    if (magnitude >= kLimit) {
        return std::nullopt;
    }
    return static_cast<qint64>(magnitude);
}

std::optional<qint16> parseInt16(const QString& text) {
    return parseInRange<qint16>(text);
}

std::optional<qint32> parseInt32(const QString& text) {
    return parseInRange<qint32>(text);
}

std::optional<bool> parseBoolean(const QString& text) {
    const QString s = text.trimmed();
    // Only the words ignore case; the numbers must match exactly, so "2", "+1" and "1.0" give
    // nullopt.
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || s == QLatin1String("-1") ||
        s == QLatin1String("1")) {
        return true;
    }
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace orlenta::platform
