// Every writer of a file the reader keeps, on a full disk: the file that was there stays as it
// was, nothing is left beside it, and the message says the disk is full.
#include "../wizard/WizardFixture.h"
#include "FullDisk.h"
#include "JetFile.h"
#include "TestFiles.h"

#include "notes/frmAddBookMark.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;

// Each value chooses three things in the test: the folder that is filled, the file that must
// survive, and the action that tries to write. The two conversions act inside start(), the others
// in the switch after it.
enum class Writer {
    Bookmark,
    ExportPage,
    AllNotes,
    FeastFile,
    PrintToFile,
    PrintThroughFullTemporaryFolder,
    ConversionAtStart,
    ConversionInPlace
};
// The data table carries its columns as QVariant, so Writer has to be a declared metatype, and the
// macro has to stand at global scope.
Q_DECLARE_METATYPE(Writer)

namespace {

// Sorted by name so that two listings compare equal. Hidden and system entries and subfolders
// count too, so a temporary file left behind under a dotted name still shows up. An entry called
// .filler is left out of both listings.
QStringList filesIn(const QString& folder) {
    QStringList files = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    files.removeAll(QStringLiteral(".filler"));
    return files;
}

// Rows 1 and 2 hold the word "unity", once with a capital, and row 3 does not; the feast case
// searches for it. Row 1 has the only note.
std::vector<testing::FixtureRow> passages() {
    return {{1, 37, QStringLiteral("XII"), QStringLiteral("Unity is the lamp."),
             QStringLiteral("A note.")},
            {2, 38, {}, QStringLiteral("Seek unity, café and all."), {}},
            {3, 39, QStringLiteral("XIV"), QStringLiteral("Nothing."), {}}};
}

// The first body is 19 characters repeated 200 times, 3800 in all, so the book to convert holds
// more than a few short strings.
testing::JetTable oldBook() {
    testing::JetTable table = testing::jetBookTable();
    table.rows = {{qint64{1}, qint64{3}, QStringLiteral("I"),
                   QStringLiteral("The first section. ").repeated(200), QString()},
                  {qint64{2}, qint64{4}, QString(), QStringLiteral("The second."), QString()}};
    return table;
}

// The folder whose disk is full and the file there the writer would replace.
struct Target {
    QString folder;
    QString file;
};

// The file usually lies in the full folder. For the full temporary folder it lies outside, so only
// the scratch folder lacks space. For a conversion the test uses just the folder and takes the
// path of the kept file from placeBook().
Target targetOf(Writer writer, const AppHarness& app) {
    switch (writer) {
        case Writer::Bookmark:
            return {QFileInfo(app.iniPath).path(), app.iniPath};
        case Writer::ConversionAtStart:
        case Writer::ConversionInPlace:
            return {app.home + QStringLiteral("/tavi"),
                    app.home + QStringLiteral("/tavi/tavi.mdb")};
        case Writer::PrintThroughFullTemporaryFolder:
            return {app.dir.filePath(QStringLiteral("scratch")),
                    app.dir.filePath(QStringLiteral("kept.pdf"))};
        case Writer::ExportPage:
        case Writer::AllNotes:
        case Writer::FeastFile:
        case Writer::PrintToFile:
            break;
    }
    const QString folder = app.dir.filePath(QStringLiteral("out"));
    return {folder, folder + QStringLiteral("/kept.txt")};
}

}  // namespace

