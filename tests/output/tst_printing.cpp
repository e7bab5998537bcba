// Printing the page: through the printer dialog onto a PDF file that poppler reads back.
#include "AppHarness.h"
#include "FileContent.h"
#include "OutputFixture.h"
#include "PdfPrintout.h"

#include "output/StagedPagePrinter.h"
#include "output/frmPrint.h"
#include "reader/ReadingFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;
using testing::OutputFixture;
using testing::PdfPrintout;
using testing::readFile;

namespace {

// Both ends are included, and no line break follows the last line. Each line carries its number,
// so a test can tell how far down the text was printed.
QString lines(int from, int to) {
    QStringList result;
    for (int i = from; i <= to; ++i) {
        result << QStringLiteral("Line %1 of a long section.").arg(i);
    }
    return result.join(QStringLiteral("\r\n"));
}

// Sends the shortcut to the page editor; other tests reach printing through the menu entry or the
// command object.
void pressCtrlP(AppHarness& app) {
    QTest::keyClick(app.window().famHidden->txtMainEditor, Qt::Key_P, Qt::ControlModifier);
}

// poppler's text with its line ends and page break taken out, words kept apart.
QString flat(const QString& text) {
    // simplified() trims the ends and turns each run of white space, form feeds included, into one
    // space. Layout is lost, so only the first test, which compares raw lines, can vouch for it.
    return text.simplified();
}

}  // namespace

// Each test queues a printer choice, either through PdfPrintout or as a plain answer, then prints
// and reads the resulting PDF back as pages and text. Messages are checked beside it, and some
// tests also make sure that no frmPrint window stays open. Two tests call the printer object
// directly, because a choice made once in the dialog stays in force for the blocks that follow.
class PrintingTest : public QObject {
    Q_OBJECT
  private slots:
    void printsThePageAndItsTitleLine() {
        AppHarness app;
        QVERIFY(startActive(app, {{1, 12, QStringLiteral("IV"),
                                   QStringLiteral("First words.\r\nNext line."), std::nullopt},
                                  {2, 13, std::nullopt, QStringLiteral("Second."), std::nullopt}}));
        PdfPrintout printout;
        printout.pick(app.scripted.dialogs);
        pressCtrlP(app);

        QCOMPARE(printout.pageCount(), 1);
        const QString printed = printout.text();
        const QString page = app.pageText();
        QVERIFY(page.contains(QStringLiteral("First words.")));
        // The page as shown, an empty line, then the title and the page of the first section.
        QStringList expected = page.split(QStringLiteral("\r\n"));
        // The form feed closes the PDF page. It follows the line end of the title, so splitting at
        // line ends leaves it as an entry of its own. The full lists are compared, so one extra or
        // missing empty line fails.
        expected << QString() << QStringLiteral("Orlenta p.12") << QStringLiteral("\f");
        QCOMPARE(printed.split(QLatin1Char('\n')), expected);
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(!testing::openWindow<output::frmPrint>());
    }

