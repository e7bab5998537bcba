// An operation that needs the whole book while the rest is still loading, and is not one of
// the reader's own that waits without holding the input, waits for it with the window alive:
// it keeps painting, the reader's keys, clicks and close requests wait until the operation
// has run, and the operation sees the whole book. (Finds, queries, the navigator, the headers
// index, the wizard's topic, the scroll bar, the division list and the bookmarks do not hold
// the reader's input: tst_findduringload, tst_readeractionsduringload, tst_jumpsduringload.)
// The rest is held back after the first rows until the test lets it go.
#include "AppHarness.h"
#include "GatedLoad.h"
#include "LoadGate.h"

#include "app/TerminationClose.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "reader/DataNavigator.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"
#include "search/frmHeaders.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <csignal>
#include <thread>

using namespace orlenta;
using namespace orlenta::testing;

namespace {

constexpr int kSections = 300;
constexpr qint64 kLampId = 250;

using Gate = LoadGate;

// Counts the events that reach a widget, or anything when it is the application.
struct Counter : QObject {
    Counter(QObject* target, std::function<bool(const QEvent*)> counts)
        : counts_(std::move(counts)) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        count += counts_(event) ? 1 : 0;
        return false;
    }
    int count = 0;

  private:
    std::function<bool(const QEvent*)> counts_;
};

}  // namespace

