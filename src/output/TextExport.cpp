/*
 * Builds the exported page and the collected notes as strings, and turns a text into file bytes as
 * a separate last step, so the builders need not care which line ends their input has.
 */
#include "output/TextExport.h"

#include "engine/table/BookTable.h"
#include "platform/LineBreak.h"

namespace orlenta::output {

using platform::kCrLf;

namespace {

// Roman "IV" on page 12 gives "IV p.12"; the id is used only when both are missing.
QString sectionHeading(const engine::Section& section) {
    QStringList parts;
    const QString label = section.roman.value_or(QString()).trimmed();
    if (!label.isEmpty()) {
        parts << label;
    }
    if (section.page) {
        parts << QStringLiteral("p.") + QString::number(*section.page);
    }
    if (parts.isEmpty()) {
        parts << QStringLiteral("Section %1").arg(section.id);
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QByteArray TextFileBytes(const QString& text) {
    QString lines = text;
    // Pairs are folded first; otherwise the next step would make two line ends of each.
    lines.replace(kCrLf, QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), kCrLf);
    return lines.toUtf8();
}

QString PageExportText(const QString& caption, const QString& page, const QString& note) {
    QString text = caption + kCrLf + kCrLf + page + kCrLf;
    if (note.size() > 1) {
        text += QStringLiteral("Your Note:") + kCrLf + note;
    }
    return text + kCrLf;
}

QString AllNotesText(const engine::BookTable& table, const NewerNote& newerNote) {
    QString text;
    for (int row = 0; row < table.size(); ++row) {
        const engine::Section& section = table.at(row);
        const std::optional<QString> newer = newerNote ? newerNote(section) : std::nullopt;
        // An empty newer note still wins over the book's copy, so a note just cleared is left out.
        const QString note = newer ? *newer : section.note.value_or(QString());
        if (note.trimmed().isEmpty()) {
            continue;
        }
        text += sectionHeading(section) + kCrLf + note + kCrLf + kCrLf;
    }
    return text;
}

}  // namespace orlenta::output
