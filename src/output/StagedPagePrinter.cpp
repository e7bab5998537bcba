#include "output/StagedPagePrinter.h"

#include "output/frmPrint.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <algorithm>

namespace orlenta::output {

StagedPagePrinter::StagedPagePrinter(platform::CommonDialogs& dialogs, const platform::Twips& twips)
    : dialogs_(dialogs), twips_(twips) {}

bool StagedPagePrinter::ShowPrinterDialog(QWidget* parent) {
    printer_.setCopyCount(copies_);
    const std::optional<platform::PrintChoice> choice = dialogs_.showPrinter(parent, printer_);
    if (!choice) {
        return false;
    }
    copies_ = std::max(1, choice->copies);
    filePages_.clear();
    return true;
}

void StagedPagePrinter::SetupPrinter() {
    printerFont_ = QFont(QStringLiteral("arial"));
    printerFont_.setPointSize(12);
    printer_.setCopyCount(copies_);
    printer_.setPageOrientation(QPageLayout::Portrait);
}

bool StagedPagePrinter::PrintText(const QString& text) {
    lastFailure_.clear();
    SetupPrinter();
    frmPrint window(twips_);
    window.show();
    window.txtPrint->setText(text);
    // Paint and lay out the window, without taking the reader's clicks and keys meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString target = printer_.outputFileName();
    if (target.isEmpty()) {
        return printJob(window, {text});
    }
    filePages_.append(text);
    if (!printToFile(window, target)) {
        filePages_.removeLast();
        return false;
    }
    return true;
}

bool StagedPagePrinter::printToFile(frmPrint& window, const QString& target) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        lastFailure_ = QStringLiteral(
                           "%1 could not be written: there is no room for the "
                           "temporary copy (%2).")
                           .arg(QDir::toNativeSeparators(target), scratch.errorString());
        return false;
    }
    // The suffix tells the printer which format to write, so the copy keeps the target's.
    const QString suffix = QFileInfo(target).suffix();
    const QString draft = scratch.filePath(suffix.isEmpty() ? QStringLiteral("printout")
                                                            : QStringLiteral("printout.") + suffix);
    printer_.setOutputFileName(draft);
    const bool printed = printJob(window, filePages_);
    printer_.setOutputFileName(target);
    if (!printed) {
        return false;
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly)) {
        lastFailure_ = QStringLiteral("%1 could not be written: %2.")
                           .arg(QDir::toNativeSeparators(target), written.errorString());
        return false;
    }
    lastFailure_ = platform::WriteFileAtomically(target, written.readAll());
    return lastFailure_.isEmpty();
}

bool StagedPagePrinter::printJob(frmPrint& window, const QStringList& pages) {
    QPainter painter;
    if (!painter.begin(&printer_)) {
        const QString name = printer_.printerName();
        lastFailure_ = name.isEmpty() || !printer_.outputFileName().isEmpty()
                           ? QStringLiteral("The printer could not be started.")
                           : QStringLiteral("The printer %1 could not be started.").arg(name);
        return false;
    }
    painter.setFont(printerFont_);
    // A printer that cannot make copies itself (a PDF file) gets each page that many times.
    const int copies = printer_.supportsMultipleCopies() ? 1 : copies_;
    bool first = true;
    for (const QString& page : pages) {
        if (window.txtPrint->text() != page) {
            window.txtPrint->setText(page);
        }
        for (int copy = 0; copy < copies; ++copy) {
            if (!first && !printer_.newPage()) {
                painter.end();
                lastFailure_ = QStringLiteral("The printer could not start a new page.");
                return false;
            }
            first = false;
            drawWindow(painter, window);
        }
    }
    if (!painter.end() || printer_.printerState() == QPrinter::Error) {
        lastFailure_ = QStringLiteral(
            "The printer reported an error; the page may not have "
            "been printed.");
        return false;
    }
    return true;
}

void StagedPagePrinter::drawWindow(QPainter& painter, frmPrint& window) {
    // Recorded first: painted straight onto a printer, a widget arrives as a bitmap.
    QPicture image;
    QPainter recorder(&image);
    window.render(&recorder, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();

    // The window's own size on paper, made smaller only where the page is smaller.
    const QRectF page = printer_.pageRect(QPrinter::DevicePixel);
    const double natural = printer_.logicalDpiX() / double(window.logicalDpiX());
    const double scale =
        std::min({natural, page.width() / window.width(), page.height() / window.height()});
    painter.save();
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, image);
    painter.restore();
}

}  // namespace orlenta::output
