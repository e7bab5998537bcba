/*
 * Holds the table of 19 feasts and picks the one the wizard offers first. The table is plain text,
 * turned once into two QString arrays whose entry 0 stays empty, so that indexes run from 1.
 * ComingFeast reads each date text back into a QDate of today's year and measures its distance
 * from today, using the table its caller passes in.
 */
#include "wizard/FeastCalendar.h"

#include <QLocale>
#include <QStringList>

namespace orlenta::wizard {
namespace {

constexpr int kDaysAhead = 18;

struct Feast {
    const char* name;
    const char* date;
};

constexpr std::array<Feast, kFeastCount> kFeasts = {{
    {"Splendor", "March 21"},  {"Glory", "April 9"},          {"Beauty", "April 28"},
    {"Grandeur", "May 17"},    {"Light", "June 5"},           {"Mercy", "June 24"},
    {"Words", "July 13"},      {"Perfection", "August 1"},    {"Names", "August 20"},
    {"Might", "September 8"},  {"Will", "September 27"},      {"Knowledge", "October 16"},
    {"Power", "November 4"},   {"Speech", "November 23"},     {"Questions", "December 12"},
    {"Honour", "December 31"}, {"Sovereignty", "January 19"}, {"Dominion", "February 7"},
    {"Loftiness", "March 2"},
}};

// The pointer to member picks the column, so one loop serves both tables. Row i lands at i + 1:
// "Splendor" goes from row 0 to entry 1.
std::array<QString, kFeastCount + 1> feastColumn(const char* Feast::*column) {
    std::array<QString, kFeastCount + 1> table;
    for (size_t i = 0; i < kFeasts.size(); ++i) {
        table[i + 1] = QString::fromUtf8(kFeasts[i].*column);
    }
    return table;
}

// "March 21" in the given year; invalid when the text is not an English month and a day.
QDate dateInYear(const QString& monthAndDay, int year) {
    const QStringList parts = monthAndDay.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        return {};
    }
    // Month names are matched in English whatever the system language, because the table is
    // written in English.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month) {
        if (english.monthName(month, QLocale::LongFormat).compare(parts[0], Qt::CaseInsensitive) ==
            0) {
            bool isNumber = false;
            const int day = parts[1].toInt(&isNumber);
            // A day the month lacks, such as "February 30", also gives an invalid date.
            return isNumber ? QDate(year, month, day) : QDate();
        }
    }
    return {};
}

}  // namespace

const std::array<QString, kFeastCount + 1>& FeastNames() {
    static const std::array<QString, kFeastCount + 1> names = feastColumn(&Feast::name);
    return names;
}

const std::array<QString, kFeastCount + 1>& FeastDates() {
    static const std::array<QString, kFeastCount + 1> dates = feastColumn(&Feast::date);
    return dates;
}

QString FeastEntry(const QString& name, const QString& date) {
    return name + QStringLiteral(" (") + date + QStringLiteral(")");
}

int ComingFeast(const std::array<QString, kFeastCount + 1>& feastDates, QDate today) {
    // Stays 19 when no date qualifies. On February 8 the next feast, March 2, is at least 22 days
    // off, and 19 is returned all the same.
    int chosen = kFeastCount;
    for (int i = 1; i <= kFeastCount; ++i) {
        const QDate feast = dateInYear(feastDates[static_cast<size_t>(i)], today.year());
        if (!feast.isValid()) {
            continue;
        }
        const qint64 days = today.daysTo(feast);
        // Both ends count. On March 3, March 21 is 18 days away and entry 1 is chosen; on March 2
        // it is 19 away, and entry 19, at 0 days, wins.
        if (days >= 0 && days <= kDaysAhead) {
            chosen = i;
        }
    }
    return chosen;
}

}  // namespace orlenta::wizard
