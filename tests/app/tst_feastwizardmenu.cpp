// Tools > Feast Preparation Wizard from the running program: one wizard, beside the reader.
#include "AppHarness.h"
#include "PdfPrintout.h"
#include "TextFit.h"

#include "core/AppCore.h"
#include "engine/book/BookFile.h"
#include "reader/DataNavigator.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"
#include "wizard/frmFeast.h"
#include "wizard/frmFeastSelect.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace orlenta;

namespace {

// Drives the wizard from the reader's Tools menu and checks that it finds, prints and shows what
// it should without disturbing the reader. Each test starts a harness with these four sections, of
// which 1, 2 and 4 mention unity and 3 does not, so a search has a known answer. Pressing Next on
// the topic step opens a modal dialog and blocks until it closes, so the tests queue a zero timer
// beforehand that works the dialog from inside its event loop. What the timer sees is passed out
// through local variables and compared after the click has returned.
std::vector<testing::FixtureRow> book() {
    return {{1, 3, QStringLiteral("I"), QStringLiteral("Unity first."), {}},
            {2, 4, QStringLiteral("II"), QStringLiteral("Second, on unity."), {}},
            {3, 5, QStringLiteral("III"), QStringLiteral("Third."), {}},
            {4, 6, QStringLiteral("IV"), QStringLiteral("Unity last."), {}}};
}

// From step 1 to the topic step, asking for one Writing, with the topic typed in.
void walkToTopic(wizard::frmFeast& wizard, const QString& topic) {
    // Stops with the topic typed but the fourth Next not pressed, so that the caller can first
    // queue its handler for the dialog that press opens.
    QTest::mouseClick(wizard.cmdNext[0], Qt::LeftButton);
    QTest::mouseClick(wizard.cmdNext[1], Qt::LeftButton);
    wizard.cmbNumber->setCurrentIndex(0);
    QTest::mouseClick(wizard.cmdNext[2], Qt::LeftButton);
    QTest::keyClicks(wizard.txtConcept, topic);
}

}  // namespace

class FeastWizardMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void theMenuOpensOneWizardAndBringsItBack() {
        testing::AppHarness app;
        QVERIFY(app.startWith(book()));
        QAction* item = app.window().mnuTools[app::ToolsMenu::FeastWizard];
        QCOMPARE(item->text(), QStringLiteral("&Feast Preparation Wizard..."));
        QVERIFY(item->isEnabled());
        item->trigger();
        auto* wizard = testing::openWindow<wizard::frmFeast>();
        QVERIFY(wizard);
        QTest::mouseClick(wizard->cmdNext[0], Qt::LeftButton);
        QTest::mouseClick(wizard->cmdNext[1], Qt::LeftButton);
        QCOMPARE(wizard->step(), 3);

        // The reader is brought to the front first; otherwise the wizard might still be active
        // from before, and the check for the active window below would prove nothing.
        QVERIFY(testing::activate(&app.window()));
        item->trigger();
        QCOMPARE(testing::openWindow<wizard::frmFeast>(), wizard);
        // The same pointer alone would not rule out a second wizard hidden behind the first, so
        // the children are counted too.
        QCOMPARE(app.window().findChildren<wizard::frmFeast*>().size(), 1);
        QCOMPARE(wizard->step(), 3);  // its state is kept
        QTRY_COMPARE(QApplication::activeWindow(), wizard);

