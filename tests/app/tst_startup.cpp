// Start-up: where the book is found, what happens when it is not, and the first page.
#include "AppHarness.h"
#include "SqliteBook.h"

#include "app/DatabaseLocation.h"
#include "engine/records/RecordSet.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;
using Place = AppHarness::Place;

// Puts a small book into one of the harness's folders, starts the program and judges the start by
// the page shown, or by the one message and the absence of a settings file. The book must be in
// place before start(), because the search runs there. Two helpers, the candidate list and the
// installed data folder, are tested on plain strings without a start. The declaration here lets a
// Place travel through a test data column; it has to stand at global scope, ahead of the slots
// that use it.
Q_DECLARE_METATYPE(AppHarness::Place)

namespace {

// The word opens the text of section 1, so the page tells which copy was opened: "Home" gives
// "Home first.". A row holds id, page, caption, text and note; the second section has no caption.
std::vector<FixtureRow> bookNamed(const QString& word) {
    return {{1, 3, QStringLiteral("THE OPENING OF THE WAY"), word + QStringLiteral(" first."),
             std::nullopt},
            {2, 4, std::nullopt, QStringLiteral("Second."), QStringLiteral("a note")}};
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the slot of the same name without that ending.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void findsTheBookInEachPlace_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("home folder") << Place::Home << "home/tavi/tavi.mdb";
        QTest::newRow("data folder") << Place::DataDir << "share/tavi/tavi.mdb";
        // This candidate is a bare file name that the system resolves against the working folder,
        // so the name reported has no folder in front.
        QTest::newRow("current folder, bare name") << Place::CurrentDir << "tavi.mdb";
        QTest::newRow("last candidate") << Place::PellinData << "share/pellin/tavi/tavi.mdb";
    }
    void findsTheBookInEachPlace() {
        QFETCH(Place, place);
        QFETCH(QString, expectedName);
        AppHarness app;
        app.placeBook(bookNamed(QStringLiteral("Found")), place);
        QVERIFY(app.start());
        const QString name = app.window().data().databaseName();
        if (expectedName == QStringLiteral("tavi.mdb")) {
            QCOMPARE(name, expectedName);
        } else {
            // The other expected names are relative to the harness's own folder and are made full
            // paths here, as that folder differs from run to run.
            QCOMPARE(name, app.dir.filePath(expectedName));
        }
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(app.pageText().startsWith(QStringLiteral("Found first.")));
    }

    // Both books are good, so only the order of the search decides. The one in the current folder
    // is placed first, which shows that the order of placing them does not matter.
    void firstCandidateWinsOverCurrentFolder() {
        AppHarness app;
        app.placeBook(bookNamed(QStringLiteral("Current")), Place::CurrentDir);
        app.placeBook(bookNamed(QStringLiteral("Home")), Place::Home);
        QVERIFY(app.start());
        QVERIFY(app.pageText().startsWith(QStringLiteral("Home first.")));
    }

    // Opening a pipe for reading waits until someone opens it for writing, which nobody does here.
    // The search has to notice that the first candidate is no ordinary file and go on to the
    // current folder.
    void aPipeWhereTheBookShouldBeIsPassedOver() {
        AppHarness app;
        app.placeBook(bookNamed(QStringLiteral("Current")), Place::CurrentDir);
        // mkfifo makes no folders, and no book was placed under home that would have made this
        // one.
        QVERIFY(QDir().mkpath(app.home + QStringLiteral("/tavi")));
        QCOMPARE(
            ::mkfifo(QFile::encodeName(app.home + QStringLiteral("/tavi/tavi.mdb")).constData(),
                     0600),
            0);
        ::alarm(30);  // a start-up blocked on the pipe ends the test instead of hanging it
        // The result is kept and checked only after the alarm is off: a failing QVERIFY returns at
        // once, and an alarm still running would then kill the process during a later test.
        const bool started = app.start();
        ::alarm(0);
        QVERIFY(started);
        QVERIFY(app.pageText().startsWith(QStringLiteral("Current first.")));
    }

