#pragma once

#include "engine/table/BookTable.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace orlenta::testing {

// `field LIKE 'pattern'`, the pattern quoted.
QString likeOf(const QString& field, const QString& pattern);

QString randomText(QRandomGenerator& random, const QString& letters, int shortest, int longest);
// Sections of random texts over a few letters, one in ten of them NULL.
engine::BookTable randomBook(QRandomGenerator& random, const QString& letters, int sections,
                             int longest);
// Two to seven random terms, and the AND or OR that joins each to the one before.
void randomQuery(QRandomGenerator& random, const QString& letters, QStringList& terms,
                 QStringList& joins);
// The reference for a query of terms joined by AND and OR: each term's LIKE asked of the
// plainest matcher, then AND before OR, as the query text reads.
bool referenceQuery(const std::optional<QString>& body, const QStringList& terms,
                    const QStringList& joins, engine::AccentRule rule = engine::AccentRule::Kept);
// The query of `body LIKE '*term*'` over the table, asked every way a criterion is asked
// (the first match also from just past each of the first and last few matches), against
// the reference.
void checkQuery(const engine::BookTable& table, const QStringList& terms, const QStringList& joins,
                engine::AccentRule rule = engine::AccentRule::Kept);

struct NamedQuery {
    const char* name;
    QStringList terms;
    QStringList joins;
};
// Each query as two rows: with the vector scans, and with the plain loops that processors
// without them take.
void addRowsBothWays(std::initializer_list<NamedQuery> queries);
// The fetched query over the table, the scans as the row asks.
void checkFetchedQuery(const engine::BookTable& table);

}  // namespace orlenta::testing