class TestLoadWait : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        app_ = std::make_unique<AppHarness>();
        std::vector<FixtureRow> rows = simpleRows(kSections);
        rows[kLampId - 1].body = QStringLiteral("The lamp at the far end.");
        // The same book again, from a copy whose rest waits at the gate.
        gate_ = std::make_unique<Gate>();
        copy_ = startHeldBehindGate(*app_, rows, *gate_);
        QVERIFY(!copy_.isEmpty());
    }
    void cleanup() { endHeldLoad(app_, gate_); }

    void inputDuringTheWaitWaitsForTheOperation_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("landsOn");
        QTest::addColumn<bool>("inputTaken");
        QTest::newRow("last section, asked by the program") << "last" << qint64(kSections) << true;
        QTest::newRow("count of sections, asked by the program") << "count" << qint64(1) << true;
    }
    void inputDuringTheWaitWaitsForTheOperation() {
        QFETCH(QString, operation);
        QFETCH(qint64, landsOn);
        QFETCH(bool, inputTaken);
        app::frmMain& w = app_->window();
        QWindow* window = w.windowHandle();
        QPlainTextEdit* note = w.famHidden->txtNoteEditor;
        const QString noteBefore = note->toPlainText();
        QRadioButton* mode = w.famTextToLookFor->optFind[0]->isChecked()
                                 ? w.famTextToLookFor->optFind[1]
                                 : w.famTextToLookFor->optFind[0];
        Counter paints(w.famHidden->txtMainEditor->viewport(),
                       [](const QEvent* event) { return event->type() == QEvent::Paint; });
        Counter keys(qApp, [](const QEvent* event) {
            return event->type() == QEvent::KeyPress &&
                   static_cast<const QKeyEvent*>(event)->key() == Qt::Key_X;
        });
        w.famTextToLookFor->txtFind->setText(QStringLiteral("lamp"));
        w.famTextToLookFor->txtFind->setFocus();

        bool waited = false;
        int paintsBefore = 0;
        QTimer::singleShot(0, [&] {
            waited = !table().isComplete() && app_->scripted.pointer.depth > 0;  // hourglass
            paintsBefore = paints.count;
            w.famHidden->txtMainEditor->viewport()->update();
            sendKey(window, Qt::Key_X, QStringLiteral("x"));
            sendClick(mode);
            // A drop cannot wait: it is refused.
            QMimeData dropped;
            dropped.setText(QStringLiteral("dropped"));
            const QPointF at = note->viewport()->rect().center();
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QApplication::sendEvent(note->viewport(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QApplication::sendEvent(note->viewport(), &drop);
            QVERIFY(!enter.isAccepted());
            QTimer::singleShot(50, [&] {
                QVERIFY(!table().isComplete());
                QVERIFY(paints.count > paintsBefore);
                QCOMPARE(keys.count, 0);
                QVERIFY(!mode->isChecked());
                QCOMPARE(note->toPlainText(), noteBefore);
                gate_->open();
            });
        });
        if (operation == "last") {
            app_->records().moveLast();
        } else {
            QCOMPARE(app_->records().recordCount(), kSections);
        }
        QVERIFY(waited);
        // The operation saw the whole book, and nothing the reader did came before it.
        QCOMPARE(app_->currentId(), landsOn);
        QVERIFY(table().isComplete());
        QCOMPARE(table().size(), kSections);
        QCOMPARE(keys.count, 0);
        QVERIFY(!mode->isChecked());
        QCOMPARE(app_->scripted.pointer.depth, 0);
        // Then the input is handled, in order, as if the reader had just given it.
        if (inputTaken) {
            QTRY_VERIFY(keys.count > 0);
            QTRY_VERIFY(mode->isChecked());
        }
        QCOMPARE(note->toPlainText(), noteBefore);
    }

    // A close request during the wait is handled after it, however it comes: the note
    // typed before the wait is saved as the window closes.
    void closingDuringTheWaitKeepsTheNote_data() {
        QTest::addColumn<QString>("request");
        QTest::newRow("the close box") << "close box";
        QTest::newRow("the end of the desktop's session") << "SIGTERM";
        QTest::newRow("the window closed from within") << "close()";
    }
    void closingDuringTheWaitKeepsTheNote() {
        QFETCH(QString, request);
        app::frmMain& w = app_->window();
        const auto termination = app::CloseOnTermination(w);
        QTest::keyClicks(w.famHidden->txtNoteEditor, QStringLiteral("kept"));
        QTimer::singleShot(0, [&] {
            QVERIFY(!table().isComplete());
            if (request == "close box") {
                QWindowSystemInterface::handleCloseEvent<
                    QWindowSystemInterface::AsynchronousDelivery>(w.windowHandle());
            } else if (request == "SIGTERM") {
                std::raise(SIGTERM);
            } else {
                w.close();
            }
            QTimer::singleShot(50, [&] {
                QCOMPARE(app_->scripted.pointer.depth, 1);  // the close has not begun
                QVERIFY(w.isVisible());
                QVERIFY(!w.settingsSaved());
                gate_->open();
            });
        });
        // The count of sections needs the whole book.
        QCOMPARE(app_->records().recordCount(), kSections);
        QVERIFY(table().isComplete());
        QCOMPARE(app_->currentId(), 1);
        QVERIFY(w.isVisible());
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(w.settingsSaved());
        QCOMPARE(readNoteFromFile(copy_, 1),
                 std::optional<std::optional<QString>>(QStringLiteral("kept")));
    }

    // Something that needs the whole book while another operation waits for it waits too,
    // and both go on with the whole book.
    void aWaitInsideAWait() {
        int innerSize = 0;
        int innerDepth = 0;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(20, [&] {
                innerDepth = app_->scripted.pointer.depth;
                gate_->open();
            });
            innerSize = table().size();
        });
        app_->records().moveLast();
        QCOMPARE(innerDepth, 2);
        QCOMPARE(innerSize, kSections);
        QCOMPARE(app_->currentId(), qint64(kSections));
        QCOMPARE(app_->scripted.pointer.depth, 0);
    }

    // A scroll arrow held down while an operation waits does not step inside the wait: the
    // arrow's repeat waits with the reader's input. (Its own step is taken at once, its page
    // being among the rows at hand.)
    void aHeldScrollArrowStepsNotWhileWaiting() {
        app::frmMain& w = app_->window();
        QScrollBar* bar = w.famMove->hsbMain;
        const int page = bar->value();
        const QPoint arrow(bar->width() - 3, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
        QCOMPARE(bar->value(), page + 1);
        QCOMPARE(app_->records().current()->page, std::optional<qint64>(page + 1));
        QCOMPARE(app_->scripted.pointer.depth, 0);
        int depth = 0;
        int value = 0;
        // Past the arrow's first repeat, half a second after the press.
        QTimer::singleShot(700, [&] {
            depth = app_->scripted.pointer.depth;
            value = bar->value();
            gate_->open();
        });
        QCOMPARE(app_->records().recordCount(), kSections);  // needs the whole book
        QCOMPARE(depth, 1);
        QCOMPARE(value, page + 1);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
        QVERIFY(table().isComplete());
        QCOMPARE(app_->scripted.pointer.depth, 0);
    }

    // When the program is ending, its event loops are over: the wait then blocks until the
    // rest is in, and the operation still sees the whole book.
    void aWaitWhileTheProgramEnds() {
        std::thread opener;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                opener = std::thread([this] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    gate_->open();
                });
                QCoreApplication::exit(0);
            });
            app_->records().moveLast();
            QCoreApplication::exit(0);
        });
        const int exitCode = QCoreApplication::exec();
        const bool waitBegun = opener.joinable();
        if (waitBegun) {
            opener.join();
        }
        QCOMPARE(exitCode, 0);
        QVERIFY(waitBegun);
        QCOMPARE(app_->currentId(), qint64(kSections));
        QVERIFY(table().isComplete());
    }

  private:
    const engine::BookTable& table() const { return app_->window().data().file()->table(); }

    std::unique_ptr<AppHarness> app_;
    std::unique_ptr<Gate> gate_;
    QString copy_;
};

QTEST_MAIN(TestLoadWait)
#include "tst_loadwait.moc"