// The fixture and the disk are locals of the test function, so every data row starts with its own.
class FullDiskTest : public QObject {
    Q_OBJECT
  private slots:
    // The expected text is a fragment, looked for inside the message; the reason and the path are
    // checked separately.
    void aFullDiskKeepsTheOldFileAndSaysSo_data() {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("said");
        QTest::newRow("a bookmark, on OK")
            << Writer::Bookmark << "Orlenta could not write your bookmarks to the settings file.";
        QTest::newRow("the page, exported") << Writer::ExportPage << "could not be written";
        QTest::newRow("all notes, exported") << Writer::AllNotes << "could not be written";
        QTest::newRow("the feast file")
            << Writer::FeastFile << "The Feast Writings were not saved.";
        QTest::newRow("print to a PDF file") << Writer::PrintToFile << "could not be written";
        // The printout is made in the temporary folder first, which may lie on a disk of its own.
        QTest::newRow("print to a PDF file, the temporary folder full")
            << Writer::PrintThroughFullTemporaryFolder << "could not be written";
        QTest::newRow("the conversion at start-up, answered Yes")
            << Writer::ConversionAtStart << "could not be converted";
        QTest::newRow("the conversion at start-up of the reader's own book, answered Yes")
            << Writer::ConversionInPlace << "could not be converted";
    }
    void aFullDiskKeepsTheOldFileAndSaysSo() {
        QFETCH(Writer, writer);
        QFETCH(QString, said);
        testing::WizardFixture wizardOnly;  // its harness runs the whole program when asked
        AppHarness& app = wizardOnly.app;
        const Target target = targetOf(writer, app);
        testing::FullDisk disk(target.folder);
        const bool converts =
            writer == Writer::ConversionAtStart || writer == Writer::ConversionInPlace;
        // Without a tmpfs only the bookmark, the two exports and the feast file are run.
        if (!disk.isTmpfs() && (converts || writer == Writer::PrintToFile ||
                                writer == Writer::PrintThroughFullTemporaryFolder)) {
            QSKIP("a file-size limit stops every write, not those on one disk; needs root");
        }

        // Slot 0 points at the first of the passages: section XII, page 37, ID 1.
        app.writeSettingsFile(
            "[Settings]\nParagraphsPerPage=1\nBookMarkText0=Dawn\n"
            "BookMarkSection0=XII\nBookMarkPage0=37\nBookMarkID0=1\n");
        // The file the writer must leave as it was: the original book, for a conversion.
        QString kept = target.file;
        QByteArray before = "the reader's own file, kept";
        if (writer == Writer::Bookmark) {
            // Taken from the file as just written, so a start-up that rewrote the settings would
            // fail the final comparison as well.
            before = app.settingsFileContent();
        } else if (converts) {
            before = testing::buildJetFile(oldBook());
            kept =
                app.placeBook({}, writer == Writer::ConversionInPlace ? AppHarness::Place::Home
                                                                      : AppHarness::Place::DataDir);
            QVERIFY(testing::writeBytes(kept, before));
        } else {
            QVERIFY(testing::writeBytes(kept, before));
        }
        // Listed once the kept file is in place and before the disk is filled, so anything extra
        // found at the end came from the run.
        const QStringList filesBefore = filesIn(target.folder);

        const QByteArray temporaryFolder = qgetenv("TMPDIR");
        // A failing QVERIFY returns from the function, so the clean-up hangs on a guard. Declared
        // after the disk and the fixture, it runs before either is destroyed. On a full run
        // drain() is called twice, here and before the checks, so it must bear a second call.
        const auto drained = qScopeGuard([&] {
            disk.drain();
            qputenv("TMPDIR", temporaryFolder);
        });
        // Set before the program starts, so that temporary files go to the folder about to be
        // filled.
        if (writer == Writer::PrintThroughFullTemporaryFolder) {
            qputenv("TMPDIR", QFile::encodeName(target.folder));
        }
        // A conversion happens within start(), so its answer must be queued and the disk full
        // beforehand, and start() has to report failure. The other writers need a normal start,
        // and the feast its walk through the wizard, so their disk is filled only afterwards.
        if (converts) {
            app.scripted.messages.answer(platform::MessageAnswer::Yes);
            QVERIFY(disk.fill());
            QVERIFY(!app.start());
        } else {
            if (writer == Writer::FeastFile) {
                QVERIFY(wizardOnly.open(passages()));
                QVERIFY(wizardOnly.walkToOutput(QStringLiteral("unity"), {0, 1}));
            } else {
                QVERIFY(app.startWith(passages()));
            }
            app.scripted.dialogs.saveAnswers.push_back(target.file);
            if (writer == Writer::ExportPage || writer == Writer::AllNotes ||
                writer == Writer::FeastFile) {
                app.scripted.messages.answer(platform::MessageAnswer::Yes);  // overwrite it
            }
            QVERIFY(disk.fill());
        }
        switch (writer) {
            case Writer::Bookmark: {
                app.window().mnuBookMark[notes::BookMarkMenu::Add]->trigger();
                // Adds a second bookmark beside "Dawn"; the settings file must still hold only the
                // first.
                auto* add = testing::openWindow<notes::frmAddBookMark>();
                QVERIFY(add);
                QTest::keyClicks(add->txtAddBookMark, QStringLiteral("Noon"));
                QTest::mouseClick(add->cmdAddBookMark[0], Qt::LeftButton);
                break;
            }
            case Writer::ExportPage:
                app.window().mnuFile[app::FileMenu::Export]->trigger();
                break;
            case Writer::AllNotes:
                app.window().mnuFile[app::FileMenu::ExportAllNotes]->trigger();
                break;
            case Writer::FeastFile:
                wizardOnly.click(wizardOnly.w().cmdOutput[1]);
                break;
            // Both print cases take the same steps and pick the same kind of target; they differ
            // only in which folder is full.
            case Writer::PrintThroughFullTemporaryFolder:
            case Writer::PrintToFile:
                app.scripted.dialogs.printerAnswers.push_back(testing::PrinterPick{target.file});
                app.window().mnuFile[app::FileMenu::Print]->trigger();
                break;
            case Writer::ConversionAtStart:
            case Writer::ConversionInPlace:
                break;  // done at start
        }
        // Nothing waits for events here: the writer must have failed and spoken by the time its
        // trigger or click returned.
        disk.drain();

        const QStringList texts = app.scripted.messages.texts();
        QVERIFY2(!texts.isEmpty(), "nothing was said");
        // Only the last message is judged, so an earlier one cannot satisfy the checks.
        const QString told = texts.last();
        QVERIFY2(told.contains(said), qPrintable(told));
        // The disk supplies the wording, since the failure may come from a full tmpfs or from a
        // file-size limit.
        QVERIFY2(told.contains(disk.expectedReason()), qPrintable(told));
        // For a conversion this is the path of the original book, not of the tavi.mdb it would
        // have produced.
        QVERIFY2(told.contains(kept), qPrintable(told));
        QCOMPARE(testing::readFile(kept), before);
        QCOMPARE(filesIn(target.folder), filesBefore);
    }
};

QTEST_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
