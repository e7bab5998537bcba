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
        sql += QLatin1Char(' ') + joins[i - 1] + QStringLiteral(" body LIKE ") +
               QuotedContainsPattern(terms[i]);
    }
    return sql;
}

}  // namespace orlenta::search
