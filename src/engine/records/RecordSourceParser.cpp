/*
 * Turns the text of a record source into a RecordSource: a bare table name or a SELECT without
 * WHERE gives an empty one, a WHERE adds the parsed criterion. The parser reads tokens from left
 * to right, with token_ handed from one step to the next, so the steps must run in the order of
 * the grammar. A step that fails leaves its reason in error_ and returns false, and the step that
 * called it passes the reason on. The two functions at the end go the other way and build criteria
 * text.
 */
#include "engine/criteria/Criteria.h"
#include "engine/criteria/CriteriaLexer.h"

#include <QCoreApplication>

#include <utility>

namespace orlenta::engine {

namespace {

// SELECT * FROM tblMain [WHERE condition], or the bare table name.
class SourceParser {
  public:
    SourceParser(const QString& text, AccentRule rule)
        : text_(text),
          rule_(rule),
          lexer_(text, QCoreApplication::translate("RecordSourceParser",
                                                   "Syntax error in SELECT statement")) {}

    // Runs once per parser, since the lexer moves on through the text and is not rewound.
    Result<RecordSource> parse() {
        CriteriaToken first;
        if (!take(first)) {
            return *error_;
        }
        if (!first.isKeyword(QLatin1StringView("SELECT"))) {
            return parseTableName(first);
        }
        // The order matters: parseFieldList leaves the token after the list in token_, expectFrom
        // looks at that one, and then the table name is read. Whichever link returns false has set
        // error_ first, so it can be dereferenced here.
        if (!parseFieldList() || !expectFrom() || !take(token_) || !checkTable(token_)) {
            return *error_;
        }
        if (!take(token_)) {
            return *error_;
        }
        // No condition: the result is the same as for the bare table name.
        if (token_.kind == TokenKind::End) {
            return RecordSource{};
        }
        if (!token_.isKeyword(QLatin1StringView("WHERE"))) {
            return lexer_.error(
                QCoreApplication::translate("RecordSourceParser",
                                            "expected WHERE or the end of the statement"),
                token_.character());
        }
        // The condition is parsed in place: blanking the head of the statement keeps
        // the character positions in its messages counting from the start.
        const qsizetype from = lexer_.position();
        // In `SELECT * FROM tblMain WHERE ID = 5` the name ID stands at index 28; with the head up
        // to WHERE replaced by as many spaces it is still at index 28 in the string parsed here.
        Result<Criterion> where = Criterion::parse(QString(from, u' ') + text_.mid(from), rule_);
        if (!where) {
            return where.error();
        }
        return RecordSource{std::move(where.value())};
    }

  private:
    // On a lexing error `into` keeps its old token and error_ holds the lexer's error.
    bool take(CriteriaToken& into) {
        Result<CriteriaToken> next = lexer_.next();
        if (!next) {
            error_ = next.error();
            return false;
        }
        into = std::move(next.value());
        return true;
    }

    // Returns false so that a check can record its error and give up in one return statement.
    bool failAt(const QString& what, const CriteriaToken& token) {
        error_ = lexer_.error(what, token.character());
        return false;
    }

    // A token that is no name is a syntax error with its place in the text; a name other than the
    // table's gives a plain message without a place. Case does not matter.
    bool checkTable(const CriteriaToken& token) {
        if (token.kind != TokenKind::Name) {
            return failAt(
                QCoreApplication::translate("RecordSourceParser", "expected a table name"), token);
        }
        if (token.value.compare(kWholeTable, Qt::CaseInsensitive) != 0) {
            error_ = Error{QCoreApplication::translate("RecordSourceParser", "Unknown table '%1'.")
                               .arg(token.value)};
            return false;
        }
        return true;
    }

    // Reached when the text does not begin with SELECT, so an empty text arrives here as an End
    // token and gets a message of its own.
    Result<RecordSource> parseTableName(const CriteriaToken& name) {
        if (name.kind == TokenKind::End) {
            return Error{
                QCoreApplication::translate("RecordSourceParser", "The record source is empty.")};
        }
        if (!checkTable(name)) {
            return *error_;
        }
        CriteriaToken rest;
        if (!take(rest)) {
            return *error_;
        }
        // Nothing may follow a bare name: `tblMain WHERE ID = 5` is refused at WHERE, because a
        // condition needs the full SELECT form.
        if (rest.kind != TokenKind::End) {
            return Error{
                QCoreApplication::translate("RecordSourceParser",
                                            "Syntax error in record source: unexpected '%1' at "
                                            "character %2.")
                    .arg(lexer_.source(rest))
                    .arg(rest.character())};
        }
        return RecordSource{};
    }

    // `*`, or a comma list of the table's fields (every row still carries all of them).
    bool parseFieldList() {
        // On success token_ is the first token after the list, which expectFrom then tests; the
        // `*` branch has to read one token further for the same reason.
        if (!take(token_)) {
            return false;
        }
        if (token_.isSymbol(u"*")) {
            return take(token_);
        }
        while (true) {
            // FROM is ruled out as a field name, so `SELECT FROM tblMain` and `SELECT ID, FROM
            // tblMain` report a missing field, not an unknown field called FROM.
            if (token_.kind != TokenKind::Name || token_.isKeyword(QLatin1StringView("FROM"))) {
                return failAt(QCoreApplication::translate("RecordSourceParser",
                                                          "expected '*' or a field name"),
                              token_);
            }
            // The names are checked and then dropped; the RecordSource does not record which were
            // listed.
            if (!fieldByName(token_.value)) {
                error_ = Error{QCoreApplication::translate(
                                   "RecordSourceParser", "Unknown field '%1' in SELECT statement.")
                                   .arg(token_.value)};
                return false;
            }
            if (!take(token_)) {
                return false;
            }
            if (!token_.isSymbol(u",")) {
                return true;
            }
            if (!take(token_)) {
                return false;
            }
        }
    }

    bool expectFrom() {
        if (!token_.isKeyword(QLatin1StringView("FROM"))) {
            return failAt(QCoreApplication::translate("RecordSourceParser", "expected FROM"),
                          token_);
        }
        return true;
    }

    // A reference, not a copy: the caller's string must outlive the parser. parseRecordSource
    // creates and uses the parser within one expression, which keeps to this.
    const QString& text_;
    AccentRule rule_;
    CriteriaLexer lexer_;
    CriteriaToken token_;
    std::optional<Error> error_;
};

}  // namespace

Result<RecordSource> parseRecordSource(const QString& text, AccentRule rule) {
    return SourceParser(text, rule).parse();
}

}  // namespace orlenta::engine

namespace orlenta::engine {

// A quote inside the text is doubled so that it does not end the literal: with a single quote,
// l'eau becomes 'l''eau'.
QString QuotedLiteral(const QString& text, QChar quote) {
    QString doubled = text;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

// The asterisks go on before quoting, so they end up inside the literal: body and l'eau give body
// LIKE '*l''eau*'.
QString ContainsCriterion(const QString& field, const QString& text) {
    return field + QStringLiteral(" LIKE ") +
           QuotedLiteral(QLatin1Char('*') + text + QLatin1Char('*'), QLatin1Char('\''));
}

}  // namespace orlenta::engine
