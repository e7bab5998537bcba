// The page scroll bar, the division list, the bookmarks and Go to page used while the rest
// of the book is still loading: a page, division or section that the rows at hand place,
// with the whole page shown there, is shown at once; any other waits for the rest under the
// hourglass and a Cancel, and the window takes the reader's keys meanwhile. Cancel leaves
// the page as it was; the rest arriving shows the page the whole book gives. The rest is
// held back after the first ten rows until the test lets it go.
#include "AppHarness.h"
#include "GatedLoad.h"
#include "LoadGate.h"

#include "core/WaitNotice.h"
#include "engine/book/BookFile.h"
#include "notes/BookMarkMenu.h"
#include "notes/frmAddBookMark.h"
#include "reader/GoToFrame.h"
#include "reader/MoveFrame.h"
#include "reader/ReadingFrame.h"
#include "reader/frmGoto.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace orlenta;
using namespace orlenta::testing;

namespace {

constexpr int kSections = 300;  // section i begins on page i + 2
constexpr int kRowsAtHand = 10;
constexpr qint64 kNearDivision = 3;   // the division list's second entry
constexpr qint64 kFarDivision = 250;  // its third
// The longest a reader's key may wait to be handled.
constexpr qint64 kInputBoundMs = 100;

}  // namespace

class JumpsDuringLoadTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        app_ = std::make_unique<AppHarness>();
        std::vector<FixtureRow> rows = simpleRows(kSections);
        rows[kNearDivision - 1].roman = QStringLiteral("ON THE NATURE OF LIGHT");
        rows[kFarDivision - 1].roman = QStringLiteral("THE GARDEN OF PATIENCE");
        // Four sections to a page; slot 0 a section far on, slot 1 one among the first.
        app_->writeSettingsFile(
            "[Settings]\nParagraphsPerPage=4\n"
            "BookMarkText0=Far\nBookMarkSection0= \nBookMarkPage0=242\nBookMarkID0=240\n"
            "BookMarkText1=Near\nBookMarkSection1= \nBookMarkPage1=7\nBookMarkID1=5\n");
        gate_ = std::make_unique<LoadGate>();
        copy_ = startHeldBehindGate(*app_, rows, *gate_, kRowsAtHand);
        QVERIFY(!copy_.isEmpty());
        app_->scripted.messages.clear();
    }
    void cleanup() { endHeldLoad(app_, gate_); }

    // What the rows at hand settle, the page it shows among them too, is done at once.
    void aJumpSettledByTheRowsAtHandIsTakenAtOnce_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("landsOn");
        QTest::newRow("scroll bar, one page on") << "scroll right" << qint64(2);
        QTest::newRow("scroll bar, a page in the trough") << "scroll page" << qint64(6);
        QTest::newRow("division list") << "division near" << kNearDivision;
        QTest::newRow("bookmark") << "bookmark near" << qint64(5);
        QTest::newRow("setting a bookmark") << "add bookmark" << qint64(1);
        QTest::newRow("go to page") << "go to page 5" << qint64(3);
    }
    void aJumpSettledByTheRowsAtHandIsTakenAtOnce() {
        QFETCH(QString, action);
        QFETCH(qint64, landsOn);
        act(action);
        QCOMPARE(app_->currentId(), landsOn);
        QVERIFY(app_->pageText().startsWith(QStringLiteral("Section %1.").arg(landsOn)));
        QVERIFY(!app_->window().findChild<core::WaitNotice*>());
        QCOMPARE(app_->scripted.pointer.depth, 0);
        QVERIFY(!app_->core->SeekingPage);
        QVERIFY(!table().isLoaded());
        QCOMPARE(app_->scripted.messages.texts(), QStringList());
        if (action == "add bookmark") {
            QCOMPARE(app_->core->bookmarks.text[2], QStringLiteral("Here"));
            QCOMPARE(app_->core->bookmarks.id[2].toLongLong(), 1);
            QVERIFY(!openWindow<notes::frmAddBookMark>());
        }
    }

    // A jump past the rows at hand waits for the rest without holding the window.
    void aJumpPastTheRowsAtHandKeepsTheWindowsInput_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("landsOn");  // once the rest is in
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("cancel");
        const QString notFound = QStringLiteral("No more text found with your attributes.");
        const struct {
            const char* name;
            const char* action;
            qint64 landsOn;
            QStringList messages;
        } rows[] = {
            {"scroll bar, stepped to its end", "scroll end", kSections - 96, {}},
            {"scroll bar, a page past the rows at hand", "scroll to 100", 98, {}},
            // Section 8 is at hand, but not the last sections of its page.
            {"scroll bar, a page that runs past the rows at hand", "scroll to 10", 8, {}},
            {"division list", "division far", kFarDivision, {}},
            {"division list, a division not in the book", "division absent", 1, {notFound}},
            {"bookmark", "bookmark far", 240, {}},
        };
        for (const auto& row : rows) {
            for (const bool cancel : {false, true}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QString::fromLatin1(row.name),
                    cancel ? QStringLiteral("Cancel") : QStringLiteral("the rest arrives"))))
                    << QString::fromLatin1(row.action) << row.landsOn
                    << (cancel ? QStringList() : row.messages) << cancel;
            }
        }
    }
    void aJumpPastTheRowsAtHandKeepsTheWindowsInput() {
        QFETCH(QString, action);
        QFETCH(qint64, landsOn);
        QFETCH(QStringList, messages);
        QFETCH(bool, cancel);
        app::frmMain& w = app_->window();
        const QString pageBefore = app_->pageText();
        act(action);
        QPointer<core::WaitNotice> notice = w.findChild<core::WaitNotice*>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(app_->scripted.pointer.depth, 1);
        QCOMPARE(app_->currentId(), 1);
        QVERIFY(!app_->core->SeekingPage);  // a page search runs only once the rest is in
        const int barValue = w.famMove->hsbMain->value();

        // The reader types a note while the load is held; the key is handled at once.
        QString noteBefore;
        typeIntoNoteWithin(w, kInputBoundMs, noteBefore);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(!table().isLoaded());
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(app_->pageText(), pageBefore);

        letTheRestIn(*app_, *gate_, notice, cancel);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(!app_->core->SeekingPage);
        QCOMPARE(app_->scripted.messages.texts(), messages);
        // The scroll bar keeps the page asked for, whether it was reached or not.
        QCOMPARE(w.famMove->hsbMain->value(), barValue);
        const qint64 shown = cancel ? 1 : landsOn;
        QCOMPARE(app_->currentId(), shown);
        QVERIFY(app_->pageText().startsWith(QStringLiteral("Section %1.").arg(shown)));
        if (shown == 1) {
            QCOMPARE(app_->noteText(), noteBefore + QStringLiteral("k"));
        } else {
            QCOMPARE(readNoteFromFile(copy_, 1),
                     std::optional<std::optional<QString>>(noteBefore + QStringLiteral("k")));
        }
    }

    // Another jump asked for while one waits drops the first: only the last is taken.
    void aJumpMeanwhileDropsTheWaitingOne() {
        act(QStringLiteral("bookmark far"));
        QPointer<core::WaitNotice> first = app_->window().findChild<core::WaitNotice*>();
        QVERIFY(first);
        act(QStringLiteral("scroll to 100"));
        QTRY_VERIFY(!first);
        QCOMPARE(app_->scripted.pointer.depth, 1);
        gate_->open();
        QTRY_VERIFY(table().isLoaded());
        QTRY_VERIFY(!app_->window().findChild<core::WaitNotice*>());
        QTest::qWait(50);
        QCOMPARE(app_->currentId(), 98);
        QCOMPARE(app_->scripted.pointer.depth, 0);
    }

  private:
    const engine::BookTable& table() const { return app_->window().data().file()->table(); }

    // Each action as the reader takes it: keys to the scroll bar and the division list as the
    // window system sends them, a bookmark chosen from the menu.
    void act(const QString& action) {
        app::frmMain& w = app_->window();
        QScrollBar* bar = w.famMove->hsbMain;
        QComboBox* divisions = w.famGoTo->cmbGoto;
        const auto keyTo = [&](QWidget* widget, Qt::Key key) {
            widget->setFocus();
            QTRY_VERIFY(widget->hasFocus());
            sendKey(w.windowHandle(), key, QString());
            QCoreApplication::processEvents();
        };
        if (action == "scroll right") {
            keyTo(bar, Qt::Key_Right);
        } else if (action == "scroll page") {
            keyTo(bar, Qt::Key_PageDown);  // a page step is 5
        } else if (action == "scroll end") {
            keyTo(bar, Qt::Key_End);
        } else if (action.startsWith(QStringLiteral("scroll to "))) {
            bar->setValue(action.section(QLatin1Char(' '), 2).toInt());  // the thumb let go
        } else if (action == "division near") {
            keyTo(divisions, Qt::Key_Down);
        } else if (action == "division far") {
            divisions->setCurrentIndex(1);
            keyTo(divisions, Qt::Key_Down);
        } else if (action == "division absent") {
            divisions->setCurrentIndex(2);
            keyTo(divisions, Qt::Key_Down);
        } else if (action == "bookmark near") {
            w.mnuBookMark[notes::BookMarkMenu::FirstSlot + 1]->trigger();
        } else if (action == "bookmark far") {
            w.mnuBookMark[notes::BookMarkMenu::FirstSlot]->trigger();
        } else if (action == "go to page 5") {
            w.mnuTools[app::ToolsMenu::GotoPage]->trigger();
            auto* dialog = openWindow<reader::frmGoto>();
            QVERIFY(dialog);
            dialog->cmbPage->setEditText(QStringLiteral("5"));
            QTest::mouseClick(dialog->cmdGoto[0], Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        } else if (action == "add bookmark") {
            w.mnuBookMark[notes::BookMarkMenu::Add]->trigger();
            auto* add = openWindow<notes::frmAddBookMark>();
            QVERIFY(add);
            QTest::keyClicks(add->txtAddBookMark, QStringLiteral("Here"));
            QTest::mouseClick(add->cmdAddBookMark[0], Qt::LeftButton);
        }
    }

    std::unique_ptr<AppHarness> app_;
    std::unique_ptr<LoadGate> gate_;
    QString copy_;
};

QTEST_MAIN(JumpsDuringLoadTest)
#include "tst_jumpsduringload.moc"
