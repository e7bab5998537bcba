#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace orlenta::search {

inline constexpr int kQueryTermCount = 7;

// A LIKE pattern that finds the term anywhere in a body, as a double-quoted literal
// whose own double quotes are doubled, so the term cannot reach beyond its pattern.
QString QuotedContainsPattern(const QString& term);

// The selection the query dialog describes. joins[k] ("AND" or "OR") joins terms[k + 1]
// to the terms before it; empty terms are left out with their join. No parentheses are
// added, so AND binds before OR. Empty when the first term is empty (blanks count).
std::optional<QString> BuildQuerySql(const std::array<QString, kQueryTermCount>& terms,
                                     const std::array<QString, kQueryTermCount - 1>& joins);

// The terms of a selection BuildQuerySql wrote, in order, each as it was typed; none for
// any other record source.
QStringList QueryTermsOf(const QString& sql);

}  // namespace orlenta::search