        // Closed, it opens afresh.
        QPointer<wizard::frmFeast> closed = wizard;
        // The QPointer turns null when the wizard is destroyed, which may need a turn of the event
        // loop, hence the waiting check. Only after that does a new wizard at step 1, not 3, show
        // that no state was carried over.
        wizard->close();
        QTRY_VERIFY(!closed);
        item->trigger();
        wizard = testing::openWindow<wizard::frmFeast>();
        QVERIFY(wizard);
        QCOMPARE(wizard->step(), 1);
    }

    void theWizardSearchesTheWholeBookWhateverTheReaderShows() {
        testing::AppHarness app;
        QVERIFY(app.startWith(book()));
        // The reader has a query on screen and stands on its second section.
        engine::DataControl& reader = app.window().data();
        const QString query = QStringLiteral("SELECT * FROM tblMain WHERE ID >= 2");
        // The query is put on the data control directly, not through the query window, so the flag
        // that goes with it is set by hand.
        app.core->InQuery = true;
        reader.setRecordSource(query);
        QVERIFY(reader.refresh());
        // The query yields sections 2, 3 and 4, so one move from its first row lands on ID 3.
        reader.recordset().moveNext();
        QCOMPARE(app.currentId(), 3);

        app.window().mnuTools[app::ToolsMenu::FeastWizard]->trigger();
        auto* wizard = testing::openWindow<wizard::frmFeast>();
        QVERIFY(wizard);
        walkToTopic(*wizard, QStringLiteral("unity"));

        QList<qint64> listed;
        // If the dialog never appears, listed stays empty and the comparison after the click
        // fails.
        QTimer::singleShot(0, [&] {
            if (auto* dialog =
                    qobject_cast<wizard::frmFeastSelect*>(QApplication::activeModalWidget())) {
                listed = QList<qint64>(dialog->FeastIDs.begin(), dialog->FeastIDs.end());
                // Chosen last first: item 2 is ID 4 and item 0 is ID 1. The printout must still
                // come in book order.
                dialog->lstFeast->item(2)->setSelected(true);
                dialog->lstFeast->item(0)->setSelected(true);
                QTest::mouseClick(dialog->cmdFeastSelect[1], Qt::LeftButton);
            }
        });
        QTest::mouseClick(wizard->cmdNext[3], Qt::LeftButton);
        // Section 1 is in the list although the reader's query leaves it out, and "Unity" with a
        // capital is matched as well.
        QCOMPARE(listed, (QList<qint64>{1, 2, 4}));
        QCOMPARE(wizard->step(), 5);

        // Printed through the program's printer to a PDF: one page per passage, in order
        // (the PDF's text reader shows a run of blanks as one).
        const testing::PdfPrintout pdf;
        // The PDF has to be set as the choice before the output button is pressed, as that press
        // runs the whole printout.
        pdf.pick(app.scripted.dialogs);
        QTest::mouseClick(wizard->cmdOutput[0], Qt::LeftButton);
        QCOMPARE(app.scripted.messages.shown.size(), 0);
        QCOMPARE(pdf.pageCount(), 2);
        QVERIFY(pdf.text(1).contains(QStringLiteral("\n\nI Unity first.\n\nOrlenta p.3")));
        QVERIFY(pdf.text(2).contains(QStringLiteral("\n\nIV Unity last.\n\nOrlenta p.6")));
        QVERIFY(pdf.text(2).contains(QStringLiteral("The Feast of")));
        QCOMPARE(wizard->step(), 5);

        // Source, place and query flag of the reader are all as they were set before the wizard
        // searched and printed.
        QCOMPARE(reader.recordSource(), query);
        QCOMPARE(app.currentId(), 3);
        QVERIFY(app.core->InQuery);
    }

    // The wizard reads the reader's book as it is in memory, through a record set of its
    // own: its search moves only its own, and a note the reader writes after it opened is
    // the one in the book, in memory and in the file, whatever the wizard does.
    void theWizardSharesTheReadersBookWithARecordSetOfItsOwn() {
        testing::AppHarness app;
        QVERIFY(app.startWith(book()));
        app::frmMain& w = app.window();
        // Moves off the first section, so that a reader wrongly sent back to the start would be
        // noticed.
        w.famMove->datMain->button(reader::DataNavigator::Next)->click();
        QCOMPARE(app.currentId(), 2);
        const QString page = app.pageText();

        w.mnuTools[app::ToolsMenu::FeastWizard]->trigger();
        auto* wizard = testing::openWindow<wizard::frmFeast>();
        QVERIFY(wizard);
        QVERIFY(wizard->data().sharesFileWith(w.data()));
        // The note is only in the editor so far; it is written to the book when the reader leaves
        // section 2.
        QTest::keyClicks(w.famHidden->txtNoteEditor, QStringLiteral("typed after"));

        walkToTopic(*wizard, QStringLiteral("unity"));
        QList<qint64> listed;
        QTimer::singleShot(0, [&] {
            if (auto* dialog =
                    qobject_cast<wizard::frmFeastSelect*>(QApplication::activeModalWidget())) {
                listed = QList<qint64>(dialog->FeastIDs.begin(), dialog->FeastIDs.end());
                // Only the search matters here, so the dialog is dismissed without a choice.
                dialog->reject();
            }
        });
        QTest::mouseClick(wizard->cmdNext[3], Qt::LeftButton);
        QCOMPARE(listed, (QList<qint64>{1, 2, 4}));
        // The two counts differ, 3 matches against 4 sections, which shows that sharing the file
        // does not mean sharing the record set.
        QCOMPARE(wizard->data().recordset().recordCount(), 3);
        QCOMPARE(w.data().recordset().recordCount(), 4);
        // The reader's place, page and unsaved note are as they were.
        QCOMPARE(app.currentId(), 2);
        QCOMPARE(app.pageText(), page);
        QCOMPARE(app.noteText(), QStringLiteral("typed after"));

        // The note goes into the book as the reader moves on; the wizard reads it there.
        w.famMove->datMain->button(reader::DataNavigator::Next)->click();
        QCOMPARE(app.currentId(), 3);
        // The expected value is filled at both levels of the nested optional, so neither a missing
        // result nor an empty note inside it can pass.
        QCOMPARE(testing::readNoteFromFile(app.bookPath, 2),
                 std::optional<std::optional<QString>>(QStringLiteral("typed after")));
        // The wizard's own record set was made before the note was saved, yet it must give the new
        // text.
        QVERIFY(wizard->data().recordset().findFirst(QStringLiteral("ID = 2")).ok());
        QCOMPARE(wizard->data().recordset().field(u"note").value(),
                 QVariant(QStringLiteral("typed after")));

        QPointer<wizard::frmFeast> closed = wizard;
        wizard->close();
        QTRY_VERIFY(!closed);
        // Checked again after closing, in the file and in the shared table, in case the wizard
        // wrote back older contents on its way out. The table counts from 0, so at(1) is the
        // section with ID 2.
        QCOMPARE(testing::readNoteFromFile(app.bookPath, 2),
                 std::optional<std::optional<QString>>(QStringLiteral("typed after")));
        QCOMPARE(w.data().file()->table().at(1).note, std::optional(QStringLiteral("typed after")));
        QCOMPARE(app.currentId(), 3);
    }

    void noStepClipsItsText() {
        testing::AppHarness app;
        QVERIFY(app.startWith(book()));
        app.window().mnuTools[app::ToolsMenu::FeastWizard]->trigger();
        auto* wizard = testing::openWindow<wizard::frmFeast>();
        QVERIFY(wizard);
        // Gives a plain yes or no for QVERIFY and logs the names of what did not fit, which the
        // failed check alone would not show.
        const auto fits = [](const QWidget* window) {
            QCoreApplication::processEvents();
            QStringList clipped = testing::clippedTexts(window);
            // The instructions wrap: they need their lines' height.
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                // A wrapped label that needs 45 pixels at its present width but is only 30 high
                // loses its last lines, and is reported.
                if (label->wordWrap() && label->isVisibleTo(window) &&
                    label->heightForWidth(label->width()) > label->height()) {
                    clipped << label->objectName();
                }
            }
            if (!clipped.isEmpty()) {
                qWarning() << clipped.join(QStringLiteral("; "));
            }
            return clipped.isEmpty();
        };
        // Each step is measured before its own Next is pressed, step 1 with cmdNext[0]. After the
        // third press the loop ends, and the step then on show is measured below it.
        for (int step = 1; step <= 3; ++step) {
            QVERIFY2(fits(wizard), qPrintable(QString::number(step)));
            QTest::mouseClick(wizard->cmdNext[static_cast<size_t>(step - 1)], Qt::LeftButton);
        }
        QVERIFY(fits(wizard));
        wizard->cmbNumber->setCurrentIndex(0);
        QTest::keyClicks(wizard->txtConcept, QStringLiteral("unity"));
        // Starts as false so that a dialog that never opened counts as a failure.
        bool choosingFits = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog =
                    qobject_cast<wizard::frmFeastSelect*>(QApplication::activeModalWidget())) {
                choosingFits = fits(dialog);
                dialog->lstFeast->item(0)->setSelected(true);
                QTest::mouseClick(dialog->cmdFeastSelect[1], Qt::LeftButton);
            }
        });
        QTest::mouseClick(wizard->cmdNext[3], Qt::LeftButton);
        QVERIFY(choosingFits);
        QCOMPARE(wizard->step(), 5);
        QVERIFY(fits(wizard));
    }
};

// The widgets need the QApplication this macro creates. The include after it brings in the
// meta-object code for a Q_OBJECT class declared in a source file.
QTEST_MAIN(FeastWizardMenuTest)
#include "tst_feastwizardmenu.moc"
