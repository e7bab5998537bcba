// Settings as the program reads and writes them, checked in the INI file itself.
#include "AppHarness.h"
#include "FullDisk.h"

#include "app/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;

// Checks settings from two sides: the fields of app.core after a load, and the raw text of the INI
// file after a save. Each test has its own AppHarness, so no stored value carries over from one to
// the next. A test that needs a stored file writes it before LoadSettings or startWith, because
// the values are read there. Tests that call LoadSettings directly see what reading alone gives;
// those that use startWith and close the window also cover the messages shown and what start-up
// changes afterwards.
class SettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void firstRunTakesEveryDefault() {
        AppHarness app;
        app::LoadSettings(*app.core);
        const core::DisplaySettings& s = app.core->displaySettings;
        QCOMPARE(s.FontName, QStringLiteral("Times New Roman"));
        // The cast keeps both sides qint16, as QCOMPARE is strict about the types it compares.
        QCOMPARE(s.FontSize, qint16(12));
        QCOMPARE(s.FontBold, false);
        QCOMPARE(s.FontItalic, false);
        QCOMPARE(s.ParagraphsPerPage, qint16(4));
        QCOMPARE(s.ForeColor, 16777215);
        QCOMPARE(s.BackColor, 16711680);
        QCOMPARE(s.NoteHeight, qint16(500));
        QCOMPARE(s.ViewNote, true);
        QCOMPARE(app.core->CommunityName,
                 QStringLiteral("The Local Spiritual Assembly of the Sarenics of "));
        for (int i = 0; i < 10; ++i) {
            QVERIFY(app.core->bookmarks.text[size_t(i)].isEmpty());
            // An unset id must read as empty text. A numeric zero would give "0" and fail here.
            QCOMPARE(app.core->bookmarks.id[size_t(i)].toString(), QString());
        }
    }

    // Only four values are changed after the load, so the list below mixes changed values with
    // defaults. The two kinds of flag differ on disk: FontBold true is stored as -1, ViewNote
    // false as the word False.
    void saveWritesEveryKeyInItsOwnSpelling() {
        AppHarness app;
        app::LoadSettings(*app.core);
        app.core->displaySettings.ViewNote = false;
        app.core->displaySettings.FontBold = true;
        app.core->bookmarks.text[2] = QStringLiteral("Morning");
        app.core->bookmarks.id[2] = 42;
        app::SaveSettings(*app.core);

        const QString ini = QString::fromUtf8(app.settingsFileContent());
        QVERIFY(ini.startsWith(QStringLiteral("[Settings]")));
        for (const char* line :
             {"ForeColor=16777215", "BackColor=16711680", "FontName=Times New Roman", "FontSize=12",
              "FontBold=-1", "FontItalic=0", "ParagraphsPerPage=4", "NoteHeight=500",
              "ViewNote=False", "Communityname=The Local Spiritual Assembly of the Sarenics of ",
              "BookMarkText2=Morning", "BookMarkID2=42",
              "BookMarkID9=", "BookMarkSection0=", "BookMarkPage9="}) {
            // The newline is part of the search, so the value must end there: FontSize=120 would
            // not pass for FontSize=12, and BookMarkID9= must be empty.
            QVERIFY2(ini.contains(QString::fromLatin1(line) + QLatin1Char('\n')), line);
        }
        // Ten bookmarks with four keys each (text, section, page, id) make 40, so unused bookmarks
        // are written too and none is written twice.
        QCOMPARE(ini.count(QStringLiteral("BookMark")), 40);
        // These searches are case-sensitive: the file must hold ForeColor and Communityname,
        // although the field in the core is spelled CommunityName.
        QVERIFY(!ini.contains(QStringLiteral("Forecolor")));
        QVERIFY(!ini.contains(QStringLiteral("CommunityName")));
    }

    // Compares the whole file byte for byte, so the order of the keys, the empty values and the
    // final newline are fixed here as well. A new key has to be added to this text at the place
    // where it is written.
    void aFirstSaveWritesEveryKeyInOrder() {
        AppHarness app;
        // Nothing read yet: the run starts with the defaults.
        app::SaveSettings(*app.core);
        QByteArray expected =
            "[Settings]\nForeColor=16777215\nBackColor=16711680\nFontName=Times New Roman\n"
            "FontSize=12\nFontBold=0\nFontItalic=0\nParagraphsPerPage=4\nNoteHeight=500\n"
            "ViewNote=True\nCommunityname=The Local Spiritual Assembly of the Sarenics of \n";
        // The keys are grouped by bookmark, not by kind: all four of bookmark 0 come before the
        // first of bookmark 1.
        for (int i = 0; i < 10; ++i) {
            const QByteArray n = QByteArray::number(i);
            expected += "BookMarkText" + n + "=\nBookMarkSection" + n + "=\nBookMarkPage" + n +
                        "=\nBookMarkID" + n + "=\n";
        }
        expected += "IgnoreAccents=False\n";
        QCOMPARE(app.settingsFileContent(), expected);
    }

    // Loads a file holding only some of the keys, then saves over it. The save must replace the
    // lines already there and not add a second line for the same key.
    void laterRunReadsBackThroughOtherSpelling() {
        AppHarness app;
        app.writeSettingsFile(
            "[Settings]\nForeColor=255\nCommunityname=The Assembly of Riverside\n"
            "ViewNote=False\nFontName=Liberation Sans\nBookMarkText0=Dawn\nBookMarkID0=7\n");
        app::LoadSettings(*app.core);
        QCOMPARE(app.core->displaySettings.ForeColor, 255);
        QCOMPARE(app.core->CommunityName, QStringLiteral("The Assembly of Riverside"));
        QCOMPARE(app.core->displaySettings.ViewNote, false);
        QCOMPARE(app.core->displaySettings.FontName, QStringLiteral("Liberation Sans"));
        QCOMPARE(app.core->bookmarks.text[0], QStringLiteral("Dawn"));
        QCOMPARE(app.core->bookmarks.id[0].toString(), QStringLiteral("7"));

        app::SaveSettings(*app.core);
        const QString ini = QString::fromUtf8(app.settingsFileContent());
        // Only the tail of the key is searched, in any case, so a second line such as
        // Forecolor=255 would raise the count to 2. BackColor is not in the file and keeps its
        // default 16711680, so it does not match.
        QCOMPARE(ini.count(QStringLiteral("olor=255"), Qt::CaseInsensitive), 1);
        QCOMPARE(ini.count(QStringLiteral("communityname="), Qt::CaseInsensitive), 1);
    }

    // Each row stores a single key and gives the number expected after loading; flags are turned
    // into 0 or 1 so that one int column serves all of them.
    void storedNumbersAreConvertedOrDefaulted_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        // It takes both rows to fix the rounding: rounding halves up would turn 10.5 into 11, and
        // cutting off the fraction would turn 11.5 into 11.
        QTest::newRow("half to even down") << QByteArray("FontSize") << QByteArray("10.5") << 10;
        QTest::newRow("half to even up") << QByteArray("FontSize") << QByteArray("11.5") << 12;
        QTest::newRow("sections per page kept")
            << QByteArray("ParagraphsPerPage") << QByteArray("10") << 10;
        // A count out of range goes back to the default 4 and is not moved to the nearest allowed
        // value: 0 does not become 1, nor 11 become 10.
        QTest::newRow("sections per page 0")
            << QByteArray("ParagraphsPerPage") << QByteArray("0") << 4;
        QTest::newRow("sections per page 11")
            << QByteArray("ParagraphsPerPage") << QByteArray("11") << 4;
        QTest::newRow("sections per page text")
            << QByteArray("ParagraphsPerPage") << QByteArray("many") << 4;
        QTest::newRow("font size 0") << QByteArray("FontSize") << QByteArray("0") << 12;
        QTest::newRow("font size negative") << QByteArray("FontSize") << QByteArray("-3") << 12;
        // 40000 does not fit a qint16 and would wrap to -25536 if simply narrowed, so the range
        // has to be checked on the wider number. The next rows place the limit: 400 is kept, 401
        // is not, and 32767 is refused although it fits the type.
        QTest::newRow("font size too large") << QByteArray("FontSize") << QByteArray("40000") << 12;
        QTest::newRow("font size 400") << QByteArray("FontSize") << QByteArray("400") << 400;
        QTest::newRow("font size 401") << QByteArray("FontSize") << QByteArray("401") << 12;
        QTest::newRow("font size 32767") << QByteArray("FontSize") << QByteArray("32767") << 12;
        QTest::newRow("colour not a number")
            << QByteArray("BackColor") << QByteArray("blue") << 16711680;
        QTest::newRow("colour kept") << QByteArray("BackColor") << QByteArray("65280") << 65280;
        // Flags read as 1 (true) or 0 (false), each in its own stored form.
        QTest::newRow("bold -1") << QByteArray("FontBold") << QByteArray("-1") << 1;
        QTest::newRow("bold 1") << QByteArray("FontBold") << QByteArray("1") << 1;
        QTest::newRow("bold 0") << QByteArray("FontBold") << QByteArray("0") << 0;
        // The font flags are read as numbers, where anything but zero is true. The word True is no
        // number, so bold stays at its default, false.
        QTest::newRow("bold as a word") << QByteArray("FontBold") << QByteArray("True") << 0;
        QTest::newRow("italic 7") << QByteArray("FontItalic") << QByteArray("7") << 1;
        QTest::newRow("view False") << QByteArray("ViewNote") << QByteArray("False") << 0;
        QTest::newRow("view false") << QByteArray("ViewNote") << QByteArray("false") << 0;
        QTest::newRow("view 0") << QByteArray("ViewNote") << QByteArray("0") << 0;
        // ViewNote is true by default, so text that cannot be read gives 1 here, where the
        // unreadable bold above gives 0.
        QTest::newRow("view junk") << QByteArray("ViewNote") << QByteArray("maybe") << 1;
    }
    void storedNumbersAreConvertedOrDefaulted() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        AppHarness app;
        app.writeSettingsFile("[Settings]\n" + key + "=" + stored + "\n");
        app::LoadSettings(*app.core);
        const core::DisplaySettings& s = app.core->displaySettings;
        // The last branch takes every key not named above it as BackColor, so a row for a new key
        // needs its own branch here.
        const int actual = key == "FontSize"            ? s.FontSize
                           : key == "ParagraphsPerPage" ? s.ParagraphsPerPage
                           : key == "FontBold"          ? int(s.FontBold)
                           : key == "FontItalic"        ? int(s.FontItalic)
                           : key == "ViewNote"          ? int(s.ViewNote)
                                                        : s.BackColor;
        QCOMPARE(actual, expected);
    }

    // Uses a full start, because loading alone does not give this height: the first-run test sees
    // 500 after LoadSettings, while a started program has 700 even with 900 stored.
    void noteHeightIs700WhateverWasStored() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nNoteHeight=900\n");
        QVERIFY(app.startWith(testing::simpleRows(3)));
        QCOMPARE(app.core->displaySettings.NoteHeight, qint16(700));
    }

    void garbageFileStartsWithDefaults() {
        AppHarness app;
        static const char junk[] = "\x00\xff\xfe garbage\n[Settings\n=\nFontSize\n";
        // The length is passed because the first byte is a zero, which would end a C string at
        // once; the 1 taken off is the terminator the compiler adds to the literal.
        app.writeSettingsFile(QByteArray(junk, sizeof junk - 1));
        QVERIFY(app.startWith(testing::simpleRows(3)));
        QCOMPARE(app.core->displaySettings.FontSize, qint16(12));
        QCOMPARE(app.core->displaySettings.ParagraphsPerPage, qint16(4));
    }

    // The disk is filled after the start and drained after the close, so only the save at exit
    // meets the lack of space. The old file must survive it whole.
    void aFullDiskAtExitKeepsTheOldFileAndSaysSo() {
        AppHarness app;
        testing::FullDisk disk(QFileInfo(app.iniPath).path());
        const QByteArray before = "[Settings]\nCommunityname=Riverside\nBookMarkText0=Dawn\n";
        app.writeSettingsFile(before);
        QVERIFY(app.startWith(testing::simpleRows(3)));
        // Makes the values to be saved differ from the stored file, so that a save that did go
        // through would show in the comparison below.
        app.core->displaySettings.ParagraphsPerPage = 7;
        QVERIFY(disk.fill());
        QVERIFY(app.window().close());
        disk.drain();

        QCOMPARE(app.settingsFileContent(), before);
        // The old INI file must be the only file in the folder: a failed save may not leave a
        // half-written temporary beside it.
        QCOMPARE(QDir(disk.folder()).entryList(QDir::Files), QStringList{"tavi.ini"});
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        const testing::ShownMessage& shown = app.scripted.messages.shown.first();
        QCOMPARE(shown.icon, platform::MessageIcon::Exclamation);
        QVERIFY2(shown.text.startsWith(QStringLiteral("Your settings could not be saved.")),
                 qPrintable(shown.text));
        QVERIFY2(shown.text.contains(disk.expectedReason()), qPrintable(shown.text));
    }

    // FontSize=20 stands at the very top, before nine megabytes of filler, yet the default 12 is
    // expected: a file over the limit is not used even in part. The reader is told at the start,
    // and the close then neither writes nor speaks.
    void aFileTooLargeToReadIsToldAndNeverReplaced() {
        AppHarness app;
        QByteArray huge = "[Settings]\nFontSize=20\n";
        huge += QByteArray(9 * 1024 * 1024, ';');
        app.writeSettingsFile(huge);
        QVERIFY(app.startWith(testing::simpleRows(3)));
        QCOMPARE(app.core->displaySettings.FontSize, qint16(12));
        QCOMPARE(app.scripted.messages.shown.size(), 1);
        QVERIFY2(
            app.scripted.messages.shown.first().text.contains(QStringLiteral("will not be saved")),
            qPrintable(app.scripted.messages.shown.first().text));
        // Drops the message from the start, so the check after the close sees only what the close
        // itself shows.
        app.scripted.messages.clear();
        QVERIFY(app.window().close());
        QVERIFY(app.scripted.messages.shown.isEmpty());
        QVERIFY(app.settingsFileContent() == huge);
    }

    void staleTemporariesOfOurOwnAreRemovedAtStart() {
        AppHarness app;
        const QDir folder(QFileInfo(app.iniPath).path());
        QVERIFY(QDir().mkpath(folder.path()));
        const QStringList stale{QStringLiteral("tavi.ini.tmp-Ab12Cd"),
                                QStringLiteral("unsaved-notes.txt.tmp-xY98zW")};
        // The removed names end in .tmp- and six letters or digits. keep-me has seven characters,
        // one of them a hyphen, so that file is not taken for one of the program's own.
        const QStringList kept{QStringLiteral("tavi.ini.tmp-keep-me"), QStringLiteral("notes.txt")};
        for (const QString& name : stale + kept) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        app.writeSettingsFile("[Settings]\n");
        QVERIFY(app.startWith(testing::simpleRows(3)));
        for (const QString& name : stale) {
            QVERIFY2(!folder.exists(name), qPrintable(name));
        }
        for (const QString& name : kept) {
            QVERIFY2(folder.exists(name), qPrintable(name));
        }
    }
};

// The class is declared in a .cpp file, so the generated moc code has to be included after it;
// without that the test slots cannot be found or linked.
QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
