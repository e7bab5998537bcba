/*
 * Picks the feast to offer first by turning English month-and-day texts into dates of the current
 * year and counting the days from today.
 */
#include "wizard/FeastCalendar.h"

#include <QLocale>
#include <QStringList>

namespace orlenta::wizard {
namespace {

constexpr int kDaysAhead = 18;

// "March 21" in the given year; invalid when the text is not an English month and a day.
QDate dateInYear(const QString& monthAndDay, int year) {
    const QStringList parts = monthAndDay.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Exactly two words are accepted, so "March" or "March 21 1990" gives an invalid date.
    if (parts.size() != 2) {
        return {};
    }
    // A fixed locale, so that "March" is understood whatever language the system uses.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month) {
        if (english.monthName(month, QLocale::LongFormat).compare(parts[0], Qt::CaseInsensitive) ==
            0) {
            bool isNumber = false;
            const int day = parts[1].toInt(&isNumber);
            // QDate turns an impossible day such as February 30 into an invalid date, which the
            // caller passes over.
            return isNumber ? QDate(year, month, day) : QDate();
        }
    }
    return {};
}

}  // namespace

QString FeastEntry(const QString& name, const QString& date) {
    return name + QStringLiteral(" (") + date + QStringLiteral(")");
}

int ComingFeast(const std::array<QString, kFeastCount + 1>& feastDates, QDate today) {
    // Stands when no feast qualifies. The loop runs on after a match, so a later one replaces an
    // earlier one.
    int chosen = kFeastCount;
    for (int i = 1; i <= kFeastCount; ++i) {
        const QDate feast = dateInYear(feastDates[static_cast<size_t>(i)], today.year());
        if (!feast.isValid()) {
            continue;
        }
        const qint64 days = today.daysTo(feast);
        // Both ends count: on March 3, March 21 is 18 days away and qualifies; on March 2 it is 19
        // away and does not.
        if (days >= 0 && days <= kDaysAhead) {
            chosen = i;
        }
    }
    return chosen;
}

}  // namespace orlenta::wizard
