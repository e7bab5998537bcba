#include "engine/book/IdRanges.h"

#include <QList>

#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace orlenta::engine {

namespace {

// Bounds within which a double holds every whole number exactly.
constexpr qint64 kExactLimit = qint64(1) << 53;

// How the statement walks tblMain: the index it follows ("INDEX name"), or "table" for the
// table's own order; nothing when it sorts apart or walks anything else.
std::optional<QByteArray> pathOf(sqlite3* db, const QByteArray& sql, bool search) {
    sqlite3_stmt* plan = nullptr;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).constData(), -1, &plan, nullptr) !=
        SQLITE_OK) {
        return std::nullopt;
    }
    std::optional<QByteArray> path;
    int steps = 0;
    while (sqlite3_step(plan) == SQLITE_ROW) {
        const QByteArray detail(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        const QByteArray walk = search ? "SEARCH tblMain USING " : "SCAN tblMain";
        if (++steps > 1 || !detail.startsWith(walk)) {
            path.reset();
            break;
        }
        const qsizetype index = detail.indexOf("INDEX ");
        if (index >= 0) {
            path = detail.mid(index).split(' ').value(1);
        } else if (search ? detail.contains("PRIMARY KEY") : detail == walk) {
            path = "table";
        }
    }
    sqlite3_finalize(plan);
    return path;
}

// The ID at one end of the whole numbers a double holds, nothing when there is none.
std::optional<qint64> endOfIds(sqlite3* db, const char* order) {
    const QByteArray sql =
        QByteArray("SELECT ID FROM tblMain WHERE ID >= ?1 AND ID <= ?2 ORDER BY ID ") + order +
        " LIMIT 1";
    sqlite3_stmt* statement = nullptr;
    std::optional<qint64> end;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_int64(statement, 1, -kExactLimit) == SQLITE_OK &&
        sqlite3_bind_int64(statement, 2, kExactLimit) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        end = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return end;
}

QByteArray declaredType(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    QByteArray type;
    if (sqlite3_prepare_v2(db,
                           "SELECT type FROM pragma_table_info('tblMain') "
                           "WHERE name = 'ID' COLLATE NOCASE",
                           -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return type;
}

}  // namespace

IdRanges IdRanges::of(sqlite3* db, const QByteArray& columns, int stretches) {
    IdRanges ranges;
    if (stretches < 2) {
        return ranges;
    }
    // Bounds compare as numbers only where the column holds numbers as numbers (its type
    // names INT, as SQLite reads a type): text of digits in a column of text sorts as text.
    if (!declaredType(db).toUpper().contains("INT")) {
        return ranges;
    }
    const QByteArray whole = selectAll(columns);
    IdRanges probe;
    probe.points = {0, 1};
    const std::optional<QByteArray> path = pathOf(db, whole, false);
    if (!path || pathOf(db, probe.select(columns, 1), true) != path ||
        pathOf(db, probe.select(columns, 2), true) != path) {
        return ranges;
    }
    const std::optional<qint64> low = endOfIds(db, "ASC");
    const std::optional<qint64> high = endOfIds(db, "DESC");
    if (!low || !high || *high - *low < stretches) {
        return ranges;
    }
    for (int k = 1; k < stretches; ++k) {
        ranges.points.push_back(*low + (*high - *low) * k / stretches);
    }
    return ranges;
}

QByteArray IdRanges::selectAll(const QByteArray& columns) {
    return "SELECT " + columns + " FROM tblMain ORDER BY ID";
}

QByteArray IdRanges::select(const QByteArray& columns, size_t k) const {
    return "SELECT " + columns + " FROM tblMain WHERE ID >= ?1" +
           (k < points.size() ? " AND ID < ?2" : "") + " ORDER BY ID";
}

bool IdRanges::bind(sqlite3_stmt* statement, size_t k) const {
    return sqlite3_bind_int64(statement, 1, points[k - 1]) == SQLITE_OK &&
           (k == points.size() || sqlite3_bind_int64(statement, 2, points[k]) == SQLITE_OK);
}

std::optional<size_t> IdRanges::cutAt(qint64 point) {
    if (points.empty() || point < -kExactLimit || point > kExactLimit) {
        return std::nullopt;
    }
    auto at = std::lower_bound(points.begin(), points.end(), point);
    if (at == points.begin()) {
        return 1;
    }
    if (at == points.end() || *at != point) {
        at = points.insert(at, point);
    }
    return static_cast<size_t>(at - points.begin()) + 1;
}

bool IdRanges::isBefore(sqlite3_stmt* statement, int column, qint64 point) {
    // NULL sorts before every number, and text and bytes after them all.
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return true;
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column) < point;
        case SQLITE_FLOAT:
            // Exact: a point lies within the whole numbers a double holds.
            return sqlite3_column_double(statement, column) < static_cast<double>(point);
        default:
            return false;
    }
}

}  // namespace orlenta::engine
