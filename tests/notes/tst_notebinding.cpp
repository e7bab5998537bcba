// The note pane shows the current section's note and writes a changed one when the
// record set leaves the section, straight into the book file.
#include "AppHarness.h"
#include "NoteFixture.h"

#include "reader/ReadingFrame.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;
using testing::NoteFixture;
using testing::readNoteFromFile;

namespace {

// The last value is the note, and the three sections cover its three states: NULL, a text and an
// empty text. The pane shows the first and the last alike, so only the file can tell them apart.
std::vector<testing::FixtureRow> threeSections() {
    return {{1, 3, std::nullopt, QStringLiteral("One."), std::nullopt},
            {2, 4, std::nullopt, QStringLiteral("Two."), QStringLiteral("kept")},
            {3, 5, std::nullopt, QStringLiteral("Three."), QStringLiteral("")}};
}

}  // namespace

// Changes the note by keys or by code, moves through the record set or redisplays the page, and
// reads the book file to see what was written and when.
class NoteBindingTest : public QObject {
    Q_OBJECT
  private slots:
    // Steps through all three sections; after "kept" the pane must become empty again rather than
    // go on showing the last note.
    void showsTheNoteOfTheSectionReached() {
        NoteFixture f;
        QVERIFY(f.open(threeSections()));
        QCOMPARE(f.noteText(), QString());
        f.records().moveNext();
        QCOMPARE(f.noteText(), QStringLiteral("kept"));
        f.records().moveNext();
        QCOMPARE(f.noteText(), QString());
    }

    void changedNoteIsWrittenOnLeaving() {
        NoteFixture f;
        QVERIFY(f.open(threeSections()));
        QPlainTextEdit* pane = f.area.txtNoteEditor;
        pane->setFocus();
        QTest::keyClicks(pane, QStringLiteral("line"));
        QTest::keyClick(pane, Qt::Key_Return);
        QTest::keyClicks(pane, QStringLiteral("two"));
        QCOMPARE(*readNoteFromFile(f.app.bookPath, 1), std::nullopt);  // not before leaving
        f.records().moveNext();
        // Return is stored as a carriage return and a line feed, whatever the pane uses inside.
        QCOMPARE(*readNoteFromFile(f.app.bookPath, 1),
                 std::optional(QStringLiteral("line\r\ntwo")));
        f.records().movePrevious();
        QCOMPARE(f.noteText(), QStringLiteral("line\r\ntwo"));
    }

    // The text is set by code and not typed, and the section isn't left: redisplaying the page is
    // enough to write the note, and it must stay on the same section.
    void redisplayWritesAPendingNote() {
        AppHarness app;
        QVERIFY(app.startWith(threeSections()));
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
        // Leaves section 3, so that its empty note also passes through the check for changes.
        app.records().moveFirst();
        app.window().RedisplayPage();
        // NULL stays NULL and the empty text stays empty: nothing was written.
        QCOMPARE(*readNoteFromFile(app.bookPath, 1), std::nullopt);
        // Section 1 and section 3 look the same in the pane, so writing its text back unasked
        // would turn the NULL into an empty text.
        QCOMPARE(*readNoteFromFile(app.bookPath, 3), std::optional(QString()));
    }
};

QTEST_MAIN(NoteBindingTest)
#include "tst_notebinding.moc"
