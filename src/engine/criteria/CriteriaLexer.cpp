/*
 * Cuts a statement's text into tokens on demand: next() skips white space, picks a rule from the
 * first character, and leaves the two delimited forms to quoted() and bracketed(). They share
 * pos_, which a successful call leaves just past the token; a call that fails leaves it at the
 * start of the offending text, so another call reports the same error. The text is held as a view,
 * so its owner must outlive the lexer.
 */
#include "engine/criteria/CriteriaLexer.h"

#include <QCoreApplication>

#include <utility>

namespace orlenta::engine {

namespace {

bool startsName(QChar c) {
    return c.isLetter() || c == u'_';
}
bool continuesName(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

CriteriaLexer::CriteriaLexer(QStringView text, QString errorPrefix)
    : text_(text), prefix_(std::move(errorPrefix)) {}

Error CriteriaLexer::error(const QString& what, qsizetype character) const {
    return Error{QCoreApplication::translate("CriteriaLexer", "%1: %2 at character %3.")
                     .arg(prefix_, what)
                     .arg(character)};
}

Result<CriteriaToken> CriteriaLexer::next() {
    const qsizetype n = text_.size();
    while (pos_ < n && text_[pos_].isSpace()) {
        ++pos_;
    }
    const qsizetype start = pos_;
    // At the end pos_ stays put, so further calls keep returning End.
    if (start >= n) {
        return CriteriaToken{TokenKind::End, start, 0, QString()};
    }
    const QChar c = text_[start];
    if (c == u'\'' || c == u'"') {
        return quoted(start, c.unicode());
    }
    if (c == u'[') {
        return bracketed(start);
    }
    if (startsName(c)) {
        while (pos_ < n && continuesName(text_[pos_])) {
            ++pos_;
        }
        return CriteriaToken{TokenKind::Name, start, pos_ - start,
                             text_.mid(start, pos_ - start).toString()};
    }
    if (isAsciiDigit(c)) {
        while (pos_ < n && isAsciiDigit(text_[pos_])) {
            ++pos_;
        }
        // The point belongs to the number only when a digit follows: 1.5 is one token, while "1."
        // gives 1 and the next call fails on the point.
        if (pos_ + 1 < n && text_[pos_] == u'.' && isAsciiDigit(text_[pos_ + 1])) {
            ++pos_;
            while (pos_ < n && isAsciiDigit(text_[pos_])) {
                ++pos_;
            }
        }
        return CriteriaToken{TokenKind::Number, start, pos_ - start,
                             text_.mid(start, pos_ - start).toString()};
    }
    // Two-character symbols come first, or <= would be cut into < and =.
    for (const char* symbol :
         {"<>", "<=", ">=", "!=", "=", "<", ">", "(", ")", ",", "*", "-", "+"}) {
        const QLatin1StringView s(symbol);
        if (text_.mid(start).startsWith(s)) {
            pos_ += s.size();
            return CriteriaToken{TokenKind::Symbol, start, s.size(), QString(s)};
        }
    }
    return error(QCoreApplication::translate("CriteriaLexer", "unexpected character '%1'").arg(c),
                 start + 1);
}

Result<CriteriaToken> CriteriaLexer::quoted(qsizetype start, char16_t quote) {
    QString value;
    qsizetype i = start + 1;
    const qsizetype n = text_.size();
    while (i < n) {
        if (text_[i] == quote) {
            // Only the kind of quote that opened the text counts here, so a text in double quotes
            // may hold a lone apostrophe. 'it''s' has length 7 and the value it's.
            if (i + 1 < n && text_[i + 1] == quote) {
                value.append(QChar(quote));  // a doubled quote stands for one
                i += 2;
                continue;
            }
            pos_ = i + 1;
            return CriteriaToken{TokenKind::Text, start, pos_ - start, value};
        }
        value.append(text_[i]);
        ++i;
    }
    return error(QCoreApplication::translate("CriteriaLexer", "unterminated quoted text starting"),
                 start + 1);
}

Result<CriteriaToken> CriteriaLexer::bracketed(qsizetype start) {
    // For [First Name] at offset 0, close is 11, the length 12 and the value the 10 characters
    // between.
    const qsizetype close = text_.indexOf(u']', start + 1);
    if (close < 0) {
        return error(
            QCoreApplication::translate("CriteriaLexer", "unterminated name in brackets starting"),
            start + 1);
    }
    pos_ = close + 1;
    return CriteriaToken{TokenKind::Name, start, pos_ - start,
                         text_.mid(start + 1, close - start - 1).toString()};
}

}  // namespace orlenta::engine
