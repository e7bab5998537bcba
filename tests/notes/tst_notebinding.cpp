// The note pane shows the current section's note and writes a changed one when the
// record set leaves the section, straight into the book file.
#include "AppHarness.h"

#include "reader/ReadingFrame.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;
using testing::readNoteFromFile;

namespace {

// Moves through three sections whose notes are NULL, "kept" and empty, and compares the pane with
// what the book file holds. The pane is filled on arrival and written back on leaving or
// redisplaying, but only if the note was changed. The pane cannot show NULL and empty text apart,
// so that difference is checked in the file.
std::vector<testing::FixtureRow> threeSections() {
    return {{1, 3, std::nullopt, QStringLiteral("One."), std::nullopt},
            {2, 4, std::nullopt, QStringLiteral("Two."), QStringLiteral("kept")},
            {3, 5, std::nullopt, QStringLiteral("Three."), QStringLiteral("")}};
}

}  // namespace

class NoteBindingTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTheNoteOfTheSectionReached() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(threeSections()));
        QCOMPARE(app.noteText(), QString());
        app.records().moveNext();
        QCOMPARE(app.noteText(), QStringLiteral("kept"));
        app.records().moveNext();
        QCOMPARE(app.noteText(), QString());
    }

    void changedNoteIsWrittenOnLeaving() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
        QVERIFY(app.startWith(threeSections()));
        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        pane->setFocus();
        QTest::keyClicks(pane, QStringLiteral("line"));
        // Return puts a single line feed in the editor; the stored note has CR LF instead, and
        // reads back the same way.
        QTest::keyClick(pane, Qt::Key_Return);
        QTest::keyClicks(pane, QStringLiteral("two"));
        QCOMPARE(*readNoteFromFile(app.bookPath, 1), std::nullopt);  // not before leaving
        app.records().moveNext();
        QCOMPARE(*readNoteFromFile(app.bookPath, 1), std::optional(QStringLiteral("line\r\ntwo")));
        app.records().movePrevious();
        QCOMPARE(app.noteText(), QStringLiteral("line\r\ntwo"));
    }

    void redisplayWritesAPendingNote() {
        AppHarness app;
        QVERIFY(app.startWith(threeSections()));
        // Set without the keyboard, yet it counts as a change, and redisplaying writes it although
        // the reader stays on section 1.
        app.window().famHidden->txtNote->setText(QStringLiteral("by code"));
        app.window().RedisplayPage();
        QCOMPARE(*readNoteFromFile(app.bookPath, 1), std::optional(QStringLiteral("by code")));
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.noteText(), QStringLiteral("by code"));
    }

    void unchangedNotesAreNotWritten() {
        AppHarness app;
        QVERIFY(app.startWith(threeSections()));
        app.records().moveNext();
        app.records().moveNext();
        // Each section has now been left once: 1 and 2 by going forward, 3 by this jump. Writing
        // the empty pane back regardless would have turned the NULL of section 1 into empty text.
        app.records().moveFirst();
        app.window().RedisplayPage();
        // NULL stays NULL and the empty text stays empty: nothing was written.
        QCOMPARE(*readNoteFromFile(app.bookPath, 1), std::nullopt);
        QCOMPARE(*readNoteFromFile(app.bookPath, 3), std::optional(QString()));
    }
};

QTEST_MAIN(NoteBindingTest)
#include "tst_notebinding.moc"
