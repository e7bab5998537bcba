// Asked to end by the desktop (logout, shutdown, a closed terminal), the program closes as
// the reader's close box closes it: the note being typed is in the book afterwards and the
// settings file is written, even when a dialog is open at that moment.
#include "AppHarness.h"
#include "SqliteBook.h"

#include "app/TerminationClose.h"
#include "reader/ReadingFrame.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

class TerminationTest : public QObject {
    Q_OBJECT
  private slots:
    void aRequestSavesTheNoteAndTheSettings_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("underADialog");
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
        QTest::newRow("SIGTERM under a dialog") << SIGTERM << true;
    }
    void aRequestSavesTheNoteAndTheSettings() {
        QFETCH(int, signalNumber);
        QFETCH(bool, underADialog);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith({{1, 3, std::nullopt, QStringLiteral("One."), std::nullopt},
                               {2, 4, std::nullopt, QStringLiteral("Two."), std::nullopt}}));
        const auto termination = app::CloseOnTermination(app.window());
        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        pane->setFocus();
        QTest::keyClicks(pane, QStringLiteral("typed at logout"));

        if (underADialog) {
            QDialog dialog(&app.window());
            QTimer::singleShot(0, [signalNumber] { std::raise(signalNumber); });
            QTimer::singleShot(5000, &dialog, &QDialog::accept);  // only if the request is lost
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        } else {
            std::raise(signalNumber);
        }
        QTRY_VERIFY(!app.window().isVisible());
        QVERIFY(app.window().settingsSaved());
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, 1),
                 std::optional(QStringLiteral("typed at logout")));
        QVERIFY(app.settingsFileContent().contains("ParagraphsPerPage=1"));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // A display that goes away makes Qt end the program with exit() at once, closing no
    // window; the note being typed is kept all the same, without a message to no one.
    void theDisplayGoingKeepsTheNoteWithoutAWord_data() {
        QTest::addColumn<bool>("heldByAnother");
        QTest::newRow("book free") << false;
        QTest::newRow("book held by another program") << true;
    }
    void theDisplayGoingKeepsTheNoteWithoutAWord() {
        QFETCH(bool, heldByAnother);
        AppHarness app;
        QVERIFY(app.startWith({{1, 3, std::nullopt, QStringLiteral("One."), std::nullopt},
                               {2, 4, std::nullopt, QStringLiteral("Two."), std::nullopt}}));
        const app::NoteSaveOnExit onExit(app.window());
        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        pane->setFocus();
        QTest::keyClicks(pane, QStringLiteral("typed as the screen went"));
        std::optional<testing::OtherConnection> other;
        if (heldByAnother) {
            other.emplace(app.bookPath);
            QVERIFY(other->isOpen());
            QVERIFY(other->exec("BEGIN IMMEDIATE"));
        }

        app::NoteSaveOnExit::SaveNow();  // what exit() runs
        QVERIFY(app.scripted.messages.shown.isEmpty());
        if (heldByAnother) {
            QFile kept(QFileInfo(app.iniPath).dir().filePath(QStringLiteral("unsaved-notes.txt")));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QVERIFY(kept.readAll().contains("typed as the screen went"));
        } else {
            QCOMPARE(*testing::readNoteFromFile(app.bookPath, 1),
                     std::optional(QStringLiteral("typed as the screen went")));
        }
        QVERIFY(!app.window().settingsSaved());
        app::NoteSaveOnExit::SaveNow();  // once only
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TerminationTest)
#include "tst_termination.moc"
