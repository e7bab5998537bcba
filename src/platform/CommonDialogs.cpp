#include "platform/CommonDialogs.h"

#include "platform/Colors.h"
#include "platform/FontFamilies.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace orlenta::platform {

QString toQtFileFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // Qt separates patterns by blanks, the old dialogs by semicolons.
        const QString patterns = parts[i + 1]
                                     .split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                     .join(QLatin1Char(' '))
                                     .trimmed();
        if (patterns.isEmpty()) {
            continue;
        }
        // Qt takes the patterns from the last parenthesis; a description that already
        // shows them is used as it is.
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        if (description.endsWith(shown)) {
            filters << description;
        } else if (description.isEmpty()) {
            filters << shown;
        } else {
            filters << description + QLatin1Char(' ') + shown;
        }
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<PrintChoice> QtCommonDialogs::showPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return PrintChoice{printer.copyCount()};
}

std::optional<QString> QtCommonDialogs::showSave(QWidget* parent, const SaveFileRequest& request) {
    const QString start = request.fileName.isEmpty()
                              ? request.initDir
                              : QDir(request.initDir).filePath(request.fileName);
    // The program asks about replacing an existing file itself.
    const QString chosen = QFileDialog::getSaveFileName(parent, request.dialogTitle, start,
                                                        toQtFileFilter(request.filter), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

// The flags only ever ask for screen and printer fonts, which is all Qt lists anyway.
std::optional<FontChoice> QtCommonDialogs::showFont(QWidget* parent, const FontChoice& initial,
                                                    int /*flags*/) {
    // The dialog lists only installed families and selects a fallback for any other name,
    // so a Windows name is shown as its stand-in, and comes back unchanged if kept.
    const QString shownFamily = LocalFontFamily(initial.name);
    QFont font(shownFamily);
    if (initial.size > 0) {
        font.setPointSizeF(initial.size);
    }
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, font, parent);
    if (!accepted) {
        return std::nullopt;
    }
    const double size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : initial.size;
    const QString family = chosen.family().compare(shownFamily, Qt::CaseInsensitive) == 0
                               ? initial.name
                               : chosen.family();
    return FontChoice{family, size, chosen.bold(), chosen.italic()};
}

std::optional<int> QtCommonDialogs::showColor(QWidget* parent, int initial) {
    const QColor chosen = QColorDialog::getColor(fromBgr(initial), parent);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return toBgr(chosen);
}

}  // namespace orlenta::platform
