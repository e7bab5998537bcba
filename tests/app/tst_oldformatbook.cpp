// Start-up over a book in the old Access format: the question, the converted copy, the
// read-only original, and what is left on disk when either goes wrong or is cancelled.
#include "AppHarness.h"
#include "FileContent.h"
#include "JetFile.h"
#include "KilledConversion.h"

#include "app/OldFormatBook.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "reader/ReadingFrame.h"
#include "wizard/frmFeast.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace orlenta;
using testing::AppHarness;
using testing::readFile;
using Place = AppHarness::Place;

// QTest carries each table column as a QVariant, so the enums used with addColumn and QFETCH need
// a metatype. The macro specialises a Qt template and has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(AppHarness::Place)
Q_DECLARE_METATYPE(platform::MessageAnswer)
Q_DECLARE_METATYPE(engine::MoveStep)

enum class CancelBy { Click, Escape };
Q_DECLARE_METATYPE(CancelBy)

namespace {

// The phrase is 32 characters long, so the body comes to 96,000 characters. The conversion test
// compares it whole, so a body cut short at some buffer's size would fail there.
const QString kLongBody = QStringLiteral("Longer than any default buffer. ").repeated(3000);

// Two sections that between them hold the awkward values: empty text, a line break inside a note,
// quotes, an accented letter and a very long body. Each test turns the table into bytes and later
// compares the file on disk with those same bytes.
testing::JetTable oldBook() {
    testing::JetTable table = testing::jetBookTable();
    // ID 2 is stored ahead of ID 1 on purpose. The tests expect section 1 to be shown first and to
    // be row 0 of the converted table, which fails if rows are taken in the order they are stored.
    table.rows = {{qint64{2}, qint64{4}, QString(), kLongBody, QStringLiteral("Kept\r\nnote")},
                  {qint64{1}, qint64{3}, QStringLiteral("THE OPENING OF THE WAY"),
                   QStringLiteral("It's the \"first\" section, café."), QString()}};
    return table;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString question(const QString& path, const QString& target) {
    return QStringLiteral("The book file ") + path +
           QStringLiteral(
               " is in the old Access format. Orlenta keeps your notes in its own "
               "format, so it will make a converted copy at ") +
           target + QStringLiteral(". The original file is not changed.\r\n\r\nConvert it now?");
}

// The old file has the converted copy's own name, so it keeps its bytes under another.
QString inPlaceQuestion(const QString& path, const QString& aside) {
    return QStringLiteral("The book file ") + path +
           QStringLiteral(
               " is in the old Access format. Orlenta keeps your notes in its own "
               "format, so it will make a converted copy under that name and keep the "
               "original file, unchanged, as ") +
           aside + QStringLiteral(".\r\n\r\nConvert it now?");
}

}  // namespace

// Each test places a book's bytes through the harness, queues the answers it needs, and only then
// starts the application, because the question is asked inside start(). What follows is checked in
// the messages shown, the open window and the files on disk. A slot ending in _data fills the rows
// for the test it is named after.
class OldFormatBookTest : public QObject {
    Q_OBJECT
  private slots:
    void yesConvertsIntoTheHomeFolderAndOpensTheCopy_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QStringList>("leftAtHome");
        QTest::newRow("book in the data folder") << Place::DataDir << QStringList{"tavi.mdb"};
        // Here the original already has the name the copy needs, so two files remain in the
        // folder: the original under its new name and the copy under the old one. In the row
        // above, the original stays in the data folder and only the copy is found at home.
        QTest::newRow("book at the reader's own path, set aside")
            << Place::Home << QStringList{"tavi.access.mdb", "tavi.mdb"};
    }
    void yesConvertsIntoTheHomeFolderAndOpensTheCopy() {
        QFETCH(Place, place);
        QFETCH(QStringList, leftAtHome);
        AppHarness app;
        const QByteArray original = testing::buildJetFile(oldBook());
        const QString path = app.placeBookBytes(original, place);
        const QString target = app.home + QStringLiteral("/tavi/tavi.mdb");
        app.scripted.messages.answer(platform::MessageAnswer::Yes);

        QVERIFY(app.start());
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& asked = app.scripted.messages.shown.first();
        QCOMPARE(asked.caption, QStringLiteral("Orlenta"));
        QCOMPARE(asked.icon, platform::MessageIcon::Question);
        QCOMPARE(asked.buttons, platform::MessageButtons::YesNo);
        QCOMPARE(asked.text, place == Place::Home
                                 ? inPlaceQuestion(path, app.home + "/tavi/tavi.access.mdb")
                                 : question(path, target));

        QCOMPARE(app.window().data().databaseName(), target);
        QVERIFY(!app.window().data().file()->isReadOnly());
        QVERIFY(app.pageText().startsWith(QStringLiteral("It's the \"first\" section, café.")));
        QCOMPARE(filesIn(app.home + QStringLiteral("/tavi")), leftAtHome);
        // Only a book that stood at the copy's own path has moved. In both rows the bytes must
        // equal those placed at the start, whatever name they now have.
        const QString originalNow =
            place == Place::Home ? app.home + QStringLiteral("/tavi/tavi.access.mdb") : path;
        QCOMPARE(readFile(originalNow), original);

        // The copy is opened a second time, straight through the engine, so the checks below rest
        // on what reached the disk and not on what the window holds in memory.
        auto opened = engine::BookFile::open(target);
        QVERIFY(std::holds_alternative<std::unique_ptr<engine::BookFile>>(opened));
        // The table belongs to the BookFile held in opened, so this reference is good only while
        // opened lives.
        const engine::BookTable& table =
            std::get<std::unique_ptr<engine::BookFile>>(opened)->table();
        QCOMPARE(table.size(), 2);
        QCOMPARE(table.at(0).id, 1);
        // Empty text has to come back as a present, empty string. An optional without a value
        // would not compare equal, so a conversion that turned empty text into null fails here and
        // on the next line.
        QCOMPARE(table.at(0).note, std::optional<QString>(QString()));
        QCOMPARE(table.at(1).roman, std::optional<QString>(QString()));
        QCOMPARE(table.at(1).body, std::optional<QString>(kLongBody));
        QCOMPARE(table.at(1).note, std::optional<QString>(QStringLiteral("Kept\r\nnote")));
    }

