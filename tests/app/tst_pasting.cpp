// Pasting into every box the reader can type several lines in: whatever the clipboard
// holds (nothing at all, no text, an empty text, a long one, line breaks of any kind), the
// box takes its plain text or nothing, and a pasted note reaches the book.
#include "AppHarness.h"

#include "output/OutputCommands.h"
#include "output/frmTempWindow.h"
#include "platform/TextBox.h"
#include "platform/TextBoxEditor.h"
#include "reader/ReadingFrame.h"
#include "wizard/frmFeast.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

// Drives the real application window with key events, once for each pairing of a box with a
// clipboard content. A data row carries a Box, a function that fills the clipboard and the text
// the box should gain. The test starts a two-section book, opens the box through its menu action
// where it has one, types a few words, fills the clipboard and only then presses Ctrl+V. The note
// and the community name are then followed to where they are stored. A second test walks the
// widgets of the open windows to check which editor class they use.
enum class Box { NotePane, TemporaryWindow, CommunityName };
Q_DECLARE_METATYPE(Box)

// What the clipboard holds: a mime data the test fills.
using ClipboardFill = std::function<void(QMimeData&)>;
// QTest columns hold their values in a QVariant, so the function type has to be declared to the
// meta-type system, outside any namespace.
Q_DECLARE_METATYPE(ClipboardFill)

