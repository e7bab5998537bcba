/*
 * Counts the sections whose page is not a whole number and words one translated notice about them.
 * A tally keeps the full count but only the first few IDs, and a second tally can be merged in
 * behind it. The notice is then built from both, and is empty when the count is zero.
 */
#include "engine/table/PagesNotWhole.h"

#include <QCoreApplication>
#include <QStringList>

namespace orlenta::engine {

void PagesNotWhole::add(qint64 id) {
    ++count;
    if (firstIds.size() < static_cast<size_t>(kIdsNamed)) {
        firstIds.push_back(id);
    }
}

void PagesNotWhole::add(const PagesNotWhole& later) {
    for (const qint64 id : later.firstIds) {
        add(id);
    }
    // The loop has already counted the IDs it passed on, so only the unnamed rest is added: a
    // later tally of 7 with 5 IDs adds 5 above and 2 here.
    count += later.count - static_cast<int>(later.firstIds.size());
}

QString pagesNotWholeNotice(const QString& path, const PagesNotWhole& pages) {
    if (pages.count == 0) {
        return QString();
    }
    QStringList ids;
    for (const qint64 id : pages.firstIds) {
        ids << QString::number(id);
    }
    const int unnamed = pages.count - static_cast<int>(ids.size());
    QString named;
    if (unnamed > 0) {
        named = ids.join(QStringLiteral(", ")) +
                QCoreApplication::translate("PagesNotWhole", " and %1 more").arg(unnamed);
    } else if (ids.size() > 1) {
        // Taken off the list before the join so that it is not named twice: 4, 7, 9 gives "4, 7
        // and 9".
        const QString last = ids.takeLast();
        named = ids.join(QStringLiteral(", ")) +
                QCoreApplication::translate("PagesNotWhole", " and ") + last;
    } else {
        named = ids.value(0);
    }
    if (pages.count == 1) {
        // The two-argument arg fills both places in one pass, so a "%2" within the path is left
        // alone.
        return QCoreApplication::translate(
                   "PagesNotWhole",
                   "In the book file %1, the page of the section with ID %2 is not a "
                   "whole number. The book is read as usual, but that section may "
                   "be shown on the wrong page.")
            .arg(path, named);
    }
    return QCoreApplication::translate(
               "PagesNotWhole",
               "In the book file %1, the page of %2 sections is not a whole number: "
               "those with ID %3. The book is read as usual, but those sections may "
               "be shown on the wrong page.")
        .arg(path, QString::number(pages.count), named);
}

}  // namespace orlenta::engine
