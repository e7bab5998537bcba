// A find pressed while the rest of the book is still loading looks at the rows at hand
// first. One whose answer may lie beyond them, and every query, waits for the rest under
// the hourglass and a Cancel, and the window takes the reader's keys and clicks meanwhile. The rest
// is held back after the first ten rows until the test lets it go.
#include "AppHarness.h"
#include "GatedLoad.h"
#include "LoadGate.h"

#include "core/WaitNotice.h"
#include "engine/book/BookFile.h"
#include "reader/DataNavigator.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"
#include "search/QueryFrame.h"
#include "search/frmQuery.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace orlenta;
using namespace orlenta::testing;

namespace {

constexpr int kSections = 300;
// Among the first ten rows, at hand at once.
constexpr qint64 kCandleId = 3;
constexpr qint64 kEarlyId = 6;
constexpr qint64 kLateId = 9;  // at hand, but not the rest of its page
constexpr qint64 kLampId = 250;
// The longest a reader's key may wait to be handled.
constexpr qint64 kInputBoundMs = 100;

const QString kMissed =
    QStringLiteral("There were no more paragraphs found containing your search text.");

}  // namespace

class FindDuringLoadTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        app_ = std::make_unique<AppHarness>();
        std::vector<FixtureRow> rows = simpleRows(kSections);
        rows[kCandleId - 1].body = QStringLiteral("A candle in the window.");
        rows[kEarlyId - 1].body = QStringLiteral("An early lamp.");
        rows[kLateId - 1].body = QStringLiteral("A rushlight by the door.");
        rows[kLampId - 1].body = QStringLiteral("The lamp at the far end.");
        gate_ = std::make_unique<LoadGate>();
        copy_ = startHeldBehindGate(*app_, rows, *gate_);
        QVERIFY(!copy_.isEmpty());
        app_->window().famTextToLookFor->optFind[1]->setChecked(true);  // Any Part
    }
    void cleanup() { endHeldLoad(app_, gate_); }

    // Where the rows at hand settle it, the find is answered at once, the load still held.
    void aFindSettledByTheRowsAtHandIsAnsweredAtOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("button");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("landsOn");
        QTest::addColumn<bool>("missed");
        QTest::newRow("Next, hit at hand")
            << "lamp" << int(search::FindButton::Next) << qint64(1) << kEarlyId << false;
        QTest::newRow("First, hit at hand")
            << "candle" << int(search::FindButton::First) << qint64(5) << kCandleId << false;
        QTest::newRow("Previous, hit at hand")
            << "candle" << int(search::FindButton::Previous) << qint64(5) << kCandleId << false;
        // Nothing before the current section can lie beyond the rows at hand.
        QTest::newRow("Previous, nothing before")
            << "far end" << int(search::FindButton::Previous) << qint64(5) << qint64(5) << true;
    }
    void aFindSettledByTheRowsAtHandIsAnsweredAtOnce() {
        QFETCH(QString, text);
        QFETCH(int, button);
        QFETCH(qint64, from);
        QFETCH(qint64, landsOn);
        QFETCH(bool, missed);
        app::frmMain& w = app_->window();
        for (qint64 id = 1; id < from; ++id) {
            w.famMove->datMain->button(reader::DataNavigator::Next)->click();
        }
        QCOMPARE(app_->currentId(), from);
        QVERIFY(!table().isLoaded());
        w.famTextToLookFor->txtFind->setText(text);
        QTest::mouseClick(w.famTextToLookFor->cmdFind[static_cast<size_t>(button)], Qt::LeftButton);
        QVERIFY(!table().isLoaded());
        QCOMPARE(app_->currentId(), landsOn);
        QCOMPARE(app_->scripted.messages.texts().contains(kMissed), missed);
        QVERIFY(!w.findChild<core::WaitNotice*>());
        QCOMPARE(app_->scripted.pointer.depth, 0);
        if (!missed) {
            QCOMPARE(w.famHidden->txtMain->selText(), text);
        }
    }

    // A find whose answer lies beyond the rows at hand waits for the rest without holding
    // the window: a key is handled within the bound while the load is held, the note typed
    // meanwhile is kept, and the find lands where the whole book says once the rest is in.
    void aFindNeedingTheRestKeepsTheWindowsInput_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("button");
        QTest::addColumn<qint64>("landsOn");
        QTest::addColumn<bool>("missed");
        QTest::newRow("Next, beyond")
            << "far end" << int(search::FindButton::Next) << kLampId << false;
        QTest::newRow("Last") << "lamp" << int(search::FindButton::Last) << kLampId << false;
        QTest::newRow("Next, hit at hand, its page beyond")
            << "rushlight" << int(search::FindButton::Next) << kLateId << false;
        QTest::newRow("Next, nowhere")
            << "nowhere" << int(search::FindButton::Next) << qint64(1) << true;
    }
    void aFindNeedingTheRestKeepsTheWindowsInput() {
        QFETCH(QString, text);
        QFETCH(int, button);
        QFETCH(qint64, landsOn);
        QFETCH(bool, missed);
        app::frmMain& w = app_->window();
        QPlainTextEdit* note = w.famHidden->txtNoteEditor;
        w.famTextToLookFor->txtFind->setText(text);
        QTest::mouseClick(w.famTextToLookFor->cmdFind[static_cast<size_t>(button)], Qt::LeftButton);
        auto* notice = w.findChild<core::WaitNotice*>();
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QCOMPARE(app_->scripted.pointer.depth, 1);
        QCOMPARE(app_->currentId(), 1);

        // The reader types a note while the load is held; each key is handled at once.
        note->setFocus();
        QElapsedTimer sent;
        sent.start();
        sendKey(w.windowHandle(), Qt::Key_K, QStringLiteral("k"));
        QTRY_COMPARE(note->toPlainText(), QStringLiteral("k"));
        QVERIFY2(sent.elapsed() <= kInputBoundMs, qPrintable(QString::number(sent.elapsed())));
        QVERIFY(!table().isLoaded());
        QVERIFY(notice->isVisible());

        gate_->open();
        QTRY_VERIFY(!w.findChild<core::WaitNotice*>());
        QVERIFY(table().isComplete());
        QCOMPARE(app_->currentId(), landsOn);
        QCOMPARE(app_->scripted.pointer.depth, 0);
        QCOMPARE(app_->scripted.messages.texts().contains(kMissed), missed);
        if (missed) {
            QCOMPARE(app_->noteText(), QStringLiteral("k"));
        } else {
            QCOMPARE(readNoteFromFile(copy_, 1),
                     std::optional<std::optional<QString>>(QStringLiteral("k")));
        }
    }

    // Cancel, or a move of the reader's own, drops the waiting find: the record set stays
    // where the reader put it, nothing is said, and the rest arriving later moves nothing.
    void aWaitingFindIsDropped_data() {
        QTest::addColumn<QString>("by");
        QTest::addColumn<qint64>("standsOn");
        QTest::newRow("Cancel") << "cancel" << qint64(1);
        QTest::newRow("the navigator's Next") << "next" << qint64(2);
        QTest::newRow("a new find, answered at hand") << "find" << kCandleId;
    }
    void aWaitingFindIsDropped() {
        QFETCH(QString, by);
        QFETCH(qint64, standsOn);
        app::frmMain& w = app_->window();
        w.famTextToLookFor->txtFind->setText(QStringLiteral("far end"));
        QTest::keyClick(w.famTextToLookFor->txtFind, Qt::Key_Return);
        QPointer<core::WaitNotice> notice = w.findChild<core::WaitNotice*>();
        QVERIFY(notice);
        if (by == "cancel") {
            QTest::mouseClick(notice->cmdCancel, Qt::LeftButton);
            QVERIFY(!notice);
        } else if (by == "next") {
            sendClick(w.famMove->datMain->button(reader::DataNavigator::Next));
            QTRY_VERIFY(!notice);
        } else {
            w.famTextToLookFor->txtFind->setText(QStringLiteral("candle"));
            QTest::mouseClick(w.famTextToLookFor->cmdFind[search::FindButton::Next],
                              Qt::LeftButton);
            QVERIFY(!notice);
        }
        QCOMPARE(app_->scripted.pointer.depth, 0);
        QCOMPARE(app_->currentId(), standsOn);
        QVERIFY(!table().isLoaded());

        gate_->open();
        QTRY_VERIFY(table().isLoaded());
        QTest::qWait(50);  // the rest's arrival is handled
        QCOMPARE(app_->currentId(), standsOn);
        QVERIFY(!app_->scripted.messages.texts().contains(kMissed));
        QVERIFY(!w.findChild<core::WaitNotice*>());
    }

    // A query needs the whole book: OK waits for it in the dialog, whose term boxes take
    // keys meanwhile, then runs; Cancel leaves the reader where they were, out of query mode.
    void aQueryWaitsForTheRestWithoutHoldingTheDialog_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("run once the rest is in") << false;
        QTest::newRow("Cancel") << true;
    }
    void aQueryWaitsForTheRestWithoutHoldingTheDialog() {
        QFETCH(bool, cancel);
        app::frmMain& w = app_->window();
        QTest::mouseClick(w.famQuery->cmdQuery[search::QueryButton::Query], Qt::LeftButton);
        QPointer<search::frmQuery> dialog = openWindow<search::frmQuery>();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->txtQuery[0], QStringLiteral("far end"));
        QTest::mouseClick(dialog->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        QPointer<core::WaitNotice> notice = dialog->findChild<core::WaitNotice*>();
        QVERIFY(notice);
        QCOMPARE(app_->scripted.pointer.depth, 1);
        QVERIFY(!app_->core->InQuery);

        dialog->txtQuery[1]->setFocus();
        QElapsedTimer sent;
        sent.start();
        sendKey(dialog->windowHandle(), Qt::Key_K, QStringLiteral("k"));
        QTRY_COMPARE(dialog->txtQuery[1]->text(), QStringLiteral("k"));
        QVERIFY2(sent.elapsed() <= kInputBoundMs, qPrintable(QString::number(sent.elapsed())));
        QVERIFY(!table().isLoaded());
        dialog->txtQuery[1]->clear();

        if (cancel) {
            QTest::mouseClick(notice->cmdCancel, Qt::LeftButton);
            QVERIFY(!notice);
            QCOMPARE(app_->scripted.pointer.depth, 0);
        }
        gate_->open();
        if (cancel) {
            QTRY_VERIFY(table().isLoaded());
            QTest::qWait(50);  // the rest's arrival is handled
            QVERIFY(dialog && dialog->isVisible());
            QVERIFY(!app_->core->InQuery);
            QCOMPARE(app_->currentId(), 1);
            QCOMPARE(w.data().recordSource(), engine::kWholeTable);
            return;
        }
        QTRY_VERIFY(!dialog);
        QVERIFY(app_->core->InQuery);
        QCOMPARE(app_->records().recordCount(), 1);
        QCOMPARE(app_->currentId(), kLampId);
        QCOMPARE(app_->scripted.pointer.depth, 0);
    }

  private:
    const engine::BookTable& table() const { return app_->window().data().file()->table(); }

    std::unique_ptr<AppHarness> app_;
    std::unique_ptr<LoadGate> gate_;
    QString copy_;
};

QTEST_MAIN(FindDuringLoadTest)
#include "tst_findduringload.moc"