namespace {

const QString kTyped = QStringLiteral("my note");
// 29 characters taken 4000 times, 116000 in all, with no line break, so the text expected back
// equals the text put in.
const QString kLong = QStringLiteral("A long pasted line of words. ").repeated(4000);

std::vector<FixtureRow> twoSections() {
    return {{1, 3, std::nullopt, QStringLiteral("One."), std::nullopt},
            {2, 4, std::nullopt, QStringLiteral("Two."), std::nullopt}};
}

// The settings file is written before startWith so that the window opens with one section to a
// page; a single moveNext then leaves section 1.
bool start(AppHarness& app) {
    app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
    app.core->BuildTables();
    return app.startWith(twoSections()) && testing::activate(&app.window());
}

// Opens the window that holds the box and gives the box, its text emptied.
platform::TextBox* openBox(AppHarness& app, Box box) {
    // A window that does not open or become active gives null, which the caller must check before
    // using the box.
    switch (box) {
        case Box::NotePane:
            return app.window().famHidden->txtNote;
        case Box::TemporaryWindow: {
            app.window().mnuView[app::ViewMenu::TempWindow]->trigger();
            output::frmTempWindow* window = app.window().output().tempWindow();
            return window && testing::activate(window) ? window->txtTempWindow : nullptr;
        }
        case Box::CommunityName: {
            app.window().mnuTools[app::ToolsMenu::FeastWizard]->trigger();
            auto* wizard = testing::openWindow<wizard::frmFeast>();
            return wizard && testing::activate(wizard) ? wizard->txtCommunityName : nullptr;
        }
    }
    return nullptr;
}

// The clipboard takes ownership of the mime data, so each call makes a new object, fills it first
// and never deletes it.
void setClipboard(const ClipboardFill& fill) {
    auto* data = new QMimeData;
    fill(*data);
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

class PastingTest : public QObject {
    Q_OBJECT
  private slots:
    void ctrlVTakesTheTextOrNothing_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<ClipboardFill>("clipboard");
        QTest::addColumn<QString>("pasted");  // what the box's text gains, CR LF for a break
        const std::vector<std::pair<const char*, Box>> boxes = {
            {"note pane", Box::NotePane},
            {"temporary window", Box::TemporaryWindow},
            {"community name", Box::CommunityName}};
        for (const auto& [name, box] : boxes) {
            QTest::addRow("%s, data of no format", name)
                << box << ClipboardFill([](QMimeData&) {}) << QString();
            QTest::addRow("%s, an image only", name) << box << ClipboardFill([](QMimeData& d) {
                d.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
            }) << QString();
            // Unlike the first row, text is set here, but it is empty; the typed words must still
            // stand alone.
            QTest::addRow("%s, an empty text", name)
                << box << ClipboardFill([](QMimeData& d) { d.setText(QString()); }) << QString();
            QTest::addRow("%s, a long text", name)
                << box << ClipboardFill([](QMimeData& d) { d.setText(kLong); }) << kLong;
            // CR LF, LF and CR each count as one break and come out as CR LF; the leading space
            // and the final break are kept.
            QTest::addRow("%s, line breaks of every kind", name)
                << box << ClipboardFill([](QMimeData& d) {
                       d.setText(QStringLiteral(" one\r\ntwo\nthree\rfour\r\n"));
                   })
                << QStringLiteral(" one\r\ntwo\r\nthree\r\nfour\r\n");
            QTest::addRow("%s, rich text with its plain text", name)
                << box << ClipboardFill([](QMimeData& d) {
                       d.setHtml(QStringLiteral("<b>bold</b> words"));
                       d.setText(QStringLiteral("bold words"));
                   })
                << QStringLiteral("bold words");
        }
    }
    void ctrlVTakesTheTextOrNothing() {
        QFETCH(Box, box);
        QFETCH(ClipboardFill, clipboard);
        QFETCH(QString, pasted);
        AppHarness app;
        QVERIFY(start(app));
        platform::TextBox* target = openBox(app, box);
        QVERIFY(target);
        // Emptied first, so that the comparisons below can count from the typed words alone.
        target->setText(QString());
        target->setFocus();
        QTest::keyClicks(target->editor(), kTyped);
        setClipboard(clipboard);

        QTest::keyClick(target->editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(target->text(), kTyped + pasted);
        // The caret must end after the pasted text, counted with CR LF as two characters: in the
        // line breaks row 7 typed and 24 pasted give 31.
        QCOMPARE(target->selStart(), int(kTyped.size() + pasted.size()));
        // Markup would show here if the HTML source were pasted in place of its plain text.
        QCOMPARE(target->editor()->toPlainText().contains(QLatin1Char('<')), false);

        if (box == Box::NotePane) {
            QVERIFY(testing::activate(&app.window()));
            // Leaving section 1 is what writes its note, so the file is read only after the move.
            app.records().moveNext();
            QCOMPARE(testing::readNoteFromFile(app.bookPath, 1),
                     std::optional(std::optional(kTyped + pasted)));
        } else if (box == Box::CommunityName) {
            auto* wizard = testing::openWindow<wizard::frmFeast>();
            // The wizard's Next button hands the name over to the core, where the pasted breaks
            // must survive unchanged.
            QTest::mouseClick(wizard->cmdNext[0], Qt::LeftButton);
            QCOMPARE(app.core->CommunityName, kTyped + pasted);
        }
    }

    // A multi-line box that bypasses the shared editor would paste through Qt's own code
    // again, so every one the program makes is checked.
    void everyMultiLineBoxIsTheSharedEditor() {
        AppHarness app;
        QVERIFY(start(app));
        // Both windows must be open before the sweep, which can only find boxes that exist by
        // then.
        QVERIFY(openBox(app, Box::TemporaryWindow));
        QVERIFY(openBox(app, Box::CommunityName));
        QSet<QString> boxes;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QPlainTextEdit* editor : window->findChildren<QPlainTextEdit*>()) {
                QVERIFY2(qobject_cast<platform::TextBoxEditor*>(editor),
                         qPrintable(editor->objectName()));
                boxes << editor->objectName();
            }
            // QTextEdit is not a base or a subclass of QPlainTextEdit, so the search above would
            // miss one.
            QVERIFY(window->findChildren<QTextEdit*>().isEmpty());
        }
        // The printed page's box is made only while a page prints.
        QCOMPARE(boxes, QSet<QString>({"txtCommunityName", "txtMain", "txtNote", "txtTempWindow"}));
    }
};

QTEST_MAIN(PastingTest)
#include "tst_pasting.moc"