    // The conversion at start-up killed at each step of its move: the next start finds the
    // book where it looks first, asking again only while the original still has its name.
    void aKillDuringTheMoveIsMadeGoodAtTheNextStart_data() {
        QTest::addColumn<engine::MoveStep>("step");
        QTest::addColumn<bool>("askedAgain");
        QTest::newRow("before the copy is marked ready") << engine::MoveStep::MarkCopyReady << true;
        QTest::newRow("before the original is set aside")
            << engine::MoveStep::SetOriginalAside << true;
        // The original has already lost its name at this point and the copy has not yet taken it,
        // so no file stands at the book's path. The next start has to finish the move without a
        // question.
        QTest::newRow("between the two renames") << engine::MoveStep::PlaceCopy << false;
        QTest::newRow("before the folder is synced") << engine::MoveStep::SyncFolder << false;
    }
    void aKillDuringTheMoveIsMadeGoodAtTheNextStart() {
        QFETCH(engine::MoveStep, step);
        QFETCH(bool, askedAgain);
        AppHarness app;
        const QByteArray original = testing::buildJetFile(oldBook());
        const QString path = app.placeBookBytes(original, Place::Home);
        // Source and target are the same path, which is the case where the original must be set
        // aside before the copy can take its name.
        QVERIFY(testing::convertKilledBefore(path, path, step));
        // An answer is queued only for the rows where the question comes again. In the other two,
        // the start has to succeed without showing a message.
        if (askedAgain) {
            app.scripted.messages.answer(platform::MessageAnswer::Yes);
        }

        QVERIFY(app.start());
        QCOMPARE(app.scripted.messages.shown.size(), askedAgain ? 1 : 0);
        QCOMPARE(app.window().data().databaseName(), path);
        QVERIFY(!app.window().data().file()->isReadOnly());
        QVERIFY(app.pageText().startsWith(QStringLiteral("It's the \"first\" section, café.")));
        // Wherever the first attempt stopped, the end state is the same two files. A half-made
        // copy left over from the killed run would show up as a third name.
        QCOMPARE(filesIn(app.home + QStringLiteral("/tavi")),
                 (QStringList{"tavi.access.mdb", "tavi.mdb"}));
        QCOMPARE(readFile(app.home + QStringLiteral("/tavi/tavi.access.mdb")), original);
    }