    // The folders are home, data and a third one, given with spaces to show that it is trimmed.
    // The third yields /c/tavi.mdb with no tavi folder between; the other two are tried again
    // under three more folder names, home before data each time, which makes ten candidates.
    void candidatesInTheirOrder() {
        const QStringList names = app::DatabaseCandidates(
            {QStringLiteral("/h"), QStringLiteral("/d"), QStringLiteral(" /c ")});
        const QStringList expected = {"/h/tavi/tavi.mdb",
                                      "/d/tavi/tavi.mdb",
                                      "tavi.mdb",
                                      "/c/tavi.mdb",
                                      "/h/kanlow/tavi/tavi.mdb",
                                      "/d/kanlow/tavi/tavi.mdb",
                                      "/h/tresko/tavi/tavi.mdb",
                                      "/d/tresko/tavi/tavi.mdb",
                                      "/h/pellin/tavi/tavi.mdb",
                                      "/d/pellin/tavi/tavi.mdb"};
        QCOMPARE(names, expected);
    }

    // When the program's folder ends in the bin folder, that part is taken off and the data folder
    // put in its place: /usr/bin without bin, plus share, gives /usr/share. In the other cases the
    // configured folder is the answer.
    void dataFolderFollowsTheInstallPrefix_data() {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("binDir");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("package") << "/usr/bin"
                                 << "bin"
                                 << "share"
                                 << "/usr/share";
        // The slash at the end must not hide the match: /tmp/p/bin/ still loses its bin and gives
        // /tmp/p/share.
        QTest::newRow("moved prefix") << "/tmp/p/bin/"
                                      << "bin"
                                      << "share"
                                      << "/tmp/p/share";
        // A bin folder of two levels is taken off whole, leaving /opt/o, to which both levels of
        // data/x are added.
        QTest::newRow("nested folders") << "/opt/o/lib/exec"
                                        << "lib/exec"
                                        << "data/x"
                                        << "/opt/o/data/x";
        // An absolute data folder is used as it stands and is not joined to the prefix /p.
        QTest::newRow("absolute data folder") << "/p/bin"
                                              << "bin"
                                              << "/srv/d"
                                              << "/srv/d";
        QTest::newRow("build folder") << "/w/build/src"
                                      << "bin"
                                      << "share"
                                      << "/configured";
        // Whole folder names must match. A plain comparison of endings would find bin in cabin and
        // make /w/ca the prefix.
        QTest::newRow("name only ends alike") << "/w/cabin"
                                              << "bin"
                                              << "share"
                                              << "/configured";
        // An absolute bin folder says nothing about a prefix that could have moved, so the
        // configured folder is used even though the program is in that very folder.
        QTest::newRow("absolute bin folder") << "/usr/bin"
                                             << "/usr/bin"
                                             << "share"
                                             << "/configured";
    }
    void dataFolderFollowsTheInstallPrefix() {
        QFETCH(QString, programDir);
        QFETCH(QString, binDir);
        QFETCH(QString, dataDir);
        QFETCH(QString, expected);
        QCOMPARE(
            app::InstalledDataDir(programDir, {binDir, dataDir, QStringLiteral("/configured")}),
            expected);
    }

    // A start without a book must end after a single message. No settings file may appear, unlike
    // after a normal close, which writes one.
    void bookFoundNowhereEndsWithoutSaving() {
        AppHarness app;
        QVERIFY(!app.start());
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown.first();
        QCOMPARE(shown.caption, QStringLiteral("Orlenta"));
        QCOMPARE(shown.icon, platform::MessageIcon::Critical);
        QCOMPARE(shown.buttons, platform::MessageButtons::Ok);
        QCOMPARE(shown.text,
                 QStringLiteral("Unable to find: tavi.mdb\r\n\r\nPlease make sure it is in the "
                                "same directory as this program."));
        QVERIFY(!shown.overHiddenWindow);  // in the middle of the screen, not of a window to come
        QVERIFY(!app.settingsFileExists());
    }

