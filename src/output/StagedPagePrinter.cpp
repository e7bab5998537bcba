/*
 * Prints a text by setting it in a staging window and drawing that window onto the printer.
 * PrintText is the way in: without an output file name the one page goes straight to the printer;
 * with one, the text joins filePages_, and the whole list is printed afresh into a temporary
 * folder, checked, and only then written to the target. The dialog and the jobs after it share one
 * QPrinter, so the output file name and the copies carry over from call to call. Accepting the
 * dialog again starts a new list of pages.
 */
#include "output/StagedPagePrinter.h"

#include "engine/records/RecordSet.h"
#include "output/SaveTextFile.h"
#include "output/frmPrint.h"
#include "platform/AtomicFile.h"
#include "platform/FontFamilies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/statvfs.h>

namespace orlenta::output {

namespace {

// The printer writes no error it meets into its file and reports none: a PDF cut short, or
// with bytes lost in the middle, would replace the reader's file as if whole. A whole one
// ends with the offset of its cross-reference table, which stands at exactly that offset.
bool isWholePdf(const QByteArray& bytes) {
    // For a tail of "startxref", 1234 and "%%EOF" on three lines, what lies between the two words
    // is read as 1234, and the four bytes at offset 1234 must then be "xref".
    const QByteArray tail = bytes.right(64).trimmed();
    const qsizetype start = tail.lastIndexOf("startxref");
    if (!bytes.startsWith("%PDF-") || !tail.endsWith("%%EOF") || start < 0) {
        return false;
    }
    bool isNumber = false;
    const qint64 offset =
        tail.mid(start + 9, tail.size() - 5 - start - 9).trimmed().toLongLong(&isNumber);
    return isNumber && offset >= 0 && offset < bytes.size() && bytes.mid(offset, 4) == "xref";
}

// f_bavail leaves out blocks reserved for the superuser, so a disk with only those left counts as
// full. When statvfs itself fails the answer is no, and the reader gets the more general message.
bool diskIsFull(const QString& folder) {
    struct statvfs disk {};
    return ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0 && disk.f_bavail == 0;
}

QString incompletePrintout(const QString& target, const QString& scratch) {
    return diskIsFull(scratch)
               ? QCoreApplication::translate(
                     "StagedPagePrinter",
                     "%1 could not be written: the disk is full where the printout "
                     "is put together first (%2).")
                     .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(scratch))
               : QCoreApplication::translate(
                     "StagedPagePrinter",
                     "%1 could not be written: the printout put together first in "
                     "%2 came out incomplete.")
                     .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(scratch));
}

}  // namespace

StagedPagePrinter::StagedPagePrinter(platform::CommonDialogs& dialogs, const platform::Twips& twips,
                                     const engine::DataControl& book)
    : dialogs_(dialogs), twips_(twips), book_(book) {}

StagedPagePrinter::~StagedPagePrinter() = default;

// Const, with printer_ mutable, so that the read-only accessor can also be the first to need the
// printer.
QPrinter& StagedPagePrinter::printerOnDemand() const {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    }
    return *printer_;
}

bool StagedPagePrinter::ShowPrinterDialog(QWidget* parent) {
    QPrinter& printer = printerOnDemand();
    // The dialog opens with the copies chosen last time. A cancel leaves both that number and the
    // pages gathered so far untouched.
    printer.setCopyCount(copies_);
    const std::optional<platform::PrintChoice> choice = dialogs_.showPrinter(parent, printer);
    if (!choice) {
        return false;
    }
    // At least one, because printJob may use this number as its loop count, and zero would print
    // nothing.
    copies_ = std::max(1, choice->copies);
    // The pages gathered so far belong to the earlier choice; kept, they would come out again at
    // the front of the next file.
    filePages_.clear();
    return true;
}

// Must run before printJob begins painting: drawWindow works out its scale from the page
// rectangle, which depends on the orientation.
void StagedPagePrinter::SetupPrinter() {
    QPrinter& printer = printerOnDemand();
    printerFont_ = QFont(platform::LocalFontFamily(QStringLiteral("Arial")));
    printerFont_.setPointSize(12);
    printer.setCopyCount(copies_);
    printer.setPageOrientation(QPageLayout::Portrait);
}

engine::Result<void> StagedPagePrinter::PrintText(const QString& text) {
    QPrinter& printer = printerOnDemand();
    const QString target = printer.outputFileName();
    // Replaced by a printout, the book would take every note in it along.
    if (const QString inTheWay = OpenBookInTheWay(target, book_.databaseName());
        !inTheWay.isEmpty()) {
        return engine::Error{inTheWay};
    }
    SetupPrinter();
    frmPrint window(twips_);
    window.show();
    window.txtPrint->setText(text);
    // Paint and lay out the window, without taking the reader's clicks and keys meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // No file name means real paper: earlier pages have already left the printer, so only this one
    // is sent.
    if (target.isEmpty()) {
        return printJob(window, {text});
    }
    // Added before printing because printToFile prints the whole list. With two pages in the file,
    // a third call writes all three again; if that fails, the list goes back to two, so the next
    // page does not bring the failed one along.
    filePages_.append(text);
    engine::Result<void> printed = printToFile(window, target);
    if (!printed) {
        filePages_.removeLast();
    }
    return printed;
}

