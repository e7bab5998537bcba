#pragma once

#include "engine/base/Result.h"

#include <QString>
#include <QStringView>

namespace orlenta::engine {

enum class TokenKind { End, Name, Number, Text, Symbol };

struct CriteriaToken {
    TokenKind kind = TokenKind::End;
    qsizetype start = 0;   // 0-based offset in the statement
    qsizetype length = 0;  // as written, quotes and brackets included
    QString value;         // Name: without brackets; Text: unquoted; Number, Symbol: as written

    bool isSymbol(QStringView symbol) const { return kind == TokenKind::Symbol && value == symbol; }
    bool isKeyword(QLatin1StringView word) const {
        return kind == TokenKind::Name && value.compare(word, Qt::CaseInsensitive) == 0;
    }
    // 1-based, as messages count characters.
    qsizetype character() const { return start + 1; }
};

// Splits a criterion or a SELECT into tokens one at a time, so that a statement can
// hand the rest of its text to another parser.
class CriteriaLexer {
  public:
    // `errorPrefix` opens every message, e.g. "Syntax error in criteria".
    CriteriaLexer(QStringView text, QString errorPrefix);

    Result<CriteriaToken> next();
    qsizetype position() const { return pos_; }
    QStringView source(const CriteriaToken& token) const {
        return text_.mid(token.start, token.length);
    }
    Error error(const QString& what, qsizetype character) const;

  private:
    Result<CriteriaToken> quoted(qsizetype start, char16_t quote);
    Result<CriteriaToken> bracketed(qsizetype start);

    QStringView text_;
    QString prefix_;
    qsizetype pos_ = 0;
};

}  // namespace orlenta::engine
