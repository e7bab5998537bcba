#pragma once

#include "sample_book/SampleRandom.h"

#include <QString>
#include <QStringList>

namespace orlenta::tools {

// Invented prose for the sample book. Bodies mix plain English with apostrophes,
// quoted speech, accented names and phrases in both cases, and CR LF line breaks,
// which is what the reader, find and export code must cope with.

// A body of at least minLength characters (a little more: it ends on a whole sentence).
QString composeBody(SampleRandom& random, int minLength);

// A short note of a few words, as a reader would jot down.
QString composeNote(SampleRandom& random);

// A heading label that is not a division title: a sub-heading of a few words.
QString composeSubheading(SampleRandom& random);

// Upper-case roman numeral for 1..3999.
QString romanNumeral(int value);

// Words that occur in only a small share of the sections, for benchmarks that need
// selective search terms. Plain ASCII, so every engine folds them the same way.
QStringList sampleRareWords();

}  // namespace orlenta::tools