engine::Result<void> StagedPagePrinter::printToFile(frmPrint& window, const QString& target) {
    QPrinter& printer = printerOnDemand();
    // Deletes itself and the draft inside it on every way out of this method, so the printout has
    // to be read into memory before returning.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return engine::Error{
            QCoreApplication::translate("StagedPagePrinter",
                                        "%1 could not be written: there is no room for the "
                                        "temporary copy (%2).")
                .arg(QDir::toNativeSeparators(target), scratch.errorString())};
    }
    // The suffix tells the printer which format to write, so the copy keeps the target's.
    const QString suffix = QFileInfo(target).suffix();
    const QString draft = scratch.filePath(suffix.isEmpty() ? QStringLiteral("printout")
                                                            : QStringLiteral("printout.") + suffix);
    printer.setOutputFileName(draft);
    engine::Result<void> printed = printJob(window, filePages_);
    // Put back before the result is looked at. Otherwise, after a failed job, the next PrintText
    // would take the deleted draft for the reader's file.
    printer.setOutputFileName(target);
    if (!printed) {
        return printed;
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly)) {
        return engine::Error{
            QCoreApplication::translate("StagedPagePrinter", "%1 could not be written: %2.")
                .arg(QDir::toNativeSeparators(target), written.errorString())};
    }
    const QByteArray printout = written.readAll();
    if (!isWholePdf(printout)) {
        return engine::Error{incompletePrintout(target, scratch.path())};
    }
    return platform::WriteChosenFileAtomically(target, printout);
}

engine::Result<void> StagedPagePrinter::printJob(frmPrint& window, const QStringList& pages) {
    QPrinter& printer = printerOnDemand();
    QPainter painter;
    if (!painter.begin(&printer)) {
        // The printer is named only for a job on paper; in a file job the output name is set, and
        // the plain message is used.
        const QString name = printer.printerName();
        return engine::Error{name.isEmpty() || !printer.outputFileName().isEmpty()
                                 ? QCoreApplication::translate("StagedPagePrinter",
                                                               "The printer could not be started.")
                                 : QCoreApplication::translate(
                                       "StagedPagePrinter", "The printer %1 could not be started.")
                                       .arg(name)};
    }
    painter.setFont(printerFont_);
    // A printer that cannot make copies itself (a PDF file) gets each page that many times.
    const int copies = printer.supportsMultipleCopies() ? 1 : copies_;
    // Beginning the painter already opens the first page, so newPage comes before every drawing
    // but the first. Two pages at three copies each make six drawings and five calls of newPage.
    bool first = true;
    for (const QString& page : pages) {
        // For a file the window starts out showing the newest page, while the list begins with the
        // oldest.
        if (window.txtPrint->text() != page) {
            window.txtPrint->setText(page);
        }
        for (int copy = 0; copy < copies; ++copy) {
            if (!first && !printer.newPage()) {
                painter.end();
                return engine::Error{QCoreApplication::translate(
                    "StagedPagePrinter", "The printer could not start a new page.")};
            }
            first = false;
            drawWindow(painter, window);
        }
    }
    // Ending the painter closes the job, so the printer's state is asked for only afterwards.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return engine::Error{QCoreApplication::translate(
            "StagedPagePrinter",
            "The printer reported an error; the page may not have been printed.")};
    }
    return {};
}

void StagedPagePrinter::drawWindow(QPainter& painter, frmPrint& window) {
    QPrinter& printer = printerOnDemand();
    // Recorded first: painted straight onto a printer, a widget arrives as a bitmap.
    QPicture image;
    QPainter recorder(&image);
    window.render(&recorder, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // The recording has to be ended before the picture can be played back below.
    recorder.end();

    // The window's own size on paper, made smaller only where the page is smaller.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double natural = printer.logicalDpiX() / double(window.logicalDpiX());
    // One factor for both directions keeps the proportions. At equal resolutions, a window of 760
    // by 585 on a page of 720 by 1000 gives the smallest of 1, 0.947 and 1.709, so it shrinks to
    // 0.947.
    const double scale =
        std::min({natural, page.width() / window.width(), page.height() / window.height()});
    // Saved and restored because scale multiplies what is already set: a second page would
    // otherwise shrink twice.
    painter.save();
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, image);
    painter.restore();
}

}  // namespace orlenta::output
