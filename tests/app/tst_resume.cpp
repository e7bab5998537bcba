// Opening where the reader left off: the section that begins the page is kept at exit and
// the next start opens on it, when the book still holds it; otherwise on the first page.
#include "AppHarness.h"
#include "FileContent.h"
#include "GatedCopy.h"
#include "LoadGate.h"
#include "SqliteBook.h"

#include "engine/book/BookFile.h"
#include "reader/DataNavigator.h"
#include "reader/MoveFrame.h"
#include "reader/PageComposer.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace orlenta;
using testing::AppHarness;
using testing::breakOverflowChain;
using testing::FixtureRow;

namespace {

std::vector<FixtureRow> book(int sections) {
    return testing::simpleRows(sections);
}

}  // namespace

class ResumeTest : public QObject {
    Q_OBJECT
  private slots:
    // The first run leaves section 30's page; the second opens there, composing no other.
    void acrossTwoRuns_data() {
        QTest::addColumn<int>("sectionsNextTime");
        QTest::addColumn<qint64>("opensOn");
        QTest::newRow("kept") << 200 << 30LL;
        QTest::newRow("the book no longer holds it") << 20 << 1LL;
    }
    void acrossTwoRuns() {
        QFETCH(int, sectionsNextTime);
        QFETCH(qint64, opensOn);
        QByteArray settings;
        {
            AppHarness first;
            QVERIFY(first.startWith(book(200)));
            QVERIFY(first.records().findFirst(QStringLiteral("ID = 30")));
            QVERIFY(first.window().close());
            settings = first.settingsFileContent();
            QVERIFY2(settings.contains("\nLastSection=30\n"), settings.constData());
        }
        AppHarness next;
        next.writeSettingsFile(settings);
        QVERIFY(next.startWith(book(sectionsNextTime)));
        QCOMPARE(next.currentId(), opensOn);
        QVERIFY(next.pageText().startsWith(QStringLiteral("Section %1.").arg(opensOn)));
        QCOMPARE(next.window().composer().compositionCount(), 1);  // no flash of another page
        QCOMPARE(next.caption(),
                 QStringLiteral("Orlenta  pp.%1-%2").arg(opensOn + 2).arg(opensOn + 6));
        QVERIFY(next.scripted.messages.shown.isEmpty());
    }

