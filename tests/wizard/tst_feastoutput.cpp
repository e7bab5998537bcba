// Step 5: the chosen passages printed one page each, or saved to the feast file.
#include "FileContent.h"
#include "PdfPrintout.h"
#include "WizardFixture.h"

#include "core/AppCore.h"
#include "wizard/FeastWritings.h"

#include <QComboBox>

#include <QDir>
#include <QFile>

using namespace orlenta;
using platform::MessageAnswer;
using platform::MessageIcon;
using testing::readFile;
using testing::WizardFixture;

namespace {

// A search for "unity" finds the first two rows, whatever the case, and "lamp" finds only the
// first; the third matches neither. The second row has no title and holds an é, to show how the
// output treats both.
std::vector<testing::FixtureRow> twoPassages() {
    return {{1, 37, QStringLiteral("XII"), QStringLiteral("Unity is the lamp."), {}},
            {2, 38, {}, QStringLiteral("Seek unity, café and all."), {}},
            {3, 39, QStringLiteral("XIV"), QStringLiteral("Nothing."), {}}};
}

// A short write counts as a failure too. The file is closed when it goes out of scope, before the
// caller reads it.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The message after a save continues with the path and " to edit it."
const QString kDone = QStringLiteral(
    "Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or "
    "WordPerfect etc. and load the file: \r\n\r\n");

}  // namespace

// Each test builds its own fixture, walks to step 5 and presses cmdOutput[0] to print or
// cmdOutput[1] to save. Answers for the dialogs are queued before that click, because the click is
// handled in full before it returns. The messages shown are then counted, so an unexpected extra
// one fails the test. Printing leaves the wizard open, while saving closes it whatever the
// outcome.
class FeastOutputTest : public QObject {
    Q_OBJECT
  private slots:
    void printsOnePagePerPassage() {
        WizardFixture f;
        QVERIFY(f.open(twoPassages()));
        // The second line is ticked first, yet page 37 is expected first: the pages follow the
        // list and not the order of the ticks.
        QVERIFY(f.walkToOutput(QStringLiteral("unity"), {1, 0}));
        f.click(f.w().cmdOutput[0]);
        QCOMPARE(f.printer.dialogsShown, 1);
        QCOMPARE(f.printer.pages, f.FeastWritings);
        QCOMPARE(f.printer.pages.size(), 2);
        QVERIFY(f.printer.pages[0].endsWith(QStringLiteral("Orlenta p.37")));
        QCOMPARE(f.step(), 5);  // the wizard stays for another print or a save
        QVERIFY(f.w().isVisible());

        f.printer.dialogAnswer = false;  // cancelled: nothing printed, nothing said
        f.click(f.w().cmdOutput[0]);
        // Still the two pages of the first print.
        QCOMPARE(f.printer.pages.size(), 2);
        QCOMPARE(f.app.scripted.messages.shown.size(), 0);
    }

    void aPrinterFailureStopsAndIsReported() {
        WizardFixture f;
        QVERIFY(f.open(twoPassages()));
        QVERIFY(f.walkToOutput(QStringLiteral("unity"), {0, 1}));
        // Pages count from zero here: page 0 is printed and page 1 fails, which gives the "1 of
        // the 2" in the message.
        f.printer.failOnPage = 1;
        f.printer.failure = QStringLiteral("The printer is out of paper.");
        f.click(f.w().cmdOutput[0]);
        QCOMPARE(f.printer.pages.size(), 1);
        QCOMPARE(f.app.scripted.messages.shown.size(), 1);
        QCOMPARE(f.app.scripted.messages.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(f.app.scripted.messages.shown[0].text,
                 QStringLiteral("The printer stopped: 1 of the 2 Writings were printed.\r\n\r\n"
                                "The printer is out of paper."));
        QCOMPARE(f.step(), 5);
    }

    // The wizard opened from the main window prints on its printer: a printout named as the
    // open book is refused before a page is written, and the book keeps its bytes and notes.
    void printingOverTheOpenBookIsRefused() {
        WizardFixture f;
        std::vector<testing::FixtureRow> rows = twoPassages();
        // The note is on a passage that is not printed, so it shows whether the rest of the book
        // survives.
        rows[2].note = QStringLiteral("Kept.");
        // This starts the whole program instead of calling open(). The fixture's wizard pointer is
        // then set to the main window's wizard, so that the same helpers drive it. The printer's
        // answers now come from the scripted dialogs and not from f.printer.
        QVERIFY(f.app.startWith(rows));
        f.app.window().mnuTools[app::ToolsMenu::FeastWizard]->trigger();
        f.wizard = f.app.window().findChild<wizard::frmFeast*>();
        QVERIFY(f.wizard);
        QVERIFY(f.walkToOutput(QStringLiteral("unity"), {1, 0}));
        // Taken before the click, to compare byte for byte afterwards.
        const QByteArray book = readFile(f.app.bookPath);

        f.app.scripted.dialogs.printerAnswers.push_back(testing::PrinterPick{f.app.bookPath});
        f.click(f.w().cmdOutput[0]);
        const QStringList said = f.app.scripted.messages.texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(QStringLiteral("The printer stopped: 0 of the 2 Writings")) &&
                     said[0].contains(f.app.bookPath) &&
                     said[0].contains(QStringLiteral("your notes")),
                 qPrintable(said[0]));
        QCOMPARE(readFile(f.app.bookPath), book);
        QCOMPARE(testing::readNoteFromFile(f.app.bookPath, 3),
                 std::optional<std::optional<QString>>(QStringLiteral("Kept.")));

        // The refusal must not spoil the wizard: a second print to another file gives both pages,
        // and the message count stays at one.
        testing::PdfPrintout printout;
        printout.pick(f.app.scripted.dialogs);
        f.click(f.w().cmdOutput[0]);
        QCOMPARE(printout.pageCount(), 2);
        QVERIFY(printout.text(1).contains(QStringLiteral("Unity is the lamp.")));
        QCOMPARE(f.app.scripted.messages.shown.size(), 1);
    }

