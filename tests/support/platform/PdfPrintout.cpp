/*
 * Lets a test print into a PDF and read the result back. The picked answer points the printer at a
 * file in a temporary folder, and the queries then run poppler's tools on that file. Nothing is
 * cached: each query starts its own process and sees the file as it stands at that moment. A tool
 * that fails gives empty text, which the queries turn into 0 pages or an empty size.
 */
#include "PdfPrintout.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace orlenta::testing {

// Needs dir_ declared before path_: members are built in that order, and the path is made from the
// folder.
PdfPrintout::PdfPrintout() : path_(dir_.filePath(QStringLiteral("printout.pdf"))) {}

void PdfPrintout::pick(ScriptedDialogs& dialogs, int copies,
                       QPageLayout::Orientation orientation) const {
    dialogs.printerAnswers.push_back(PrinterPick{path_, copies, orientation});
}

bool PdfPrintout::exists() const {
    return QFileInfo(path_).isFile();
}

int PdfPrintout::pageCount() const {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(runPdfTool("pdfinfo", {path_}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QSizeF PdfPrintout::pageSize() const {
    const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = size.match(runPdfTool("pdfinfo", {path_}));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

QString PdfPrintout::text(int page) const {
    // Laid out as on the page, so that empty lines are kept.
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0) {
        // The same number as first and last page limits the output to that page: 2 gives "-f 2 -l
        // 2".
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    }
    // The dash sends the text to standard output, where runPdfTool collects it.
    arguments << path_ << "-";
    return runPdfTool("pdftotext", arguments);
}

QString runPdfTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace orlenta::testing
