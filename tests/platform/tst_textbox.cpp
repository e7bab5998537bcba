/*
 * Checks a text box that keeps text exactly, with its CR LF pairs, while the editor it sits on
 * shows each line end as one break. The same place therefore has two numbers, one in the exact
 * text and one in the editor, and toEditor() and fromEditor() convert between them. The tests set
 * text and selections through the box and compare them with the editor's cursor, then go the other
 * way with cursor moves and keystrokes. Later tests cover the change flag and signal, and compare
 * the mapping on a long text with a plain count.
 */
#include "platform/TextBox.h"
#include "platform/TextBoxEditor.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest>

#include <memory>

using orlenta::platform::TextBox;
using orlenta::platform::TextBoxEditor;

namespace {

// 26 characters in the exact text and 23 in the editor, since each of the three pairs counts as
// one there.
const QString kThreeLines = QStringLiteral("Line one\r\nLine two\r\n\r\nLast");

// Where a position of the exact text lands in the editor, counted the slow, obvious way.
int editorPositionOf(const QString& text, int position) {
    // Only an LF right after a CR is left out of the count; a lone CR or a lone LF is a break of
    // its own and counts as one.
    const auto isPairLf = [&](int i) {
        return text[i] == QLatin1Char('\n') && i > 0 && text[i - 1] == QLatin1Char('\r');
    };
    int editor = 0;
    for (int i = 0; i < position; ++i) {
        if (!isPairLf(i)) {
            ++editor;
        }
    }
    // Between a CR and its LF is still before the break.
    if (position < text.size() && isPairLf(position)) {
        // For position 9 of kThreeLines the loop has counted nine characters, the CR included. The
        // LF comes next, so one is taken off and the result is 8, the end of "Line one". The size
        // check keeps the lookup inside the text when position is its end.
        --editor;
    }
    return editor;
}

}  // namespace

