// Exporting the page with its note, and all the notes, to text files.
#include "AppHarness.h"
#include "FileContent.h"
#include "OutputFixture.h"
#include "WithoutRoot.h"

#include "output/SaveTextFile.h"
#include "platform/LineBreak.h"
#include "reader/ReadingFrame.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <sys/stat.h>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;
using testing::OutputFixture;
using testing::readFile;

namespace {

using platform::kCrLf;

// Replaces whatever the path held, since WriteOnly empties an existing file, and closes the file
// on return, so the export under test meets finished bytes. A failed check in here marks the test
// as failed but returns only from this helper, so the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// Each test opens a book or a bare scripted platform, queues the answers the save dialog and
// message box will give, and then starts an export. The answers have to be queued first, because
// the checks follow straight after the trigger. The outcome is judged from three sides: what the
// dialog was asked, which messages were shown, and the bytes left on disk. Exports start from a
// key press, a menu entry, the command object or SaveTextFile itself.
class ExportTest : public QObject {
    Q_OBJECT
  private slots:
    // The noteTail column is what the file must hold after the page. It is empty where no note
    // part may appear, heading included.
    void pageFileLayout_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<std::optional<QString>>("note");
        QTest::addColumn<QString>("noteTail");
        QTest::newRow("no note") << "Plain words." << std::optional<QString>() << "";
        // The note is present here but holds one blank, so it must leave the same file as the row
        // without a note.
        QTest::newRow("the one space of an emptied note")
            << "Plain words." << std::optional<QString>(" ") << "";
        // With the one-space row this marks the boundary: " " gives no note part, "ok" gives a
        // heading line and the text.
        QTest::newRow("two characters are a note")
            << "Plain words." << std::optional<QString>("ok") << "Your Note:\r\nok";
        QTest::newRow("a real note over two lines")
            << "Plain words." << std::optional<QString>("Keep this.\r\nAnd this.")
            << "Your Note:\r\nKeep this.\r\nAnd this.";
        // The body brings its own line break, quotes and non-ASCII letters, which must arrive
        // unchanged; a file written in another encoding than UTF-8 would fail on É.
        QTest::newRow("line breaks and accents in the body")
            << "Éternité, first.\r\n\"Quoted\" second." << std::optional<QString>("Noté")
            << "Your Note:\r\nNoté";
    }
    // The second row is there to be left out: the whole file is compared, so any of its text would
    // show.
    void pageFileLayout() {
        QFETCH(QString, body);
        QFETCH(std::optional<QString>, note);
        QFETCH(QString, noteTail);
        AppHarness app;
        QVERIFY(startActive(app, {{1, 3, QStringLiteral("I"), body, note},
                                  {2, 4, std::nullopt, QStringLiteral("Next."), std::nullopt}}));
        const QString target = app.home + QStringLiteral("/page.txt");
        app.scripted.dialogs.saveAnswers.push_back(target);
        // The key goes to the note editor rather than the page, so the shortcut has to work from
        // the note pane as well.
        QTest::keyClick(app.window().famHidden->txtNoteEditor, Qt::Key_T, Qt::ControlModifier);

        // A failed comparison leaves the test at once, so first() below is never called on an
        // empty list.
        QCOMPARE(app.scripted.dialogs.saveRequests.size(), 1);
        const platform::SaveFileRequest& request = app.scripted.dialogs.saveRequests.first();
        QCOMPARE(request.filter, QStringLiteral("Text File (*.txt)|*.txt"));
        QCOMPARE(request.initDir, app.home);
        QCOMPARE(request.dialogTitle, QStringLiteral("Save current page as text"));
        // The dialog opens without a proposed file name.
        QCOMPARE(request.fileName, QString());

        // The caption, an empty line, the page (its section, then the page's own empty
        // line), the note part, a final line end.
        QVERIFY(app.caption().contains(QStringLiteral("p.3")));
        // For the body "Plain words." and the note "ok" this gives the caption, two line breaks,
        // "Plain words.", three line breaks, "Your Note:", a line break, "ok" and a last line
        // break. Without a note the tail is empty, so four line breaks follow the body.
        const QString expected =
            app.caption() + kCrLf + kCrLf + body + kCrLf + kCrLf + kCrLf + noteTail + kCrLf;
        QCOMPARE(QString::fromUtf8(readFile(target)), expected);
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // No save answer is queued here. The dialog must still be asked once, and the export must then
    // end without a file and without a message, since backing out is no failure.
    void cancelWritesNothing() {
        OutputFixture f;
        QVERIFY(f.open(testing::simpleRows(2), QStringLiteral("Section 1.")));
        testing::AppHarness& app = f.app;
        f.commands->ExportText();
        QCOMPARE(app.scripted.dialogs.saveRequests.size(), 1);
        QCOMPARE(QDir(app.home).entryList(QDir::Files), QStringList());
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // Both rows start from the same old file, so the answer to the question is the one thing that
    // decides which contents remain.
    void existingFileIsReplacedOnlyOnYes_data() {
        QTest::addColumn<platform::MessageAnswer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Yes") << platform::MessageAnswer::Yes << true;
        QTest::newRow("No") << platform::MessageAnswer::No << false;
    }
    void existingFileIsReplacedOnlyOnYes() {
        QFETCH(platform::MessageAnswer, answer);
        QFETCH(bool, replaced);
        OutputFixture f;
        QVERIFY(f.open(testing::simpleRows(2), QStringLiteral("Section 1.\r\n\r\n")));
        testing::AppHarness& app = f.app;
        const QString target = app.home + QStringLiteral("/page.txt");
        // Longer than the export, so that a replacement that left a tail would show.
        const QByteArray old = QByteArray("an older file of the reader's ").repeated(20);
        // The old text is 30 bytes repeated 20 times, 600 in all, and ends in a space, so a
        // leftover tail would also fail the check for a closing line break.
        writeFile(target, old);
        app.scripted.dialogs.saveAnswers.push_back(target);
        // The answer must be waiting before the export runs, because the question comes up inside
        // ExportText.
        app.scripted.messages.answer(answer);
        f.commands->ExportText();

        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& asked = app.scripted.messages.shown.first();
        QCOMPARE(asked.text, QStringLiteral("File Exists. Overwrite it?"));
        QCOMPARE(asked.caption, QStringLiteral("Orlenta"));
        QCOMPARE(asked.icon, platform::MessageIcon::Question);
        QCOMPARE(asked.buttons, platform::MessageButtons::YesNo);
        const QByteArray now = readFile(target);
        if (replaced) {
            QVERIFY(now.startsWith(f.kCaption.toUtf8() + "\r\n\r\nSection 1."));
            QVERIFY(now.endsWith("\r\n"));
            QVERIFY(!now.contains("older"));
        } else {
            // The whole old file is compared, so opening it for writing before the answer is
            // known, which would empty it, fails here.
            QCOMPARE(now, old);
        }
    }

    // Replacing the open book with one page of text would take every note with it, and
    // the notes written after it would go nowhere.
    void theOpenBookIsNeverWrittenOver() {
        OutputFixture f;
        QVERIFY(f.open(testing::simpleRows(2), QStringLiteral("Section 1.")));
        testing::AppHarness& app = f.app;
        // The bytes are taken while the book is open and before any export, as the measure for
        // both rounds below.
        const QByteArray book = readFile(app.bookPath);
        const QString throughLink = app.home + QStringLiteral("/book-link.mdb");
        // The link has another name than the book, so comparing path strings alone would not
        // recognise the second target.
        QVERIFY(QFile::link(app.bookPath, throughLink));
        for (const QString& target : {app.bookPath, throughLink}) {
            app.scripted.messages.clear();
            app.scripted.dialogs.saveAnswers.push_back(target);
            // If a replace question did come up, it would be answered with Yes, so a missing
            // refusal would not be hidden by a No.
            app.scripted.messages.answer(platform::MessageAnswer::Yes);
            f.commands->ExportText();
            // Refused before any question about replacing it.
            const QStringList said = app.scripted.messages.texts();
            QCOMPARE(said.size(), 1);
            // The message has to name the path as it was chosen: in the second round that is the
            // link, not the book behind it.
            QVERIFY2(said[0].contains(target) && said[0].contains(QStringLiteral("your notes")),
                     qPrintable(said[0]));
            QCOMPARE(app.scripted.messages.shown[0].icon, platform::MessageIcon::Critical);
            QCOMPARE(readFile(app.bookPath), book);
        }
    }

    void aFolderInTheWayIsReported() {
        OutputFixture f;
        QVERIFY(f.open(testing::simpleRows(2), QStringLiteral("Section 1.")));
        testing::AppHarness& app = f.app;
        const QString target = app.home + QStringLiteral("/page.txt");
        // mkpath makes page.txt itself a folder, so the chosen name exists but cannot be replaced
        // by a file.
        QVERIFY(QDir().mkpath(target));
        app.scripted.dialogs.saveAnswers.push_back(target);
        f.commands->ExportText();

        // Exactly one message, and a critical one: the reader is not first asked whether to
        // overwrite something that cannot be overwritten.
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown.first();
        QCOMPARE(shown.icon, platform::MessageIcon::Critical);
        QVERIFY2(shown.text.contains(target) &&
                     shown.text.contains(QStringLiteral("a folder of that name is in the way")),
                 qPrintable(shown.text));
        QVERIFY(QFileInfo(target).isDir());
        // The folder is not counted by QDir::Files, so an empty list means no partial file was
        // left beside it.
        QCOMPARE(QDir(app.home).entryList(QDir::Files), QStringList());
    }

    void aReadOnlyFolderKeepsTheOldFileAndSaysWhy() {
        QTemporaryDir dir;
        // QTemporaryDir makes its folder for the owner alone. Others need to pass through it, or
        // the unprivileged run would fail on the way to the locked folder instead of at it.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/page.txt");
        writeFile(target, "the reader's old export");
        // The file itself is writable by everyone, which leaves the folder as the one obstacle.
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0666), 0);
        // This comes after the file is written, since nothing can be created in the folder from
        // here on. Write permission returns right after the run, before a check can leave the
        // test, so that QTemporaryDir can clear the folder.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

        // Root is not held back by permission bits, so the check needs another user. The lambda
        // reports through its bool result, because QVERIFY returns without a value and cannot
        // stand inside it.
        const testing::Outcome outcome = testing::runWithoutRoot([target] {
            testing::ScriptedPlatform scripted;
            scripted.dialogs.saveAnswers.push_back(target);
            scripted.messages.answer(platform::MessageAnswer::Yes);
            const engine::Result<QString> written =
                output::SaveTextFile(scripted.platform, nullptr, {}, QStringLiteral("new text"));
            // The question before the file is replaced; the failure is for the caller to tell.
            const QStringList texts = scripted.messages.texts();
            // A success is tested first, so error() is read only when there is one. The one text
            // allowed is the replace question, and the error must be a real failure, not a cancel.
            if (written || written.error().cancelled || texts.size() != 1 ||
                !written.message().contains(target) ||
                !written.message().contains(QStringLiteral("permission"))) {
                qWarning("unexpected: %s | %s", qPrintable(texts.join(QStringLiteral(" | "))),
                         qPrintable(written.message()));
                return false;
            }
            return true;
        });
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        if (outcome == testing::Outcome::Unavailable) {
            QSKIP("no unprivileged user to run the check as");
        }
        QCOMPARE(outcome, testing::Outcome::Passed);
        QCOMPARE(readFile(target), QByteArray("the reader's old export"));
        // Besides the old contents, the folder listing must be unchanged, so no half-written file
        // may remain.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("page.txt")});
    }