    void failedConversionLeavesTheOriginalInPlaceAndSaysWhy() {
        AppHarness app;
        QByteArray damaged = testing::buildJetFile(oldBook());
        // Cutting the end off leaves the start of the file intact, so it is still taken for an old
        // Access book and the question is asked. The damage is met only once the conversion reads
        // it.
        damaged.chop(1000);
        const QString path = app.placeBookBytes(damaged, Place::Home);
        app.scripted.messages.answer(platform::MessageAnswer::Yes);

        QVERIFY(!app.start());
        // The first message is the question and the second is the failure, which is why the last
        // one is examined.
        QCOMPARE(app.scripted.messages.shown.size(), 2);
        const testing::ShownMessage& told = app.scripted.messages.shown.last();
        QCOMPARE(told.icon, platform::MessageIcon::Critical);
        QVERIFY2(told.text.contains(path), qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("incomplete")), qPrintable(told.text));
        // One name only: the original was not set aside, and no partial copy stayed behind.
        QCOMPARE(filesIn(app.home + QStringLiteral("/tavi")), QStringList{"tavi.mdb"});
        QCOMPARE(readFile(path), damaged);
        QVERIFY(!app.settingsFileExists());
    }

    void noOpensTheOriginalReadOnlyAndWritesNothing() {
        AppHarness app;
        const QByteArray original = testing::buildJetFile(oldBook());
        const QString path = app.placeBookBytes(original, Place::DataDir);
        app.scripted.messages.answer(platform::MessageAnswer::No);

        QVERIFY(app.start());
        QCOMPARE(app.scripted.messages.shown.size(), 2);
        const testing::ShownMessage& told = app.scripted.messages.shown.last();
        QCOMPARE(told.icon, platform::MessageIcon::Exclamation);
        QVERIFY2(told.text.contains(path), qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("notes cannot be saved")),
                 qPrintable(told.text));
        QCOMPARE(told.text,
                 QStringLiteral("The book file ") + path +
                     QStringLiteral(" is in the old Access format and is kept as it is, so it "
                                    "can only be read: your notes cannot be saved in it. The "
                                    "notes you write now are put in unsaved-notes.txt, beside "
                                    "Orlenta's settings file, when you close Orlenta."));
        QCOMPARE(app.window().data().databaseName(), path);
        QVERIFY(app.window().data().file()->isReadOnly());
        QCOMPARE(app.records().recordCount(), 2);
        QVERIFY(app.pageText().startsWith(QStringLiteral("It's the \"first\" section, café.")));

        // Row 0 exists, so the refusal comes from the file being read-only and not from a bad row
        // number.
        const engine::Result<void> written = app.window().data().file()->writeNote(0, QString("x"));
        QVERIFY(!written);
        // A kept note's retry never turns the old file into a book to write to.
        QVERIFY(!app.window().data().file()->reopenIfWritable());
        QVERIFY(app.window().data().file()->isReadOnly());
        // The main object is destroyed before the bytes are compared, so a write made during
        // shutdown would be caught as well.
        app.main.reset();
        QCOMPARE(readFile(path), original);
        QVERIFY(!QFileInfo::exists(app.home + QStringLiteral("/tavi")));
    }

    // A note the old file can never take is not promised to it: the reader is told where it
    // goes and how notes get into the book.
    void aRefusedNoteSaysWhereItGoesAndHowToKeepNotesInTheBook() {
        AppHarness app;
        const QByteArray original = testing::buildJetFile(oldBook());
        const QString path = app.placeBookBytes(original, Place::DataDir);
        app.scripted.messages.answer(platform::MessageAnswer::No);
        QVERIFY(app.start());
        QVERIFY(testing::activate(&app.window()));
        // From here on the message counts start at zero.
        app.scripted.messages.clear();  // the question and the read-only notice
        // The expected path is worked out from the settings file's folder, since the message has
        // to name the full path and not just the file name.
        const QString recovery =
            QDir(QFileInfo(app.iniPath).path()).filePath(QStringLiteral("unsaved-notes.txt"));

        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        pane->setFocus();
        QTest::keyClicks(pane, QStringLiteral("mine"));
        // Leaving the section is what makes the typed note be saved, so the refusal is shown at
        // this move and not while typing.
        app.records().moveNext();

        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& told = app.scripted.messages.shown.first();
        QCOMPARE(told.icon, platform::MessageIcon::Exclamation);
        QCOMPARE(told.text,
                 QStringLiteral("Your note on section 1 could not be saved in the book.\r\n\r\n"
                                "The book file is in the old Access format, kept as it is, so no "
                                "note can be saved in it.\r\n\r\nThe note is kept, and put in ") +
                     recovery +
                     QStringLiteral(" when you close Orlenta. To have your notes saved in the "
                                    "book itself, convert it: start Orlenta again and answer "
                                    "Yes when it offers to."));

        // Closing writes the kept note out and shows a second message, which ends with the path of
        // the file it went to.
        QVERIFY(app.window().close());
        QCOMPARE(app.scripted.messages.shown.size(), 2);
        QVERIFY2(app.scripted.messages.shown.last().text.endsWith(recovery),
                 qPrintable(app.scripted.messages.shown.last().text));
        // ID 1 and page 3 come from the second row of oldBook(). Only the end of the file is
        // compared, so text placed before the entry does not matter.
        QVERIFY(QString::fromUtf8(readFile(recovery))
                    .endsWith(QStringLiteral("Section ID 1, page 3:\r\nmine\r\n")));
        app.main.reset();
        QCOMPARE(readFile(path), original);
    }

    // The wizard reads the book the main window read, without reading the old file again:
    // it opens even once the file is gone.
    void theWizardReadsTheOriginalOpenedReadOnly() {
        AppHarness app;
        const QByteArray original = testing::buildJetFile(oldBook());
        const QString path = app.placeBookBytes(original, Place::DataDir);
        app.scripted.messages.answer(platform::MessageAnswer::No);
        QVERIFY(app.start());
        QCOMPARE(app.scripted.messages.shown.size(), 2);

        // With the file moved away, a wizard that tried to read the book again from its path would
        // fail and show a third message.
        QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
        app.window().mnuTools[app::ToolsMenu::FeastWizard]->trigger();
        // The name is given back at once because the bytes are read from this path at the end of
        // the test.
        QVERIFY(QFile::rename(path + QStringLiteral(".away"), path));
        auto* wizard = testing::openWindow<wizard::frmFeast>();
        QVERIFY2(app.scripted.messages.shown.size() == 2,
                 qPrintable(app.scripted.messages.shown.last().text));
        QVERIFY(wizard);
        QCOMPARE(wizard->data().databaseName(), path);
        QVERIFY(wizard->data().sharesFileWith(app.window().data()));
        QVERIFY(wizard->data().file()->isReadOnly());
        QCOMPARE(wizard->data().recordset().recordCount(), 2);
        QCOMPARE(wizard->data().recordset().current()->body,
                 std::optional(QStringLiteral("It's the \"first\" section, café.")));
        app.main.reset();
        QCOMPARE(readFile(path), original);
        QVERIFY(!QFileInfo::exists(app.home + QStringLiteral("/tavi")));
    }

    void cancellingWritesNothingAndEndsTheProgram_data() {
        QTest::addColumn<platform::MessageAnswer>("answer");
        QTest::addColumn<Place>("place");
        QTest::addColumn<CancelBy>("by");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("told");            // %1 is the book's path
        QTest::addColumn<QStringList>("leftAtHome");  // in ~/tavi; empty: no such folder
        QTest::addColumn<bool>("held");               // another instance is converting into ~/tavi
        const QString converting = QStringLiteral("Converting the book to Orlenta's format...");
        const QString convertingCancelled = QStringLiteral(
            "The conversion of the book file %1 was cancelled: no converted copy was made, and "
            "the original file is unchanged.\r\n\r\nOrlenta will now close. To read the book "
            "without converting it, start Orlenta again and answer No.");
        const QString reading = QStringLiteral("Reading the book...");
        const QString readingCancelled = QStringLiteral(
            "Reading the book file %1 was cancelled.\r\n\r\nOrlenta will now close. Nothing "
            "has been saved, and the book file is unchanged.");
        QTest::newRow("converting, Cancel clicked")
            << platform::MessageAnswer::Yes << Place::DataDir << CancelBy::Click << converting
            << convertingCancelled << QStringList() << false;
        QTest::newRow("converting the book at the reader's own path, Escape")
            << platform::MessageAnswer::Yes << Place::Home << CancelBy::Escape << converting
            << convertingCancelled << QStringList{"tavi.mdb"} << false;
        // The book is at home in this row because the lock is taken on ~/tavi, which has to exist
        // before the program starts.
        QTest::newRow("waiting for another instance's conversion, Cancel clicked")
            << platform::MessageAnswer::Yes << Place::Home << CancelBy::Click << converting
            << convertingCancelled << QStringList{"tavi.mdb"} << true;
        QTest::newRow("reading, Cancel clicked")
            << platform::MessageAnswer::No << Place::DataDir << CancelBy::Click << reading
            << readingCancelled << QStringList() << false;
        QTest::newRow("reading the book at the reader's own path, Escape")
            << platform::MessageAnswer::No << Place::Home << CancelBy::Escape << reading
            << readingCancelled << QStringList{"tavi.mdb"} << false;
    }
    void cancellingWritesNothingAndEndsTheProgram() {
        QFETCH(platform::MessageAnswer, answer);
        QFETCH(Place, place);
        QFETCH(CancelBy, by);
        QFETCH(QString, label);
        QFETCH(QString, told);
        QFETCH(QStringList, leftAtHome);
        QFETCH(bool, held);
        AppHarness app;
        const QByteArray original = testing::buildJetFile(oldBook());
        const QString path = app.placeBookBytes(original, place);
        const QString folder = app.home + QStringLiteral("/tavi");
        // flock works on an open descriptor, so the folder itself is opened. In rows without a
        // lock the value stays -1, which the guard below takes as nothing to close.
        const int other =
            held ? ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY) : -1;
        // Closing the descriptor also drops the lock. A guard does it because a failed QVERIFY
        // returns from the middle of the test.
        const auto otherDone = qScopeGuard([other] {
            if (other >= 0) {
                ::close(other);
            }
        });
        // The lock must be held before start(). A flock lock belongs to the open file description,
        // so a second open of the folder conflicts with it even within this one process.
        QVERIFY(!held || ::flock(other, LOCK_EX) == 0);
        app.scripted.messages.answer(answer);
        // Without a delay the progress dialog appears even for a book this small, which might
        // otherwise be done before there was anything to cancel.
        app::SetOldFormatProgressDelay(0);
        // The delay outlives this test, so it is put back for those that run after it, on an early
        // return too.
        const auto usualDelay = qScopeGuard([] { app::SetOldFormatProgressDelay(500); });

        QString labelShown;
        QString buttonShown;
        QTimer whenShown;
        // start() does not return until the conversion or reading has ended, so the cancelling has
        // to come from inside its event loop. The timer looks for the dialog on each pass and does
        // nothing until it is there.
        QObject::connect(&whenShown, &QTimer::timeout, [&] {
            auto* dialog = testing::openWindow<QProgressDialog>();
            if (dialog == nullptr) {
                return;
            }
            // Stopped before the click or key press, so that a later pass cannot cancel a second
            // time. The texts are read first too, as the dialog may be gone afterwards.
            whenShown.stop();
            labelShown = dialog->labelText();
            // If no button is found, Escape is sent instead, so the test still comes to an end.
            // The empty buttonShown then fails the comparison with Cancel below.
            auto* cancel = dialog->findChild<QPushButton*>();
            buttonShown = cancel != nullptr ? cancel->text() : QString();
            if (by == CancelBy::Click && cancel != nullptr) {
                QTest::mouseClick(cancel, Qt::LeftButton);
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        whenShown.start(0);

        QVERIFY(!app.start());
        QCOMPARE(labelShown, label);
        QCOMPARE(buttonShown, QStringLiteral("Cancel"));
        QCOMPARE(app.scripted.messages.shown.size(), 2);
        const testing::ShownMessage& toldNow = app.scripted.messages.shown.last();
        QCOMPARE(toldNow.icon, platform::MessageIcon::Information);
        QCOMPARE(toldNow.text, told.arg(path));
        // The cancelled start must leave no window on screen, the progress dialog included. The
        // class name in the failure text tells which one stayed.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(!window->isVisible(), window->metaObject()->className());
        }

        // filesIn() cannot tell an empty folder from a missing one, so a row that expects no
        // folder checks for the folder itself.
        if (leftAtHome.isEmpty()) {
            QVERIFY(!QFileInfo::exists(folder));
        } else {
            QCOMPARE(filesIn(folder), leftAtHome);
        }
        QCOMPARE(readFile(path), original);
        QVERIFY(!app.settingsFileExists());
    }

    void damagedBookOpenedReadOnlyIsRefusedByName() {
        AppHarness app;
        QByteArray damaged(256, '\0');
        // The 15 characters replace bytes 4 to 18, so the size stays at 256. That is enough for
        // the file to be taken for an old Access book and the question asked, but there is no
        // table in it to read.
        damaged.replace(4, 15, "Standard Jet DB");
        const QString path = app.placeBookBytes(damaged, Place::DataDir);
        app.scripted.messages.answer(platform::MessageAnswer::No);

        QVERIFY(!app.start());
        QCOMPARE(app.scripted.messages.shown.size(), 2);
        const testing::ShownMessage& told = app.scripted.messages.shown.last();
        QCOMPARE(told.icon, platform::MessageIcon::Critical);
        QVERIFY2(told.text.contains(path), qPrintable(told.text));
        QCOMPARE(readFile(path), damaged);
        QVERIFY(!app.settingsFileExists());
    }
};

// The Q_OBJECT class is defined in a source file and not in a header, so the output of moc has to
// be included here, after the class.
QTEST_MAIN(OldFormatBookTest)
#include "tst_oldformatbook.moc"