class TestTextBox : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        editor_ = std::make_unique<TextBoxEditor>();
        // The editor owns the box, so it is not deleted here or in cleanup().
        box_ = new TextBox(editor_.get());
    }
    // Deleting the editor deletes the box with it; box_ must not be used again until init() has
    // replaced it.
    void cleanup() { editor_.reset(); }

    void keepsTheExactTextAndShowsOneBreakPerLineEnd() {
        const QString text = QStringLiteral("a\r\nb\rc\nd\r\n");
        box_->setText(text);
        QCOMPARE(box_->text(), text);
        QCOMPARE(editor_->toPlainText(), QStringLiteral("a\nb\nc\nd\n"));
        // Four line ends make five blocks, because the last break opens an empty one.
        QCOMPARE(editor_->blockCount(), 5);
    }

    void positionsMapBothWays_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("inEditor");
        // Differs from position where the way back loses something: a place inside a pair returns
        // to its CR, and one outside the text returns to the nearer end.
        QTest::addColumn<int>("back");
        // "Line one\r\nLine two\r\n\r\nLast": pairs at 8, 18 and 20.
        QTest::newRow("start") << 0 << 0 << 0;
        QTest::newRow("at the first CR") << 8 << 8 << 8;
        QTest::newRow("between CR and LF") << 9 << 8 << 8;
        QTest::newRow("second line") << 10 << 9 << 10;
        QTest::newRow("end of second line") << 18 << 17 << 18;
        QTest::newRow("empty line") << 20 << 18 << 20;
        // Three pairs lie before position 22, so the editor is at 22 - 3 = 19.
        QTest::newRow("last line") << 22 << 19 << 22;
        QTest::newRow("end") << 26 << 23 << 26;
        QTest::newRow("past the end") << 40 << 23 << 26;
        QTest::newRow("negative") << -3 << 0 << 0;
    }
    void positionsMapBothWays() {
        QFETCH(int, position);
        QFETCH(int, inEditor);
        QFETCH(int, back);
        box_->setText(kThreeLines);
        QCOMPARE(box_->toEditor(position), inEditor);
        QCOMPARE(box_->fromEditor(inEditor), back);
    }

    void selectionsRoundTrip_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("shown");  // what the editor selects
        QTest::newRow("a word after a break") << 10 << 4 << "Line"
                                              << "Line";
        // QTextCursor::selectedText() gives breaks as U+2029, the paragraph separator, so the two
        // expected strings differ.
        QTest::newRow("across a break") << 5 << 10 << "one\r\nLine " << QString("one\u2029Line ");
        QTest::newRow("the break alone") << 8 << 2 << "\r\n" << QString("\u2029");
        QTest::newRow("across two breaks")
            << 15 << 9 << "two\r\n\r\nLa" << QString("two\u2029\u2029La");
        QTest::newRow("the last word") << 22 << 4 << "Last"
                                       << "Last";
        // Half a pair cannot be selected in the editor, which selects the whole break. The box
        // must still report 9 and 1, so it has to remember what was set; the cursor alone would
        // give 8 and 2.
        QTest::newRow("LF of a pair") << 9 << 1 << "\n" << QString("\u2029");
        QTest::newRow("empty at the end") << 26 << 0 << ""
                                          << "";
    }
    void selectionsRoundTrip() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, selected);
        QFETCH(QString, shown);
        box_->setText(kThreeLines);
        box_->setSelStart(start);
        box_->setSelLength(length);
        QCOMPARE(box_->selStart(), start);
        QCOMPARE(box_->selLength(), length);
        QCOMPARE(box_->selText(), selected);
        QCOMPARE(editor_->textCursor().selectedText(), shown);
        // The anchor stays at the start and the caret goes to the end, as after a forward drag.
        QCOMPARE(editor_->textCursor().anchor(), box_->toEditor(start));
    }

    void aSelectionMadeInTheEditorCountsBreaksAsTwo() {
        box_->setText(kThreeLines);
        QTextCursor cursor = editor_->textCursor();
        cursor.setPosition(19);                          // "Last" in the editor
        cursor.setPosition(5, QTextCursor::KeepAnchor);  // back to "one", a reversed drag
        editor_->setTextCursor(cursor);
        QCOMPARE(box_->selStart(), 5);
        // Editor positions 5 and 19 are 5 and 22 in the exact text, so the 14 places between them
        // become 17, one more for each of the three pairs.
        QCOMPARE(box_->selLength(), 17);
        QCOMPARE(box_->selText(), QStringLiteral("one\r\nLine two\r\n\r\n"));
    }

    void setSelStartEmptiesTheSelection() {
        box_->setText(kThreeLines);
        box_->setSelStart(0);
        box_->setSelLength(12);
        // The start is moved while a selection is open; the old length must not carry over to the
        // new place.
        box_->setSelStart(3);
        QCOMPARE(box_->selStart(), 3);
        QCOMPARE(box_->selLength(), 0);
        QVERIFY(!editor_->textCursor().hasSelection());
    }

    void selectionsAreClampedToTheText_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expectedStart");
        QTest::addColumn<int>("expectedLength");
        QTest::newRow("too long") << 22 << 100 << 22 << 4;
        QTest::newRow("negative length") << 5 << -2 << 5 << 0;
        QTest::newRow("start past the end") << 99 << 3 << 26 << 0;
        // The start is clamped to 0 before the length is set, so all four characters still count
        // from there.
        QTest::newRow("negative start") << -5 << 4 << 0 << 4;
    }
    void selectionsAreClampedToTheText() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, expectedStart);
        QFETCH(int, expectedLength);
        box_->setText(kThreeLines);
        box_->setSelStart(start);
        box_->setSelLength(length);
        QCOMPARE(box_->selStart(), expectedStart);
        QCOMPARE(box_->selLength(), expectedLength);
        QCOMPARE(box_->selText(), kThreeLines.mid(expectedStart, expectedLength));
    }

    void theReaderTypesLineBreaks() {
        editor_->show();
        // Key events and focus need a window that is really on screen, so the test waits for it
        // before typing.
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
        box_->setText(QStringLiteral("ab\r\ncd"));
        box_->setSelStart(6);
        box_->setFocus();
        QTest::keyClicks(editor_.get(), QStringLiteral("ef"));
        QTest::keyClick(editor_.get(), Qt::Key_Return);
        QTest::keyClicks(editor_.get(), QStringLiteral("gh"));
        QCOMPARE(box_->text(), QStringLiteral("ab\r\ncdef\r\ngh"));
        // The Return key adds a full CR LF to the exact text: 6 + 2 for "ef" + 2 for the break + 2
        // for "gh" = 12.
        QCOMPARE(box_->selStart(), 12);

        // Select back over "gh" and the break the reader typed.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(editor_.get(), Qt::Key_Left, Qt::ShiftModifier);
        }
        QCOMPARE(box_->selStart(), 8);
        // Three key presses cover four characters, since one step left crosses both halves of the
        // pair.
        QCOMPARE(box_->selLength(), 4);
        QCOMPARE(box_->selText(), QStringLiteral("\r\ngh"));

        // Typing over a selection that holds a break.
        QTest::keyClicks(editor_.get(), QStringLiteral("X"));
        QCOMPARE(box_->text(), QStringLiteral("ab\r\ncdefX"));
        // The four selected characters give way to one, so the caret goes from 12 to 9.
        QCOMPARE(box_->selStart(), 9);
    }

    void dataChangedFollowsEveryChangeOfTheText() {
        editor_->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
        QSignalSpy changed(box_, &TextBox::changed);
        QVERIFY(!box_->dataChanged());

        box_->setText(QStringLiteral("note"));
        QVERIFY(box_->dataChanged());
        QCOMPARE(changed.count(), 1);
        // The flag stays set until it is cleared here, while the signal is sent for each change.
        box_->clearDataChanged();
        QVERIFY(!box_->dataChanged());

        // Moving the caret or selecting is not a change.
        box_->setSelStart(1);
        box_->setSelLength(2);
        // Also drops the selection and puts the caret after "note", so the letters typed below are
        // appended.
        QTest::keyClick(editor_.get(), Qt::Key_End);
        QVERIFY(!box_->dataChanged());
        QCOMPARE(changed.count(), 1);

        box_->setFocus();
        QTest::keyClicks(editor_.get(), QStringLiteral("s!"));
        QVERIFY(box_->dataChanged());
        // Each of the two keystrokes is a change of its own, on top of the one from setText().
        QCOMPARE(changed.count(), 3);
        QCOMPARE(box_->text(), QStringLiteral("notes!"));

        box_->clearDataChanged();
        box_->setText(QStringLiteral("notes!"));  // the same text set by code still counts
        QVERIFY(box_->dataChanged());
        QCOMPARE(changed.count(), 4);
    }

    void anEditorThatAlreadyHoldsTextIsAdopted() {
        auto editor = std::make_unique<TextBoxEditor>();
        editor->setPlainText(QStringLiteral("x\ny"));
        auto* box = new TextBox(editor.get());
        // The editor stores plain breaks, and the box turns them into CR LF when it takes the text
        // over, so "y" is at 3 although the editor has it at 2.
        QCOMPARE(box->text(), QStringLiteral("x\r\ny"));
        QCOMPARE(box->fromEditor(2), 3);
        QVERIFY(!box->dataChanged());
    }

    // A page as long as the composer makes them, with breaks all through it.
    void longTextsMapLikeTheObviousCount() {
        QString text;
        for (int paragraph = 0; text.size() < 32000; ++paragraph) {
            // Paragraphs run from 1 to 79 letters, and every fifth is followed by an empty line,
            // so breaks fall at uneven distances and sometimes in pairs.
            text += QString(paragraph % 7 * 13 + 1, QLatin1Char('a' + paragraph % 26));
            text += paragraph % 5 == 0 ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n");
        }
        box_->setText(text);
        for (int position = 0; position <= text.size(); position += 97) {
            const int editor = box_->toEditor(position);
            QCOMPARE(editor, editorPositionOf(text, position));
            box_->setSelStart(position);
            box_->setSelLength(150);
            // Near the end fewer than 150 characters are left; the box clamps the length just as
            // mid() does.
            QCOMPARE(box_->selText(), text.mid(position, 150));
            QTextCursor cursor = editor_->textCursor();
            cursor.setPosition(editor);
            // Moving the cursor directly replaces the selection set through the box, so selStart()
            // must now follow the editor. It has no place inside a pair, so such a position comes
            // back as the one before its CR.
            editor_->setTextCursor(cursor);
            const bool midPair = position > 0 && position < text.size() &&
                                 text[position - 1] == QLatin1Char('\r') &&
                                 text[position] == QLatin1Char('\n');
            QCOMPARE(box_->selStart(), midPair ? position - 1 : position);
        }
    }

  private:
    std::unique_ptr<TextBoxEditor> editor_;
    TextBox* box_ = nullptr;  // owned by the editor
};

// Widgets need a full GUI application, which this main function creates.
QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
