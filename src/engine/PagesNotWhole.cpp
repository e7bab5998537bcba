/*
 * Collects the sections whose page is not a whole number and words the notice about them. A caller
 * tests a column with isNullOrWholeNumber, passes the IDs of failing rows to add, and finally
 * turns the tally into text. The count covers all added sections, while the list of IDs stops at
 * kIdsNamed.
 */
#include "engine/PagesNotWhole.h"

#include <QByteArray>
#include <QStringList>

#include <sqlite3.h>

#include <cmath>

namespace orlenta::engine {

void PagesNotWhole::add(qint64 id) {
    ++count;
    if (firstIds.size() < static_cast<size_t>(kIdsNamed)) {
        firstIds.push_back(id);
    }
}

bool isNullOrWholeNumber(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
        case SQLITE_INTEGER:
            return true;
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, column);
            // Infinity equals its own truncation, so it has to be excluded separately.
            return std::isfinite(value) && value == std::trunc(value);
        }
        case SQLITE_TEXT: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            bool whole = false;
            // Wraps SQLite's buffer without copying it, so it is read before the statement moves
            // on. Blanks around the number are allowed, but "12.0" or a number beyond 64 bits
            // fails.
            QByteArray::fromRawData(text, sqlite3_column_bytes(statement, column))
                .trimmed()
                .toLongLong(&whole);
            return whole;
        }
        default:
            return false;  // bytes
    }
}

QString pagesNotWholeNotice(const QString& path, const PagesNotWhole& pages) {
    if (pages.count == 0) {
        return QString();
    }
    QStringList ids;
    for (const qint64 id : pages.firstIds) {
        ids << QString::number(id);
    }
    // With seven sections, five are named and this is 2, giving "1, 2, 3, 4, 5 and 2 more".
    const int unnamed = pages.count - static_cast<int>(ids.size());
    QString named;
    if (unnamed > 0) {
        named = ids.join(QStringLiteral(", ")) + QStringLiteral(" and %1 more").arg(unnamed);
    } else if (ids.size() > 1) {
        const QString last = ids.takeLast();
        named = ids.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    } else {
        named = ids.value(0);
    }
    if (pages.count == 1) {
        return QStringLiteral(
                   "In the book file %1, the page of the section with ID %2 is not a "
                   "whole number. The book is read as usual, but that section may "
                   "be shown on the wrong page.")
            .arg(path, named);
    }
    // All values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    return QStringLiteral(
               "In the book file %1, the page of %2 sections is not a whole number: "
               "those with ID %3. The book is read as usual, but those sections may "
               "be shown on the wrong page.")
        .arg(path, QString::number(pages.count), named);
}

}  // namespace orlenta::engine