    void fileThatIsNoBookIsNamedAndNothingIsSaved_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text file") << QByteArray("these are not the pages you want\n");
        // SQLite opens a file of no length as a valid empty database, so this one is not refused
        // by the library the way the text file is; the program has to find out that it holds no
        // book.
        QTest::newRow("empty file") << QByteArray();
    }
    void fileThatIsNoBookIsNamedAndNothingIsSaved() {
        QFETCH(QByteArray, content);
        AppHarness app;
        // The empty book serves only to get the folder and the path; its bytes are cut off and
        // replaced by the row's content below.
        const QString path = app.placeBook({}, Place::Home);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();

        QVERIFY(!app.start());
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown.first();
        QCOMPARE(shown.caption, QStringLiteral("Orlenta"));
        QCOMPARE(shown.icon, platform::MessageIcon::Critical);
        QVERIFY2(shown.text.contains(path), qPrintable(shown.text));
        QVERIFY(!app.settingsFileExists());
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), content);  // never turned into an empty database
    }

    // The book is opened while the windows are made; a lock held all that time is told once,
    // in the words of an opening after the window is up.
    void bookLockedByAnotherProgramIsNamedAndNothingIsSaved() {
        AppHarness app;
        const QString path = app.placeBook(bookNamed(QStringLiteral("Locked")), Place::Home);
        testing::OtherConnection other(path);
        QVERIFY(other.isOpen());
        // With a rollback journal, an exclusive transaction keeps other connections from reading
        // as well as from writing; BEGIN IMMEDIATE would still let the start read the book. The
        // connection lives to the end of the test, so waiting does not help the start.
        QVERIFY(other.exec("BEGIN EXCLUSIVE"));

        QVERIFY(!app.start());
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown.first();
        QCOMPARE(shown.icon, platform::MessageIcon::Critical);
        QVERIFY2(shown.text.startsWith(QStringLiteral("Orlenta cannot open the book file ") + path +
                                       QStringLiteral("\r\n\r\n")),
                 qPrintable(shown.text));
        QVERIFY2(shown.text.contains(QStringLiteral("in use by another program")),
                 qPrintable(shown.text));
        QVERIFY(!app.settingsFileExists());
        // Whatever the start did to the pointer must be undone on this failing path too, not only
        // after a good start.
        QCOMPARE(app.scripted.pointer.depth, 0);
    }

    // Unlike the text file above, this is a proper database that opens without error; it has no
    // rows, so there is no first page to show and the start still fails.
    void bookWithoutSectionsEndsWithoutSaving() {
        AppHarness app;
        const QString path = app.placeBook({}, Place::Home);
        QVERIFY(!app.start());
        // Comparing with a list of one checks the wording and also that nothing else was shown.
        QCOMPARE(app.scripted.messages.texts(),
                 QStringList{QStringLiteral("The book file ") + path +
                             QStringLiteral(" holds no sections, so there is nothing to read.")});
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Critical);
        QVERIFY(!app.settingsFileExists());
    }

    void readOnlyBookOpensAndSaysNotesCannotBeSaved() {
        // Permission bits do not stop root from writing, so the book would stay writable and the
        // warning expected below would not come.
        if (geteuid() == 0) {
            QSKIP("root can write any file, so the book cannot be made read-only here");
        }
        AppHarness app;
        const QString path = app.placeBook(bookNamed(QStringLiteral("Fixed")), Place::Home);
        // This replaces the whole set of permissions, so the write bits go and only the owner's
        // reading is left.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        QVERIFY(app.start());
        QVERIFY(app.pageText().startsWith(QStringLiteral("Fixed first.")));
        // A book that cannot be written is no reason to stop: the page appears, and the one
        // message is a warning, not the critical one of the failed starts.
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        QCOMPARE(app.scripted.messages.shown.first().icon, platform::MessageIcon::Exclamation);
        QVERIFY(app.scripted.messages.shown.first().text.contains(
            QStringLiteral("your notes cannot be saved")));
    }

    // With no settings stored, a page takes four sections, so all three fit on the first one.
    void firstPageShowsFirstSectionsCaptionAndNote() {
        AppHarness app;
        QVERIFY(app.startWith({{1, 3, QStringLiteral("THE OPENING OF THE WAY"),
                                QStringLiteral("One."), QStringLiteral("first note")},
                               {2, 3, std::nullopt, QStringLiteral("Two."), std::nullopt},
                               {3, 5, std::nullopt, QStringLiteral("Three."), std::nullopt}}));
        // Each section is followed by a blank line, the last one included.
        QCOMPARE(app.pageText(), QStringLiteral("One.\r\n\r\nTwo.\r\n\r\nThree.\r\n\r\n"));
        // The caption names the first section's heading, and the range runs from the page of the
        // first section shown, 3, to that of the last, 5.
        QCOMPARE(app.caption(),
                 QStringLiteral("Orlenta - Section: THE OPENING OF THE WAY  pp.3-5"));
        QCOMPARE(app.noteText(), QStringLiteral("first note"));
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.window().core().displaySettings.NoteHeight, qint16(700));
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QCOMPARE(app.scripted.pointer.depth, 0);
    }
};

// QTEST_MAIN creates the one application object that the windows of all these tests share.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
