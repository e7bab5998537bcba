#pragma once

#include "engine/text/AccentFold.h"
#include "engine/text/CaseFold.h"

#include <QChar>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace orlenta::testing {

// Each Latin letter with accents as the letter alone: its canonical decomposition, when that
// is the letter and marks only, without the marks.
inline QString withoutAccents(const QString& text) {
    QString plain;
    for (const QChar c : text) {
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        bool marks = d.size() > 1 && d[0].isLetter() && d[0].script() == QChar::Script_Latin;
        for (qsizetype i = 1; i < d.size(); ++i) {
            marks = marks && d[i].isMark();
        }
        plain += marks ? d[0] : c;
    }
    return plain;
}

// The plainest possible LIKE matcher, to check the real one against: the pattern read into
// one token per character class, then a table of which pattern suffix matches which text
// suffix. Quadratic, so only for short texts. nullopt when the pattern is invalid. Where
// accents are ignored, pattern and text lose them first (a range its ends, unless that
// turns it round).
inline std::optional<bool> referenceLike(const QString& pattern, const QString& text,
                                         engine::AccentRule rule = engine::AccentRule::Kept) {
    const bool plain = rule == engine::AccentRule::Ignored;
    const auto fold = [plain](const QString& t) {
        return engine::foldCase(plain ? withoutAccents(t) : t);
    };
    struct Token {
        enum Kind { Star, Any, Digit, Set } kind = Any;
        bool negated = false;
        QString units;  // folded
        std::vector<std::pair<char16_t, char16_t>> ranges;
    };
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        Token token;
        if (c == u'*') {
            token.kind = Token::Star;
        } else if (c == u'?') {
            token.kind = Token::Any;
        } else if (c == u'#') {
            token.kind = Token::Digit;
        } else if (c == u'[') {
            token.kind = Token::Set;
            qsizetype j = i + 1;
            if (j < pattern.size() && pattern[j] == u'!') {
                token.negated = true;
                ++j;
            }
            for (; j < pattern.size() && pattern[j] != u']'; ++j) {
                if (j + 2 < pattern.size() && pattern[j + 1] == u'-' && pattern[j + 2] != u']') {
                    if (pattern[j + 2] < pattern[j]) {
                        return std::nullopt;
                    }
                    char16_t low = pattern[j].unicode();
                    char16_t high = pattern[j + 2].unicode();
                    const QString ends = plain
                                             ? withoutAccents(QString(pattern[j]) + pattern[j + 2])
                                             : QString(pattern[j]) + pattern[j + 2];
                    if (ends[0] <= ends[1]) {
                        low = ends[0].unicode();
                        high = ends[1].unicode();
                    }
                    token.ranges.emplace_back(low, high);
                    j += 2;
                } else {
                    token.units += fold(QString(pattern[j]));
                }
            }
            if (j >= pattern.size()) {
                return std::nullopt;
            }
            i = j;
            if (!token.negated && token.units.isEmpty() && token.ranges.empty()) {
                continue;  // [] stands for nothing
            }
        } else {
            token.kind = Token::Set;
            token.units = fold(QString(c));
        }
        tokens.push_back(std::move(token));
    }
    const QString folded = fold(text);
    const auto accepts = [](const Token& token, QChar c) {
        if (token.kind == Token::Any) {
            return true;
        }
        if (token.kind == Token::Digit) {
            return c >= u'0' && c <= u'9';
        }
        bool found = token.units.contains(c);
        for (const auto& [low, high] : token.ranges) {
            for (const QChar form : {c, c.toUpper(), c.toLower()}) {
                found = found || (form.unicode() >= low && form.unicode() <= high);
            }
        }
        return found != token.negated;
    };
    const size_t p = tokens.size();
    const auto n = static_cast<size_t>(folded.size());
    // next[j]: tokens k.. match text j..; computed from the last token back.
    std::vector<char> next(n + 1, 0), current(n + 1, 0);
    next[n] = 1;
    for (size_t k = p; k-- > 0;) {
        const Token& token = tokens[k];
        current[n] = token.kind == Token::Star ? next[n] : 0;
        for (size_t j = n; j-- > 0;) {
            current[j] = token.kind == Token::Star
                             ? (next[j] || current[j + 1])
                             : (accepts(token, folded[static_cast<qsizetype>(j)]) && next[j + 1]);
        }
        std::swap(next, current);
    }
    return next[0] != 0;
}

}  // namespace orlenta::testing