    void cancelPrintsNothing() {
        OutputFixture f;
        QVERIFY(f.open(testing::simpleRows(3), QStringLiteral("Section 1.")));
        AppHarness& app = f.app;
        PdfPrintout printout;
        // An empty answer stands for a dialog closed without a choice. The request is still
        // counted, which shows that the dialog was reached.
        app.scripted.dialogs.printerAnswers.push_back(std::nullopt);
        f.commands->Print();
        QCOMPARE(app.scripted.dialogs.printerRequests.size(), 1);
        QVERIFY(!printout.exists());
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    void overlongPageIsCutToOnePage() {
        AppHarness app;
        QVERIFY(startActive(app, {{1, 3, std::nullopt, lines(1, 300), std::nullopt}}));
        PdfPrintout printout;
        printout.pick(app.scripted.dialogs);
        app.window().mnuFile[app::FileMenu::Print]->trigger();

        QCOMPARE(printout.pageCount(), 1);
        const QString printed = flat(printout.text());
        QVERIFY(printed.contains(QStringLiteral("Line 1 of a long section.")));
        QVERIFY(printed.contains(QStringLiteral("Line 20 of a long section.")));
        // What the staging box cannot show is not on the page, nor is the title after it.
        QVERIFY(!printed.contains(QStringLiteral("Line 300 ")));
        QVERIFY(!printed.contains(QStringLiteral("Orlenta p.")));
    }

    // The second row changes both choices at once: the two copies must be honoured, while
    // landscape must give way to portrait.
    void copiesAsChosenAlwaysPortrait_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QPageLayout::Orientation>("chosen");
        QTest::newRow("one copy, portrait") << 1 << QPageLayout::Portrait;
        QTest::newRow("two copies, landscape chosen") << 2 << QPageLayout::Landscape;
    }
    void copiesAsChosenAlwaysPortrait() {
        QFETCH(int, copies);
        QFETCH(QPageLayout::Orientation, chosen);
        OutputFixture f;
        QVERIFY(f.open(testing::simpleRows(3), QStringLiteral("Section 1.\r\n\r\n")));
        AppHarness& app = f.app;
        PdfPrintout printout;
        printout.pick(app.scripted.dialogs, copies, chosen);
        f.commands->Print();

        // The concrete type is needed here for the copy count it keeps and for the QPrinter behind
        // it, and both must agree with the choice.
        const output::StagedPagePrinter& printer = *f.printer;
        QCOMPARE(printer.Copies(), copies);
        QCOMPARE(printer.printer().copyCount(), copies);
        QCOMPARE(printer.printer().pageLayout().orientation(), QPageLayout::Portrait);
        // A PDF cannot make copies itself, so each copy is a page of its own.
        QCOMPARE(printout.pageCount(), copies);
        // The orientation above is only a setting; the size read from the file shows what was
        // really produced.
        const QSizeF size = printout.pageSize();
        QVERIFY2(size.width() < size.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        for (int page = 1; page <= copies; ++page) {
            // The section ends in an empty line and the title follows it, so the flattened text
            // reads "Section 1. Orlenta p.3" on each copy.
            QVERIFY(flat(printout.text(page)).contains(QStringLiteral("Section 1. Orlenta p.3")));
        }
        // The next dialog opens with the copies chosen last.
        app.scripted.dialogs.printerAnswers.push_back(std::nullopt);
        f.commands->Print();
        QCOMPARE(app.scripted.dialogs.printerRequests.last(), copies);
    }

    // The wizard's way: one dialog, then one page per block, all in the one file.
    void blocksAfterOneDialogAreThePagesOfOneFile() {
        OutputFixture f;
        QVERIFY(f.open(testing::simpleRows(3)));
        AppHarness& app = f.app;
        PdfPrintout printout;
        printout.pick(app.scripted.dialogs);
        output::PagePrinter& printer = *f.printer;
        // The dialog has to come first, since it fixes the file that the following PrintText calls
        // go to.
        QVERIFY(printer.ShowPrinterDialog(&f.mainWindow));
        QVERIFY(printer.PrintText(QStringLiteral("First passage.")));
        // The file can already be read after the first block, so each block leaves a complete PDF
        // and not one that is finished only at the end.
        QCOMPARE(printout.pageCount(), 1);
        QVERIFY(printer.PrintText(QStringLiteral("Second passage.")));
        QCOMPARE(printout.pageCount(), 2);
        QCOMPARE(flat(printout.text(1)), QStringLiteral("First passage."));
        QCOMPARE(flat(printout.text(2)), QStringLiteral("Second passage."));

        // A new dialog starts a new printout.
        printout.pick(app.scripted.dialogs);
        QVERIFY(printer.ShowPrinterDialog(&f.mainWindow));
        QVERIFY(printer.PrintText(QStringLiteral("Third passage.")));
        // One page and not three: the new choice starts the file over instead of adding to the two
        // earlier pages.
        QCOMPARE(printout.pageCount(), 1);
    }

    // A printout named as the open book, or as a link to it, would replace the book and every
    // note in it with a PDF. It is refused before anything is written, in the export's words.
    void theOpenBookIsNeverPrintedOver() {
        AppHarness app;
        QVERIFY(startActive(app, {{1, 3, {}, QStringLiteral("First."), QStringLiteral("Kept.")},
                                  {2, 4, {}, QStringLiteral("Second."), {}}}));
        const QByteArray book = readFile(app.bookPath);
        const QString throughLink = app.home + QStringLiteral("/book-link.pdf");
        QVERIFY(QFile::link(app.bookPath, throughLink));
        // Taken after the link is made, so the link belongs to the expected listing, and any file
        // a refused printout left behind would change it.
        const QStringList files = QDir(app.home).entryList(QDir::Files | QDir::System);
        for (const QString& target : {app.bookPath, throughLink}) {
            app.scripted.messages.clear();
            app.scripted.dialogs.saveAnswers.push_back(target);
            // The export is refused first to obtain its wording. The printing message is then
            // compared with that text, so the two cannot drift apart unnoticed.
            app.window().mnuFile[app::FileMenu::Export]->trigger();
            QCOMPARE(app.scripted.messages.shown.size(), 1);
            const QString exportSaid = app.scripted.messages.shown[0].text;
            QVERIFY2(exportSaid.contains(QStringLiteral("your notes")), qPrintable(exportSaid));

            // Without this the export's message would still be in the list, and the count of one
            // below would fail.
            app.scripted.messages.clear();
            app.scripted.dialogs.printerAnswers.push_back(testing::PrinterPick{target});
            app.window().mnuFile[app::FileMenu::Print]->trigger();
            QCOMPARE(app.scripted.messages.shown.size(), 1);
            const testing::ShownMessage& shown = app.scripted.messages.shown[0];
            QCOMPARE(shown.icon, platform::MessageIcon::Critical);
            QCOMPARE(shown.text,
                     QStringLiteral("The page could not be printed.\r\n\r\n") + exportSaid);
            QVERIFY(!testing::openWindow<output::frmPrint>());

            QCOMPARE(readFile(app.bookPath), book);
            // Unchanged book bytes are not enough: replacing the link by a new file would leave
            // the book alone and still destroy the link.
            QVERIFY(QFileInfo(throughLink).isSymLink());
            QCOMPARE(QDir(app.home).entryList(QDir::Files | QDir::System), files);
        }
        QCOMPARE(testing::readNoteFromFile(app.bookPath, 1),
                 std::optional<std::optional<QString>>(QStringLiteral("Kept.")));

        // Another file still gets the page.
        PdfPrintout printout;
        printout.pick(app.scripted.dialogs);
        app.window().mnuFile[app::FileMenu::Print]->trigger();
        QCOMPARE(printout.pageCount(), 1);
        QVERIFY(flat(printout.text()).contains(QStringLiteral("First.")));
        // The one message is the refusal from the last round, which was not cleared, so the
        // successful printout has added none.
        QCOMPARE(app.scripted.messages.shown.size(), 1);
    }

    void failedPrintToFileIsReported_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("a folder in the way") << "folder";
        QTest::newRow("no such folder") << "missing";
    }
    // Both obstacles sit at the target path: either page.pdf is itself a folder, or the folder
    // meant to hold it was never made. The message must name the path and the matching reason.
    void failedPrintToFileIsReported() {
        QFETCH(QString, obstacle);
        OutputFixture f;
        QVERIFY(f.open(testing::simpleRows(3), QStringLiteral("Section 1.")));
        AppHarness& app = f.app;
        QString target;
        if (obstacle == "folder") {
            target = app.dir.filePath(QStringLiteral("page.pdf"));
            QVERIFY(QDir().mkpath(target));
        } else {
            target = app.dir.filePath(QStringLiteral("nowhere/page.pdf"));
        }
        app.scripted.dialogs.printerAnswers.push_back(testing::PrinterPick{target});
        f.commands->Print();

        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown.first();
        QCOMPARE(shown.icon, platform::MessageIcon::Critical);
        QCOMPARE(shown.caption, QStringLiteral("Orlenta"));
        QVERIFY2(shown.text.contains(target), qPrintable(shown.text));
        QVERIFY(shown.text.contains(obstacle == "folder" ? QStringLiteral("a folder of that name")
                                                         : QStringLiteral("does not exist")));
        // Neither a partial PDF nor any other file may be left directly in the test's folder.
        QCOMPARE(QDir(app.dir.path()).entryList(QDir::Files), QStringList());
        QVERIFY(!testing::openWindow<output::frmPrint>());

        // The next page goes to the same choice and fails the same way, not silently.
        app.scripted.messages.clear();
        // PrintText is called without a new dialog, so the failed choice is still in force. It
        // hands the failure back as a result, where Print showed it in a message.
        const engine::Result<void> again = f.printer->PrintText(QStringLiteral("again"));
        QVERIFY(!again);
        QVERIFY(again.message().contains(target));
    }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