    void storedValueReadsAsNoneWhenOdd_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no key") << QByteArray("[Settings]\nFontSize=12\n");
        QTest::newRow("text") << QByteArray("[Settings]\nLastSection=chapter five\n");
        QTest::newRow("empty") << QByteArray("[Settings]\nLastSection=\n");
        QTest::newRow("negative") << QByteArray("[Settings]\nLastSection=-30\n");
        QTest::newRow("huge") << QByteArray("[Settings]\nLastSection=99999999999999999999\n");
        QTest::newRow("past 32 bits") << QByteArray("[Settings]\nLastSection=4294967326\n");
    }
    void storedValueReadsAsNoneWhenOdd() {
        QFETCH(QByteArray, file);
        AppHarness app;
        app.writeSettingsFile(file);
        QVERIFY(app.startWith(book(200)));
        QVERIFY(!app.core->LastSection);
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.window().composer().compositionCount(), 1);
        QVERIFY(app.scripted.messages.shown.isEmpty());
        // The exit keeps the page left, whatever was there before.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 9")));
        QVERIFY(app.window().close());
        QCOMPARE(app.settingsFileContent().count("LastSection="), 1);
        QVERIFY(app.settingsFileContent().contains("\nLastSection=9\n"));
    }

    // The note pane follows the page it opens on: it shows the resumed section's note, and
    // what the reader types there is that section's note, never the first section's.
    void theNotePaneIsTheResumedSections_data() {
        QTest::addColumn<int>("sections");
        QTest::addColumn<qint64>("resumedOn");
        QTest::newRow("among the first rows") << 200 << 30LL;
        QTest::newRow("further on") << 2000 << 1990LL;
    }
    void theNotePaneIsTheResumedSections() {
        QFETCH(int, sections);
        QFETCH(qint64, resumedOn);
        std::vector<FixtureRow> rows = book(sections);
        rows[0].note = QStringLiteral("the first section's own");
        rows[resumedOn - 1].note = QStringLiteral("kept from before");
        AppHarness app;
        app.writeSettingsFile(
            QStringLiteral("[Settings]\nLastSection=%1\n").arg(resumedOn).toUtf8());
        QVERIFY(app.startWith(rows));
        QCOMPARE(app.currentId(), resumedOn);
        QCOMPARE(app.noteText(), QStringLiteral("kept from before"));

        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        QTest::mouseClick(pane->viewport(), Qt::LeftButton);
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(pane, QStringLiteral(" and now"));
        app.records().moveLast();
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, resumedOn),
                 std::optional(QStringLiteral("kept from before and now")));
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, 1),
                 std::optional(QStringLiteral("the first section's own")));
    }

    // A section further on than the rows read at once: the page opens there all the same.
    void farOffSection() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nLastSection=1990\n");
        QVERIFY(app.startWith(book(2000)));
        QCOMPARE(app.currentId(), 1990);
        QCOMPARE(app.window().composer().compositionCount(), 1);
    }

    // Resumed far on while the rest of the book is held back: the page, its place, a find
    // and the next page come from the rows read first; once the rest is in, every row is
    // where it was said to be, and the note written meanwhile is in the file, on its section.
    void farOffWhileTheRestIsHeld() {
        std::vector<FixtureRow> rows = book(400);
        rows[199].body = QStringLiteral("Section 200. A lamp on the stair.");
        rows[311].body = QStringLiteral("Section 312. A lamp in the window.");
        AppHarness app;
        // Started there once with the whole book, then opened there again behind the gate.
        QVERIFY(testing::startActive(app, rows, QByteArray("[Settings]\nLastSection=300\n")));
        app::frmMain& w = app.window();
        testing::LoadGate gate;
        const auto letGo = qScopeGuard([&gate] { gate.open(); });
        const QString copy = testing::copyToOpenBehindGate(app, gate, 20);
        QVERIFY(!copy.isEmpty());
        engine::DataControl& data = w.data();
        const int composed = w.composer().compositionCount();

        QVERIFY(w.OpenBook());
        const engine::BookTable& table = data.file()->table();
        QVERIFY(!table.isLoaded());
        QCOMPARE(app.currentId(), 300);
        QCOMPARE(app.records().position(), 299);
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 300.")));
        QCOMPARE(app.caption(), QStringLiteral("Orlenta  pp.302-306"));
        QCOMPARE(w.composer().compositionCount(), composed + 1);

        w.famMove->datMain->button(reader::DataNavigator::Next)->click();
        QVERIFY(app.pageText().startsWith(QStringLiteral("Section 301.")));
        QCOMPARE(app.caption(), QStringLiteral("Orlenta  pp.303-307"));
        QCOMPARE(app.records().position(), 300);
        w.famTextToLookFor->optFind[1]->setChecked(true);  // Any Part
        w.famTextToLookFor->txtFind->setText(QStringLiteral("lamp"));
        QTest::mouseClick(w.famTextToLookFor->cmdFind[search::FindButton::Next], Qt::LeftButton);
        QCOMPARE(app.currentId(), 312);
        QCOMPARE(app.records().position(), 311);
        QVERIFY(!table.isLoaded());
        QCOMPARE(app.scripted.pointer.depth, 0);

        QPlainTextEdit* pane = w.famHidden->txtNoteEditor;
        QTest::mouseClick(pane->viewport(), Qt::LeftButton);
        QTest::keyClicks(pane, QStringLiteral("written while loading"));
        // Leaving the section writes its note, which waits for the rest: let it come.
        QTimer::singleShot(0, [&gate] { gate.open(); });
        w.famMove->datMain->button(reader::DataNavigator::Next)->click();
        QTRY_VERIFY(table.isComplete());
        QCOMPARE(table.size(), 400);
        for (const qint64 id : {1, 299, 300, 312, 320, 400}) {
            QCOMPARE(table.at(table.rowOfId(id)).id, id);
            QCOMPARE(table.rowOfId(id), id - 1);
        }
        QCOMPARE(app.records().position(), table.rowOfId(app.currentId()));
        using OnDisk = std::optional<std::optional<QString>>;
        QCOMPARE(testing::readNoteFromFile(copy, 312),
                 OnDisk(std::in_place, QStringLiteral("written while loading")));
        for (const qint64 id : {1, 311, 313}) {
            QCOMPARE(testing::readNoteFromFile(copy, id), OnDisk(std::in_place));
        }
        QTest::mouseClick(w.famTextToLookFor->cmdFind[search::FindButton::First], Qt::LeftButton);
        QCOMPARE(app.currentId(), 200);
        QCOMPARE(app.records().position(), 199);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // At exit the section's place in the book file is kept, after the last note is in,
    // and the next start reads from there without counting the rows before it. A file
    // written by another program since, or a kept place that makes no sense, is counted
    // again; a place told wrong against a file left as it was is told, never taken for a
    // whole book.
    void thePlaceKeptAtExit_data() {
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("rowNextTime");  // -1: the places cannot all hold
        QTest::addColumn<bool>("told");
        QTest::newRow("left as it was") << QString() << 299 << false;
        QTest::newRow("a section taken out since") << QStringLiteral("delete") << 298 << false;
        QTest::newRow("the kept place garbled") << QStringLiteral("garble") << 299 << false;
        QTest::newRow("the kept place told wrong") << QStringLiteral("forge") << -1 << true;
    }
    void thePlaceKeptAtExit() {
        QFETCH(QString, between);
        QFETCH(int, rowNextTime);
        QFETCH(bool, told);
        AppHarness app;
        QVERIFY(testing::startActive(app, book(400), QByteArray("[Settings]\nLastSection=300\n")));
        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        QTest::mouseClick(pane->viewport(), Qt::LeftButton);
        QTest::keyClicks(pane, QStringLiteral("written last"));
        QVERIFY(app.window().close());

        const QString keptFile = app.home + QStringLiteral("/.cache/orlenta/resume-place");
        QByteArray kept = testing::readFile(keptFile);
        QVERIFY2(kept.contains("\nsection=300\nrow=299\n"), kept.constData());
        {
            auto opened = engine::BookFile::open(app.bookPath);
            auto* file = std::get_if<std::unique_ptr<engine::BookFile>>(&opened);
            QVERIFY(file);
            const std::optional<engine::BookFileState> state = (*file)->currentState();
            QVERIFY(state);
            QVERIFY(kept.contains("\ncounter=" + QByteArray::number(state->changeCounter) + "\n"));
        }
        if (between == QStringLiteral("delete")) {
            testing::OtherConnection other(app.bookPath);
            QVERIFY(other.exec("DELETE FROM tblMain WHERE ID = 5"));
        } else if (between == QStringLiteral("garble")) {
            kept.replace("row=299", "row=-2x");
        } else if (between == QStringLiteral("forge")) {
            kept.replace("row=299", "row=280");
        }
        QFile rewrite(keptFile);
        QVERIFY(rewrite.open(QIODevice::WriteOnly) && rewrite.write(kept) == kept.size());
        rewrite.close();

        QVERIFY(app.restart());
        QCOMPARE(app.currentId(), 300);
        QCOMPARE(app.noteText(), QStringLiteral("written last"));
        app.window().data().file()->table().complete();
        if (rowNextTime >= 0) {
            QCOMPARE(app.window().data().file()->table().rowOfId(300), rowNextTime);
        }
        QCoreApplication::processEvents();
        QCOMPARE(!app.scripted.messages.shown.isEmpty(), told);
    }

    // The rows before the section left off cannot be read: the book stops short of the
    // section the pane shows, and the note typed on it meanwhile is kept and told about,
    // then saved beside the settings at exit, never written to the row that took its place.
    void theNoteTypedWhileTheBookFailsPartWayIsKept() {
        std::vector<FixtureRow> rows = book(400);
        rows[49].body = QStringLiteral("Section 50. ") + QString(20000, QLatin1Char('q'));
        AppHarness app;
        QVERIFY(testing::startActive(app, rows, QByteArray("[Settings]\nLastSection=300\n")));
        app::frmMain& w = app.window();
        testing::LoadGate gate;
        const auto letGo = qScopeGuard([&gate] { gate.open(); });
        const QString copy = testing::copyToOpenBehindGate(
            app, gate, 20, [](const QString& path) { return breakOverflowChain(path, 'q'); });
        QVERIFY(!copy.isEmpty());
        engine::DataControl& data = w.data();

        QVERIFY(w.OpenBook());
        QCOMPARE(app.currentId(), 300);
        QPlainTextEdit* pane = w.famHidden->txtNoteEditor;
        QTest::mouseClick(pane->viewport(), Qt::LeftButton);
        QTest::keyClicks(pane, QStringLiteral("typed before the failure"));
        gate.open();
        const engine::BookTable& table = data.file()->table();
        QTRY_VERIFY(table.isComplete());
        QCOMPARE(table.size(), 49);
        app.scripted.messages.clear();

        w.famMove->datMain->button(reader::DataNavigator::First)->click();
        QVERIFY(!app.scripted.messages.shown.isEmpty());
        QVERIFY(app.scripted.messages.shown.last().text.contains(
            QStringLiteral("Your note on section 300 could not be saved in the book.")));
        using OnDisk = std::optional<std::optional<QString>>;
        for (const qint64 id : {1, 49, 300}) {
            QCOMPARE(testing::readNoteFromFile(copy, id), OnDisk(std::in_place));
        }
        QVERIFY(w.close());
        const QString recovery = QString::fromUtf8(testing::readFile(
            QDir(QFileInfo(app.iniPath).path()).filePath(QStringLiteral("unsaved-notes.txt"))));
        QVERIFY2(recovery.contains(QStringLiteral("Section ID 300, page 302:\r\ntyped before "
                                                  "the failure\r\n")),
                 qPrintable(recovery));
    }
};

QTEST_MAIN(ResumeTest)
#include "tst_resume.moc"
