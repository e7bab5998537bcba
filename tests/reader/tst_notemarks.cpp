// The marks in the page's margin beside the sections that carry a note: where they stand,
// how they follow the note pane, their colour, and that the page text never holds them.
#include "AppHarness.h"

#include "platform/Colors.h"
#include "reader/NoteMarks.h"
#include "reader/ReadingFrame.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

// Four sections on the page: the second with a note, the third with one character only.
std::vector<FixtureRow> book() {
    std::vector<FixtureRow> rows = testing::simpleRows(6);
    rows[1].note = QStringLiteral("ab");
    rows[2].note = QStringLiteral("x");
    rows[4].note = QStringLiteral("off the page");
    return rows;
}

int startOf(int section) {
    // "Section n." and the blank line after it, for each section before.
    return (section - 1) * static_cast<int>(QStringLiteral("Section 1.\r\n\r\n").size());
}

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether the margin, as painted, shows a mark beside the first line of the section.
bool paintedBeside(AppHarness& app, int section) {
    reader::NoteMarks& marks = app.window().noteMarks();
    const QImage painted = marks.grab().toImage();
    const QColor colour = marks.markColor();
    auto* editor = app.window().famHidden->txtMainEditor;
    const int position = app.window().famHidden->txtMain->toEditor(startOf(section));
    const QRect line = editor->cursorRect(QTextCursor(editor->document()->findBlock(position)));
    for (int y = std::max(0, line.top()); y <= std::min(painted.height() - 1, line.bottom()); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class NoteMarksTest : public QObject {
    Q_OBJECT
  private slots:
    void standBesideSectionsWithNotes() {
        AppHarness app;
        QVERIFY(app.startWith(book()));
        app.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
        reader::NoteMarks& marks = app.window().noteMarks();
        QCOMPARE(marks.markedSectionStarts(), QList<int>{startOf(2)});
        QVERIFY(paintedBeside(app, 2));
        QVERIFY(!paintedBeside(app, 3));
        // Outside the text: the page is the sections alone.
        QCOMPARE(app.pageText(), QStringLiteral("Section 1.\r\n\r\nSection 2.\r\n\r\nSection "
                                                "3.\r\n\r\nSection 4.\r\n\r\n"));
    }

    // A note typed on the current section is marked at once, and the mark goes when the
    // note is emptied; the page text, its selection and what Copy takes stay as they were.
    void followTheNotePane() {
        AppHarness app;
        QVERIFY(app.startWith(book()));
        app::frmMain& w = app.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        platform::TextBox& page = *w.famHidden->txtMain;
        page.setSelStart(startOf(2));
        page.setSelLength(7);
        const QString text = app.pageText();

        QPlainTextEdit* note = w.famHidden->txtNoteEditor;
        note->setFocus();
        note->selectAll();
        QTest::keyClicks(note, QStringLiteral("my"));
        QCOMPARE(w.noteMarks().markedSectionStarts(), (QList<int>{startOf(1), startOf(2)}));
        QVERIFY(paintedBeside(app, 1));
        QCOMPARE(app.pageText(), text);
        QCOMPARE(page.selStart(), startOf(2));
        QCOMPARE(page.selLength(), 7);
        w.mnuEdit[0]->trigger();
        QCOMPARE(app.scripted.clipboard.text(), QStringLiteral("Section"));

        QTest::keyClick(note, Qt::Key_Backspace);  // one character left: no mark
        QCOMPARE(w.noteMarks().markedSectionStarts(), QList<int>{startOf(2)});
        QTest::keyClick(note, Qt::Key_Backspace);
        QCOMPARE(w.noteMarks().markedSectionStarts(), QList<int>{startOf(2)});
        QVERIFY(!paintedBeside(app, 1));
        QCOMPARE(app.pageText(), text);
    }

    // Written to the book and read back on another page: the mark comes from the book.
    void followTheBook() {
        AppHarness app;
        QVERIFY(app.startWith(book()));
        app::frmMain& w = app.window();
        QPlainTextEdit* note = w.famHidden->txtNoteEditor;
        note->selectAll();
        QTest::keyClicks(note, QStringLiteral("kept"));
        app.records().moveNext();  // page 2 to 5: the note of section 1 is written
        const auto onDisk = testing::readNoteFromFile(app.bookPath, 1);
        QVERIFY(onDisk && *onDisk && (**onDisk).contains(QStringLiteral("kept")));
        QCOMPARE(w.noteMarks().markedSectionStarts(), (QList<int>{startOf(1), startOf(4)}));
        app.records().movePrevious();
        QCOMPARE(w.noteMarks().markedSectionStarts(), (QList<int>{startOf(1), startOf(2)}));
    }

    void contrastWithTheBackground_data() {
        QTest::addColumn<int>("backColor");
        QTest::newRow("default blue") << 16711680;
        QTest::newRow("yellow") << 0x00FFFF;
        QTest::newRow("white") << 0xFFFFFF;
        QTest::newRow("black") << 0;
        QTest::newRow("pale yellow") << 0xC0FFFF;
    }
    void contrastWithTheBackground() {
        QFETCH(int, backColor);
        AppHarness app;
        app.writeSettingsFile("[Settings]\nBackColor=" + QByteArray::number(backColor) + "\n");
        QVERIFY(app.startWith(book()));
        const QColor background =
            app.window().famHidden->txtMainEditor->palette().color(QPalette::Base);
        QCOMPARE(background, platform::fromBgr(backColor));
        QVERIFY2(contrast(app.window().noteMarks().markColor(), background) >= 3.0,
                 qPrintable(app.window().noteMarks().markColor().name()));
    }
};

QTEST_MAIN(NoteMarksTest)
#include "tst_notemarks.moc"
