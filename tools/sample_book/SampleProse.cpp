/*
 * Composes the prose, notes and headings of the sample book by filling patterns with words from
 * fixed lists. expand walks a pattern and asks slot for each {x}, and slot picks a word or, for
 * {q}, expands a whole quoted sentence. composeBody joins sentences and verse paragraphs built
 * this way until the wanted length is reached. The functions that pick text share the caller's
 * SampleRandom, so the order and number of their draws decide the text, and a change to either can
 * alter the rest of the book.
 */
#include "sample_book/SampleProse.h"

#include <array>
#include <span>

namespace orlenta::tools {

namespace {

using Words = std::span<const char* const>;

// The word lists are UTF-8 and are picked from by position. Adding, removing or moving an entry
// makes the same draws land on other words, so the book changes even though the seed does not.
constexpr std::array kNouns = {"light",     "river",   "garden",  "door",   "window",  "morning",
                               "silence",   "path",    "heart",   "stone",  "season",  "voice",
                               "threshold", "friend",  "field",   "table",  "word",    "promise",
                               "evening",   "well",    "bridge",  "hill",   "song",    "patience",
                               "mercy",     "justice", "service", "house",  "night",   "journey",
                               "bread",     "shadow",  "candle",  "rain",   "wind",    "gate",
                               "book",      "prayer",  "élan",    "façade", "éternité"};
// Each of these also stands in kNouns in lower case, so the same word turns up in both cases,
// accented capitals included.
constexpr std::array kCapitalNouns = {"Éternité", "Patience", "Mercy",
                                      "Justice",  "Élan",     "Silence"};
constexpr std::array kAdjectives = {
    "quiet",    "patient", "bright", "hidden", "gentle", "narrow", "open",   "old",
    "faithful", "distant", "humble", "clear",  "steady", "tender", "weary",  "golden",
    "simple",   "careful", "honest", "silent", "naïve",  "étoilé", "lonely", "morning-cool"};
constexpr std::array kVerbs = {"waits",   "listens", "turns",   "rises",    "remains",
                               "gathers", "returns", "opens",   "shelters", "endures",
                               "kindles", "softens", "carries", "answers",  "lingers",
                               "wanders", "keeps",   "falls",   "grows",    "speaks"};
constexpr std::array kBaseVerbs = {"carry", "open",  "measure", "hasten", "forget",
                                   "mend",  "weigh", "follow",  "hurry",  "praise"};
constexpr std::array kAdverbs = {"slowly",       "quietly",     "again",     "at last",
                                 "without fear", "before dawn", "in time",   "déjà",
                                 "à peine",      "gladly",      "once more", "together"};
constexpr std::array kNames = {"Élise",      "Éamon", "Çelan",  "Ümit",     "Ödön",     "Àngela",
                               "Marguerite", "Tomas", "Ida",    "Benedikt", "Rosalind", "Joachim",
                               "Noémie",     "Zoë",   "Jürgen", "Björn",    "François", "Nicolò"};
constexpr std::array kPlaces = {
    "Éstrelle",  "Vallée Blanche", "Grünwald", "Köhlerberg",     "Sainte-Françoise",
    "Münsterau", "Ombrière",       "Àlcora",   "the Upper Mill", "Thornby",
    "Ölmstad",   "Üdersee",        "Çavell"};
// Kept out of every other list so that each one marks a known share of sections.
constexpr std::array kRareWords = {"lantern",    "ferryman", "cinnamon", "orchard",
                                   "harbour",    "weaver",   "saffron",  "anvil",
                                   "meadowlark", "quill",    "tapestry", "beacon"};

// Slot letters are explained by the switch in slot. Patterns start in lower case, with a slot or
// with a quotation mark, because sentence capitalises the first letter afterwards.
constexpr std::array kSentences = {
    "the {a} {n} {v} {d} beside the {n}.",
    "it's the {n} that {v}, not the {n}.",
    "every reader's {n} {v} when the {n} is {a}.",
    "{p} {v} by the {a} {n} of {w}.",
    "{p} said, \"{q}\"",
    "in the {a} hour the {n} {v} {d}, and the {n} {v} with it.",
    "there is no {n} so {a} that the {n} cannot reach it.",
    "one does not {b} the {n} without {n}.",
    "they called it \"the {n} of the {n}\", and it {v} still.",
    "don't ask the {n} why the {n} {v}.",
    "let the {n} be {a}; let the {n} be {a}.",
    "the traveller's {n} is {a}, yet it {v} {d}.",
    "at {w} the {n} {v} {d}, as {p} had written.",
    "whatever {v} in the {n} {v} in the {n} as well.",
    "\"{q}\" {p} wrote from {w}.",
    "{p}'s {n} {v} {d}.",
    "if the {n} is {a}, the {n} is {a} too.",
    "{c} {v} {d}, and so does the {n}.",
    "so {v} the {a} {n}, {d}.",
};
// Fills {q}. None of these may contain {q} itself: that would let slot and expand call each other
// again, with no fixed limit on the depth.
constexpr std::array kQuoted = {
    "the {n} {v} {d}.",
    "be {a}, and the {n} will {b} you.",
    "we'll {b} the {n} together.",
    "it isn't the {n} I {b}, it's the {n}.",
};
// Each pattern has exactly one {r}, and no other list uses that slot, so these sentences are the
// only source of rare words.
constexpr std::array kRareSentences = {
    "{p} kept a {r} by the {n}.",
    "near {w} the {r} {v} {d}.",
    "it's said the {r} of {w} {v} at dusk.",
    "the {a} {r} {v}, and {p} {v} with it.",
};
// Every line must end in exactly one comma, because verseParagraph cuts one character off the last
// line and puts a full stop there.
constexpr std::array kVerseLines = {"{a} {n}, {a} {n},", "the {n} {v} {d},", "o {a} {n} of {w},",
                                    "and {p} {v},"};
constexpr std::array kNotes = {
    "Read again before the Feast.", "Ask {p} about this passage.",
    "Compare with the {n} in {w}.", "Good for the children's class.",
    "Quoted at {p}'s house.",       "Memorise the line about the {n}.",
    "Lovely — \"{n}\" again.",      "Share with the study circle.",
};
// Finished headings, used as they are: composeSubheading does not expand them, so a slot written
// here would show up in the book.
constexpr std::array kSubheadings = {
    "The Reader's Rest", "À la Fenêtre",           "Of Éternité",    "The Miller's Song",
    "Über den Fluss",    "Evening Verses",         "Prière du Soir", "Çà et Là",
    "Öffnung",           "A Word on \"Patience\"", "Of the Gate",    "Morning Watch",
};

// Turns the std::array lists into the span that SampleRandom::pick needs, since a template cannot
// deduce its element type from an array argument.
const char* pick(SampleRandom& random, Words words) {
    return random.pick(words);
}

// Only a space starts a new word, so "morning-cool bridge" becomes "Morning-cool Bridge". If a
// word starts with something other than a letter, it is left as it is.
QString titleCase(const QString& text) {
    QString result = text;
    bool start = true;
    for (QChar& c : result) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = c == QLatin1Char(' ');
    }
    return result;
}

// Skips leading quotation marks and other non-letters, so text that opens with a quotation still
// gets its capital inside the marks. Text without a letter stays unchanged.
void capitaliseFirstLetter(QString& text) {
    for (QChar& c : text) {
        if (c.isLetter()) {
            c = c.toUpper();
            return;
        }
    }
}

// Declared ahead because slot and expand call each other.
QString expand(SampleRandom& random, const char* pattern);

QString slot(SampleRandom& random, char key) {
    switch (key) {
        case 'n':
            return QString::fromUtf8(pick(random, kNouns));
        case 'c':
            return QString::fromUtf8(pick(random, kCapitalNouns));
        case 'a':
            return QString::fromUtf8(pick(random, kAdjectives));
        case 'v':
            return QString::fromUtf8(pick(random, kVerbs));
        case 'b':
            return QString::fromUtf8(pick(random, kBaseVerbs));
        case 'd':
            return QString::fromUtf8(pick(random, kAdverbs));
        case 'p':
            return QString::fromUtf8(pick(random, kNames));
        case 'w':
            return QString::fromUtf8(pick(random, kPlaces));
        case 'r':
            return QString::fromUtf8(pick(random, kRareWords));
        case 'q': {
            // A quotation opens with a capital even in mid-sentence: "be {a}, and the {n} will {b}
            // you." may give "Be quiet, and the river will carry you."
            QString quoted = expand(random, pick(random, kQuoted));
            capitaliseFirstLetter(quoted);
            return quoted;
        }
        default:
            // An unknown key disappears from the text without using up a draw.
            return QString();
    }
}

// Fills every {x} slot of the pattern; the pattern is UTF-8.
QString expand(SampleRandom& random, const char* pattern) {
    QString result;
    const QString text = QString::fromUtf8(pattern);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a brace, one character and a closing brace make a slot; anything else is copied as
        // it stands. The i + 2 test keeps the look-ahead inside the text.
        if (text[i] == QLatin1Char('{') && i + 2 < text.size() && text[i + 2] == QLatin1Char('}')) {
            result += slot(random, text[i + 1].toLatin1());
            // Together with the loop's ++i this passes the three characters of the slot. The
            // inserted text goes to result and is not scanned for slots again.
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

QString sentence(SampleRandom& random) {
    // About one sentence in fifty carries a rare word.
    QString text =
        expand(random, random.percent(2) ? pick(random, kRareSentences) : pick(random, kSentences));
    capitaliseFirstLetter(text);
    return text;
}

// A few short lines, each ended by its own CR LF except the last.
QString verseParagraph(SampleRandom& random) {
    QStringList lines;
    // The line count is drawn once, at the start of the loop. It is at least 3, so lines.last()
    // below has a line to refer to.
    for (int n = random.between(3, 5); n > 0; --n) {
        QString line = expand(random, pick(random, kVerseLines));
        capitaliseFirstLetter(line);
        lines << line;
    }
    QString& last = lines.last();
    // Turns the closing comma into a full stop: "And Tomas waits," becomes "And Tomas waits."
    last.chop(1);
    last += QLatin1Char('.');
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

QString composeBody(SampleRandom& random, int minLength) {
    QString body;
    // Stops on the first whole sentence that reaches the length, so short bodies stay short.
    while (body.size() < minLength) {
        // Breaks go only between paragraphs, so a body neither starts nor ends with one. About 30
        // in 100 are blank lines, and their characters count towards the length.
        if (!body.isEmpty())
            body += random.percent(30) ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n");
        // About one paragraph in ten is verse. It is added whole and the length is tested only
        // afterwards, so it can overshoot minLength by several lines.
        if (random.percent(10)) {
            body += verseParagraph(random);
            continue;
        }
        body += sentence(random);
        // Adds up to five more sentences to the same paragraph, but stops as soon as the length is
        // reached. With a minLength of 40, a first sentence of 45 characters stays alone.
        for (int n = random.between(1, 5); n > 0 && body.size() < minLength; --n)
            body += QLatin1Char(' ') + sentence(random);
    }
    return body;
}

// Unlike sentence, this does not capitalise, so the patterns in kNotes bring their own capitals.
QString composeNote(SampleRandom& random) {
    return expand(random, pick(random, kNotes));
}

// Half are taken from the fixed list and half are built, such as "Of the Narrow Bridge".
QString composeSubheading(SampleRandom& random) {
    if (random.percent(50))
        return QString::fromUtf8(pick(random, kSubheadings));
    return QStringLiteral("Of the ") + titleCase(expand(random, "{a} {n}"));
}

// Takes the largest part that still fits until nothing is left. The pairs such as CM and IV must
// stay in descending order among the rest: 1994 gives M, CM, XC, IV, but with 5 and 1 ahead of 4
// it would end in IIII. Zero and negative values give an empty string.
QString romanNumeral(int value) {
    static constexpr std::array<std::pair<int, const char*>, 13> kParts = {{{1000, "M"},
                                                                            {900, "CM"},
                                                                            {500, "D"},
                                                                            {400, "CD"},
                                                                            {100, "C"},
                                                                            {90, "XC"},
                                                                            {50, "L"},
                                                                            {40, "XL"},
                                                                            {10, "X"},
                                                                            {9, "IX"},
                                                                            {5, "V"},
                                                                            {4, "IV"},
                                                                            {1, "I"}}};
    QString result;
    for (const auto& [amount, letters] : kParts) {
        for (; value >= amount; value -= amount)
            result += QLatin1String(letters);
    }
    return result;
}

QStringList sampleRareWords() {
    QStringList words;
    // Reads the table that fills {r}, so the search terms always match the words the book can
    // contain.
    for (const char* word : kRareWords)
        words << QString::fromLatin1(word);
    return words;
}

}  // namespace orlenta::tools
