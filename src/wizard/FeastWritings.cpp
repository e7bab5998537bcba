/*
 * Builds the texts of the feast passages: the heading, the full block for print or file, the short
 * line for the choosing list, and the bytes of the saved file. The functions keep no state.
 */
#include "wizard/FeastWritings.h"

#include "core/AppCore.h"
#include "output/TextExport.h"
#include "platform/LineBreak.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>

namespace orlenta::wizard {

using platform::kCrLf;

namespace {

constexpr int kChoosingTextLength = 70;

}  // namespace

QString PassageHeading(const QString& communityName, const QString& feastEntry) {
    return communityName + QStringLiteral("  -  The Feast of ") + feastEntry;
}

QString PassageBlock(const QString& heading, const QVariant& roman, const QVariant& body,
                     const QVariant& page) {
    return heading + kCrLf + kCrLf + core::TrimBlanks(roman.toString()) + QStringLiteral("  ") +
           body.toString() + kCrLf + kCrLf + platform::kApplicationTitle + QStringLiteral(" p.") +
           page.toString();
}

QString ChoosingLine(const QVariant& page, const QVariant& body) {
    // Cut before the breaks are replaced, so a CR LF uses two of the 70 characters and becomes two
    // spaces.
    QString start = core::TrimBlanks(body.toString()).left(kChoosingTextLength);
    start.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Both values go in with one call, so a "%2" inside the page text is not taken for a
    // placeholder.
    return QCoreApplication::translate("orlenta::wizard::frmFeastSelect", "Page: %1    %2...")
        .arg(core::TrimBlanks(page.toString()), start);
}

QByteArray FeastFileBytes(const QStringList& blocks) {
    QString text;
    for (const QString& block : blocks) {
        // The last block gets a marker too.
        text += block + kCrLf + kCrLf + kPageBreakMarker + kCrLf + kCrLf;
    }
    // A body may break its lines with LF or CR alone; the file ends every line with CR LF.
    return output::TextFileBytes(text);
}

}  // namespace orlenta::wizard