    void aReadOnlyFileIsNotReplaced() {
        QTemporaryDir dir;
        // This is the reverse of the locked folder: everyone may create and rename here, so
        // swapping in a new file would succeed. The refusal has to come from the file's own mode.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        const QString target = dir.filePath(QStringLiteral("page.txt"));
        writeFile(target, "kept by the reader");
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0444), 0);

        const testing::Outcome outcome = testing::runWithoutRoot([target] {
            testing::ScriptedPlatform scripted;
            scripted.dialogs.saveAnswers.push_back(target);
            scripted.messages.answer(platform::MessageAnswer::Yes);
            const engine::Result<QString> written =
                output::SaveTextFile(scripted.platform, nullptr, {}, QStringLiteral("new text"));
            const QStringList texts = scripted.messages.texts();
            // The replace question is still asked once before the refusal, and the reason must be
            // "read-only" rather than the lack of permission reported for a folder.
            if (written || written.error().cancelled || texts.size() != 1 ||
                !written.message().contains(target) ||
                !written.message().contains(QStringLiteral("read-only"))) {
                qWarning("unexpected: %s | %s", qPrintable(texts.join(QStringLiteral(" | "))),
                         qPrintable(written.message()));
                return false;
            }
            return true;
        });
        if (outcome == testing::Outcome::Unavailable) {
            QSKIP("no unprivileged user to run the check as");
        }
        QCOMPARE(outcome, testing::Outcome::Passed);
        QCOMPARE(readFile(target), QByteArray("kept by the reader"));
    }

    void allNotesInReadingOrder() {
        AppHarness app;
        // Declared out of order: the file follows the IDs.
        QVERIFY(startActive(
            app,
            {{5, 9, QStringLiteral("  "), QStringLiteral("Five."), QStringLiteral("Last.")},
             {1, 3, QStringLiteral("I"), QStringLiteral("One."), QStringLiteral("First.")},
             {2, 3, std::nullopt, QStringLiteral("Two."), std::nullopt},
             {3, 4, QStringLiteral("II"), QStringLiteral("Three."), QStringLiteral(" ")},
             {4, std::nullopt, std::nullopt, QStringLiteral("Four."),
              QStringLiteral("Two lines,\r\nnoted.")},
             {6, 10, QStringLiteral("III"), QStringLiteral("Six."), QStringLiteral(" \r\n\t ")}}));
        // A note still being typed is the newest one.
        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        pane->setFocus();
        // Selecting everything first makes the typed text replace "First." instead of joining it.
        // Nothing saves the note before the export is triggered, so the export has to pick up the
        // pending text itself.
        pane->selectAll();
        QTest::keyClicks(pane, QStringLiteral("Typed now."));
        const QString target = app.home + QStringLiteral("/notes.txt");
        app.scripted.dialogs.saveAnswers.push_back(target);
        app.window().mnuFile[app::FileMenu::ExportAllNotes]->trigger();

        QCOMPARE(app.scripted.dialogs.saveRequests.size(), 1);
        QCOMPARE(app.scripted.dialogs.saveRequests.first().filter,
                 QStringLiteral("Text File (*.txt)|*.txt"));
        QCOMPARE(app.scripted.dialogs.saveRequests.first().initDir, app.home);
        // IDs 1, 4 and 5 appear in that order although 5 was declared first. Each entry is a
        // heading line, the note and an empty line, the last entry included.
        QCOMPARE(QString::fromUtf8(readFile(target)),
                 QStringLiteral("I p.3\r\nTyped now.\r\n\r\n"
                                "Section 4\r\nTwo lines,\r\nnoted.\r\n\r\n"
                                "p.9\r\nLast.\r\n\r\n"));
        QVERIFY(app.scripted.messages.shown.isEmpty());
    }

    // A note of one space counts as none here too, so neither row has anything to export. That is
    // found out before the dialog opens, and the reader is told with an information message, not
    // an error.
    void noNotesMeansNoFile() {
        OutputFixture f;
        QVERIFY(f.open({{1, 3, std::nullopt, QStringLiteral("One."), QStringLiteral(" ")},
                        {2, 4, std::nullopt, QStringLiteral("Two."), std::nullopt}}));
        testing::AppHarness& app = f.app;
        f.commands->ExportAllNotes();
        QVERIFY(app.scripted.dialogs.saveRequests.isEmpty());
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Information);
        QVERIFY(app.scripted.messages.shown.first().text.contains(QStringLiteral("no notes")));
    }
};

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
