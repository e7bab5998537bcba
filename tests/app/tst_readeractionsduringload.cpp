// The navigator, the headers index, Go to page, note search and the notes list asked for while the
// rest of the book is still loading: what the rows at hand settle is done at once; what needs the
// rest waits for it under the hourglass and a Cancel, and the window takes the reader's keys
// meanwhile. Cancel leaves everything as it was; the rest arriving completes the action with the
// whole book's answer. The rest is held back after the first ten rows until the test lets it go.
#include "AppHarness.h"
#include "GatedLoad.h"
#include "LoadGate.h"

#include "core/WaitNotice.h"
#include "engine/book/BookFile.h"
#include "notes/frmNoteSearch.h"
#include "notes/frmYourNotes.h"
#include "reader/DataNavigator.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"
#include "reader/frmGoto.h"
#include "search/frmHeaders.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using namespace orlenta;
using namespace orlenta::testing;

namespace {

constexpr int kSections = 300;
constexpr int kRowsAtHand = 10;
constexpr qint64 kNoteId = 250;  // beyond the rows at hand
// The longest a reader's key may wait to be handled.
constexpr qint64 kInputBoundMs = 100;

}  // namespace

class ReaderActionsDuringLoadTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        app_ = std::make_unique<AppHarness>();
        std::vector<FixtureRow> rows = simpleRows(kSections);
        rows[kNoteId - 1].note = QStringLiteral("A far note");
        gate_ = std::make_unique<LoadGate>();
        copy_ = startHeldBehindGate(*app_, rows, *gate_, kRowsAtHand);
        QVERIFY(!copy_.isEmpty());
    }
    void cleanup() { endHeldLoad(app_, gate_); }

    // Next with its whole page among the rows at hand moves at once, the load still held.
    void aStepWithinTheRowsAtHandIsTakenAtOnce() {
        press(reader::DataNavigator::Next);
        QCOMPARE(app_->currentId(), 2);
        QVERIFY(!app_->window().findChild<core::WaitNotice*>());
        QCOMPARE(app_->scripted.pointer.depth, 0);
        QVERIFY(!table().isLoaded());
    }

    void anActionNeedingTheRestKeepsTheWindowsInput_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("cancel");
        for (const char* action : {"Last", "Next past the rows at hand", "headers index"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, the rest arrives").arg(action)))
                << QString::fromLatin1(action) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, Cancel").arg(action)))
                << QString::fromLatin1(action) << true;
        }
    }
    void anActionNeedingTheRestKeepsTheWindowsInput() {
        QFETCH(QString, action);
        QFETCH(bool, cancel);
        app::frmMain& w = app_->window();
        // Next steps at once as far as its page stays among the rows at hand.
        qint64 from = 1;
        if (action.startsWith(QStringLiteral("Next"))) {
            while (!w.findChild<core::WaitNotice*>() && from < kRowsAtHand) {
                from = app_->currentId();
                press(reader::DataNavigator::Next);
            }
            QCOMPARE(app_->currentId(), from);
            QVERIFY(from > 1);
        } else if (action == "Last") {
            press(reader::DataNavigator::Last);
        } else {
            QTest::mouseClick(w.famGoTo->cmdGoTo, Qt::LeftButton);
        }
        QPointer<core::WaitNotice> notice = w.findChild<core::WaitNotice*>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(app_->scripted.pointer.depth, 1);
        QCOMPARE(app_->currentId(), from);
        QVERIFY(!w.findChild<search::frmHeaders*>());

        // The reader types a note while the load is held; the key is handled at once.
        QString noteBefore;
        typeIntoNoteWithin(w, kInputBoundMs, noteBefore);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(!table().isLoaded());
        QVERIFY(notice && notice->isVisible());

        letTheRestIn(*app_, *gate_, notice, cancel);
        if (QTest::currentTestFailed()) {
            return;
        }
        auto* headers = w.findChild<search::frmHeaders*>();
        if (cancel) {
            QCOMPARE(app_->currentId(), from);
            QVERIFY(!headers);
        } else if (action == "Last") {
            QCOMPARE(app_->currentId(), kSections);
        } else if (action.startsWith(QStringLiteral("Next"))) {
            QCOMPARE(app_->currentId(), from + 1);
        } else {
            QVERIFY(headers);
            QCOMPARE(headers->lstAll->count(), kSections);
            QCOMPARE(app_->currentId(), 1);
        }
        // The note typed meanwhile is kept, in the book once the page has moved on.
        if (app_->currentId() == from) {
            QCOMPARE(app_->noteText(), noteBefore + QStringLiteral("k"));
        } else {
            QCOMPARE(readNoteFromFile(copy_, from),
                     std::optional<std::optional<QString>>(noteBefore + QStringLiteral("k")));
        }
    }

    // A page asked for in Go to page may lie anywhere in the book: the dialog shows the wait
    // and takes keys meanwhile; the rest arriving takes the reader there, Cancel leaves them
    // where they were with the dialog still open.
    void goToPageWaitsWithoutHoldingTheDialog_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("the rest arrives") << false;
        QTest::newRow("Cancel") << true;
    }
    void goToPageWaitsWithoutHoldingTheDialog() {
        QFETCH(bool, cancel);
        app_->window().mnuTools[app::ToolsMenu::GotoPage]->trigger();
        QPointer<reader::frmGoto> dialog = openWindow<reader::frmGoto>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        constexpr qint64 kFarSection = 200;  // far beyond the rows at hand
        const QString page = QString::number(kFarSection + 2);
        dialog->cmbPage->setEditText(page);
        QTest::mouseClick(dialog->cmdGoto[0], Qt::LeftButton);
        QPointer<core::WaitNotice> notice = dialog->findChild<core::WaitNotice*>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(app_->scripted.pointer.depth, 1);
        QCOMPARE(app_->currentId(), 1);

        typeWhileHeldThenLetGo(dialog, dialog->cmbPage->lineEdit(), notice, cancel);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (cancel) {
            QCOMPARE(app_->currentId(), 1);
            QVERIFY(dialog && dialog->isVisible());
        } else {
            QCOMPARE(app_->currentId(), kFarSection);
            QTRY_VERIFY(!dialog || !dialog->isVisible());
        }
    }

    // Note search and the notes list need the rest of the book the same way: their dialog
    // shows the wait and takes keys meanwhile.
    void aNotesActionNeedingTheRestKeepsTheDialogsInput_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("cancel");
        for (const char* action : {"note search", "notes list"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, the rest arrives").arg(action)))
                << QString::fromLatin1(action) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, Cancel").arg(action)))
                << QString::fromLatin1(action) << true;
        }
    }
    void aNotesActionNeedingTheRestKeepsTheDialogsInput() {
        QFETCH(QString, action);
        QFETCH(bool, cancel);
        app::frmMain& w = app_->window();
        QPointer<QDialog> dialog;
        QLineEdit* typedIn = nullptr;
        if (action == "note search") {
            w.mnuTools[app::ToolsMenu::FindYourNote]->trigger();
            auto* search = openWindow<notes::frmNoteSearch>();
            QVERIFY(search);
            dialog = search;
            search->txtNoteSearch->setText(QStringLiteral("far note"));
            QTest::mouseClick(search->cmdNoteSearch[notes::frmNoteSearch::FindFirst],
                              Qt::LeftButton);
            typedIn = search->txtNoteSearch;
        } else {
            w.mnuTools[app::ToolsMenu::YourNotes]->trigger();
            auto* list = openWindow<notes::frmYourNotes>();
            QVERIFY(list);
            dialog = list;
            typedIn = list->txtFilter;
        }
        QPointer<core::WaitNotice> notice = dialog->findChild<core::WaitNotice*>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(app_->scripted.pointer.depth, 1);

        QVERIFY(QTest::qWaitForWindowActive(dialog));
        typeWhileHeldThenLetGo(dialog, typedIn, notice, cancel);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (action == "note search") {
            QCOMPARE(app_->currentId(), cancel ? 1 : kNoteId);
        } else if (cancel) {
            QTRY_VERIFY(!dialog || !dialog->isVisible());
        } else {
            QVERIFY(dialog);
            QCOMPARE(
                static_cast<notes::frmYourNotes*>(dialog.data())->lstNotes->model()->rowCount(), 1);
        }
    }

    // A move of the reader's own while the press waits drops it: the rest arriving later
    // leaves the reader where they went.
    void aMoveMeanwhileDropsTheWaitingPress() {
        app::frmMain& w = app_->window();
        press(reader::DataNavigator::Last);
        QPointer<core::WaitNotice> notice = w.findChild<core::WaitNotice*>();
        QVERIFY(notice);
        app_->records().moveNext();  // as the scroll bar or a bookmark would
        QTRY_VERIFY(!notice);
        QCOMPARE(app_->scripted.pointer.depth, 0);
        gate_->open();
        QTRY_VERIFY(table().isLoaded());
        QTest::qWait(50);
        QCOMPARE(app_->currentId(), 2);
    }

  private:
    const engine::BookTable& table() const { return app_->window().data().file()->table(); }
    // The reader types into the waiting dialog while the load is held: the key is handled
    // within the bound (and the text put back). Then Cancel or not, and the rest let go.
    void typeWhileHeldThenLetGo(QWidget* dialog, QLineEdit* typedIn,
                                const QPointer<core::WaitNotice>& notice, bool cancel) {
        typedIn->setFocus();
        typedIn->end(false);
        const QString before = typedIn->text();
        QElapsedTimer sent;
        sent.start();
        sendKey(dialog->windowHandle(), Qt::Key_K, QStringLiteral("k"));
        QTRY_COMPARE(typedIn->text(), before + QStringLiteral("k"));
        QVERIFY2(sent.elapsed() <= kInputBoundMs, qPrintable(QString::number(sent.elapsed())));
        QVERIFY(!table().isLoaded());
        typedIn->setText(before);
        letTheRestIn(*app_, *gate_, notice, cancel);
    }
    void press(reader::DataNavigator::Button which) {
        QTest::mouseClick(app_->window().famMove->datMain->button(which), Qt::LeftButton);
    }

    std::unique_ptr<AppHarness> app_;
    std::unique_ptr<LoadGate> gate_;
    QString copy_;
};

QTEST_MAIN(ReaderActionsDuringLoadTest)
#include "tst_readeractionsduringload.moc"
