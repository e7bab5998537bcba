#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orlenta::wizard {

// Where the reader puts a page break in the word processor; the spelling is what readers'
// documents already search for.
inline const QString kPageBreakMarker = QStringLiteral(
    "---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND PRESS CTRL+ENTER)---------");

// "{community}  -  The Feast of {feast entry}": the line that opens every passage.
QString PassageHeading(const QString& communityName, const QString& feastEntry);

// The five lines of one passage, joined by CR LF: the heading, a blank line, the label and
// the text, a blank line, the book and page. A field without a value adds nothing.
QString PassageBlock(const QString& heading, const QVariant& roman, const QVariant& body,
                     const QVariant& page);

// "Page: {page}    {start of the text}...": one line of the choosing list, on one line
// whatever breaks the first words hold.
QString ChoosingLine(const QVariant& page, const QVariant& body);

// The feast file: every block followed by a blank line, the page-break marker and a blank
// line, each line ending in CR LF; UTF-8.
QByteArray FeastFileBytes(const QStringList& blocks);

}  // namespace orlenta::wizard