    void savesTheFeastFile() {
        WizardFixture f;
        QVERIFY(f.open(twoPassages()));
        // The feast is chosen before the walk leaves the first steps; it gives the heading its
        // "Feast of Honour (December 31)".
        f.w().cmbFeastname->setCurrentIndex(15);
        QVERIFY(f.walkToOutput(QStringLiteral("unity"), {0, 1}));
        const QString path = f.app.home + QStringLiteral("/feast.txt");
        f.app.scripted.dialogs.saveAnswers.push_back(path);
        f.click(f.w().cmdOutput[1]);

        QCOMPARE(f.app.scripted.dialogs.saveRequests.size(), 1);
        const platform::SaveFileRequest& asked = f.app.scripted.dialogs.saveRequests[0];
        QCOMPARE(asked.filter, QStringLiteral("Text File (*.txt)|*.txt"));
        QCOMPARE(asked.dialogTitle, QStringLiteral("Save Feast Writings"));
        QCOMPARE(asked.initDir, f.app.home);

        // The default community name ends in a space, and the separator brings two more before its
        // dash, which makes three in a row.
        const QByteArray heading =
            "The Local Spiritual Assembly of the Sarenics of   -  The Feast of Honour "
            "(December 31)\r\n";
        const QByteArray marker =
            "---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND "
            "PRESS CTRL+ENTER)---------\r\n";
        // A titled passage begins with the title and two spaces, an untitled one with the two
        // spaces alone. The é is expected as the UTF-8 bytes c3 a9. The marker follows the last
        // passage as well as the first.
        QCOMPARE(readFile(path), heading + "\r\n" + "XII  Unity is the lamp.\r\n" + "\r\n" +
                                     "Orlenta p.37\r\n" + "\r\n" + marker + "\r\n" + heading +
                                     "\r\n" + "  Seek unity, caf\xc3\xa9 and all.\r\n" + "\r\n" +
                                     "Orlenta p.38\r\n" + "\r\n" + marker + "\r\n");
        // Eight line ends for each of the two passages: heading, blank, text, blank, page, blank,
        // marker, blank.
        QCOMPARE(readFile(path).count("\r\n"), 16);

        QCOMPARE(f.app.scripted.messages.texts(),
                 QStringList{kDone + path + QStringLiteral(" to edit it.")});
        QCOMPARE(f.app.scripted.messages.shown[0].icon, MessageIcon::Information);
        // The wizard is hidden but not destroyed, so the pointer must still be set.
        QVERIFY(f.wizard && !f.wizard->isVisible());  // closed after every save
        QCOMPARE(f.FeastWritings.size(), 2);
    }

    // A book made elsewhere may break its lines with LF alone; the file still ends every
    // line with CR LF, as the word processor it is made for reads it.
    void everyLineEndsWithCrLfWhateverTheBookHolds() {
        WizardFixture f;
        // The text holds both a lone LF and a lone CR, and each must come out as one CR LF.
        QVERIFY(
            f.open({{1, 12, QStringLiteral("I"), QStringLiteral("O lamp,\nO unity,\rlit."), {}}}));
        QVERIFY(f.walkToOutput(QStringLiteral("unity"), {0}));
        const QString path = f.app.home + QStringLiteral("/feast.txt");
        f.app.scripted.dialogs.saveAnswers.push_back(path);
        f.click(f.w().cmdOutput[1]);

        const QByteArray saved = readFile(path);
        QVERIFY2(saved.contains("I  O lamp,\r\nO unity,\r\nlit.\r\n"), saved.constData());
        // Each CR LF holds one LF and one CR. If both counts equal the number of pairs, no single
        // LF or CR is left anywhere in the file.
        QCOMPARE(saved.count('\n'), saved.count("\r\n"));
        QCOMPARE(saved.count('\r'), saved.count("\r\n"));
    }

