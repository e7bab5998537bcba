#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace orlenta::wizard {

inline constexpr int kFeastCount = 19;

// The calendar's names and dates ("March 21"), indexed 1 to 19 in calendar order; entry 0
// is unused. Fixed for the run.
const std::array<QString, kFeastCount + 1>& FeastNames();
const std::array<QString, kFeastCount + 1>& FeastDates();

// "Splendor (March 21)": how a feast is listed for choosing.
QString FeastEntry(const QString& name, const QString& date);

// The index (1 to 19) of the feast to offer first: the one that falls today or within the
// next 18 days of this year, the highest index when several do, else 19. Dates are the
// calendar's "March 21" forms; one that cannot be read never qualifies.
int ComingFeast(const std::array<QString, kFeastCount + 1>& feastDates, QDate today);

}  // namespace orlenta::wizard
