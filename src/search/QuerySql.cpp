/*
 * Writes the query dialog's terms as an SQL selection and reads them back out of such a text. The
 * two directions depend on each other: the fixed beginning, the quoting and the stars have to
 * change together.
 */
#include "search/QuerySql.h"

#include "engine/criteria/Criteria.h"

namespace orlenta::search {

QString QuotedContainsPattern(const QString& term) {
    return engine::QuotedLiteral(QLatin1Char('*') + term + QLatin1Char('*'), QLatin1Char('"'));
}

std::optional<QString> BuildQuerySql(const std::array<QString, kQueryTermCount>& terms,
                                     const std::array<QString, kQueryTermCount - 1>& joins) {
    if (terms[0].isEmpty()) {
        return std::nullopt;
    }
    QString sql =
        QStringLiteral("SELECT * FROM tblMain WHERE body LIKE ") + QuotedContainsPattern(terms[0]);
    for (size_t i = 1; i < terms.size(); ++i) {
        if (terms[i].isEmpty()) {
            continue;
        }
        // With the terms lord, empty and king and the joins AND and OR, the empty term takes its
        // AND with it, and joins[1] puts OR before king.
        sql += QLatin1Char(' ') + joins[i - 1] + QStringLiteral(" body LIKE ") +
               QuotedContainsPattern(terms[i]);
    }
    return sql;
}

QStringList QueryTermsOf(const QString& sql) {
    QStringList terms;
    if (!sql.startsWith(QStringLiteral("SELECT * FROM tblMain WHERE body LIKE "))) {
        return terms;
    }
    const QString opening = QStringLiteral(" LIKE \"*");
    // A term that itself contains this opening cannot be mistaken for one, because its quote is
    // doubled inside the literal.
    qsizetype at = sql.indexOf(opening);
    while (at >= 0) {
        // The literal runs to the first quote that is not doubled; its pattern ends in a star.
        QString pattern;
        qsizetype i = at + opening.size();
        while (i < sql.size()) {
            if (sql[i] == QLatin1Char('"')) {
                if (i + 1 < sql.size() && sql[i + 1] == QLatin1Char('"')) {
                    pattern += QLatin1Char('"');
                    i += 2;
                    continue;
                }
                break;
            }
            pattern += sql[i];
            ++i;
        }
        // An unclosed literal or a missing star discards the terms already gathered too, so the
        // caller never gets part of a list.
        if (i >= sql.size() || !pattern.endsWith(QLatin1Char('*'))) {
            return {};  // not the dialog's own writing
        }
        // Removes just the closing star that was added, so a term typed as a* keeps its own.
        pattern.chop(1);
        terms << pattern;
        at = sql.indexOf(opening, i + 1);
    }
    return terms;
}

}  // namespace orlenta::search