    void theOpenBookIsNeverWrittenOver() {
        WizardFixture f;
        QVERIFY(f.open(twoPassages()));
        QVERIFY(f.walkToOutput(QStringLiteral("lamp"), {0}));
        const QByteArray book = readFile(f.app.bookPath);
        f.app.scripted.dialogs.saveAnswers.push_back(f.app.bookPath);
        // A Yes is ready in case the overwrite question is asked, so the book's bytes can survive
        // only through the refusal itself, not through a No.
        f.app.scripted.messages.answer(MessageAnswer::Yes);
        f.click(f.w().cmdOutput[1]);

        const QStringList said = f.app.scripted.messages.texts();
        QCOMPARE(said.size(), 1);  // why not, before any question; no "Done"
        QVERIFY2(said[0].contains(f.app.bookPath) && said[0].contains(QStringLiteral("your notes")),
                 qPrintable(said[0]));
        QCOMPARE(readFile(f.app.bookPath), book);
        // The refusal closes the wizard just as a save does.
        QVERIFY(!f.wizard->isVisible());
    }

    // Qt Test calls this before the test of the same name, which then runs once for each row.
    void anExistingFileIsReplacedOnlyWhenAllowed_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes") << MessageAnswer::Yes << true;
        QTest::newRow("no") << MessageAnswer::No << false;
    }
    void anExistingFileIsReplacedOnlyWhenAllowed() {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, replaced);
        WizardFixture f;
        QVERIFY(f.open(twoPassages()));
        QVERIFY(f.walkToOutput(QStringLiteral("lamp"), {0}));
        const QString path = f.app.home + QStringLiteral("/feast.txt");
        QVERIFY(writeFile(path, "an older and much longer feast file\r\n"));
        f.app.scripted.dialogs.saveAnswers.push_back(path);
        f.app.scripted.messages.answer(answer);
        f.click(f.w().cmdOutput[1]);

        // value(0) gives an empty message when none was shown, so a missing question fails the
        // comparison instead of reading past the list. The reference keeps that temporary alive.
        const testing::ShownMessage& asked = f.app.scripted.messages.shown.value(0);
        QCOMPARE(asked.text, QStringLiteral("File Exists. Overwrite it?"));
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(asked.buttons, platform::MessageButtons::YesNo);
        // After Yes the file must hold exactly the bytes made from the chosen passages, with
        // nothing left of the old text. After No it must be untouched.
        QCOMPARE(readFile(path), replaced ? QByteArray(wizard::FeastFileBytes(f.FeastWritings))
                                          : QByteArray("an older and much longer feast file\r\n"));
        // Yes brings the question and then the closing message, No the question alone.
        QCOMPARE(f.app.scripted.messages.shown.size(), replaced ? 2 : 1);
        QVERIFY(!f.wizard->isVisible());
    }

    void cancellingTheSaveClosesSilently() {
        WizardFixture f;
        QVERIFY(f.open(twoPassages()));
        QVERIFY(f.walkToOutput(QStringLiteral("lamp"), {0}));
        f.click(f.w().cmdOutput[1]);  // the scripted dialog answers Cancel
        QCOMPARE(f.app.scripted.messages.shown.size(), 0);
        QVERIFY(!f.wizard->isVisible());
        // The chosen passage is kept although nothing was saved.
        QCOMPARE(f.FeastWritings.size(), 1);
        QCOMPARE(QDir(f.app.home).entryList(QDir::Files), QStringList());
    }

    void aFailedWriteIsReported() {
        WizardFixture f;
        QVERIFY(f.open(twoPassages()));
        QVERIFY(f.walkToOutput(QStringLiteral("lamp"), {0}));
        // The folder in this path is never made, so the file cannot be created. Nothing exists
        // there either, so no overwrite question comes before the error.
        const QString path = f.app.home + QStringLiteral("/no such folder/feast.txt");
        f.app.scripted.dialogs.saveAnswers.push_back(path);
        f.click(f.w().cmdOutput[1]);

        QCOMPARE(f.app.scripted.messages.shown.size(), 1);  // and no "Done"
        const testing::ShownMessage& said = f.app.scripted.messages.shown[0];
        QCOMPARE(said.icon, MessageIcon::Critical);
        QVERIFY(said.text.contains(path));
        QVERIFY(said.text.contains(QStringLiteral("the folder does not exist")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!f.wizard->isVisible());
    }
};

// Makes the QApplication that the widgets need and runs the private slots, which it finds through
// the moc file included below.
QTEST_MAIN(FeastOutputTest)
#include "tst_feastoutput.moc"
