// The settings file's entries: keys without regard to case, one entry per key, defaults,
// values written readably and read back, hand-edited lines, other sections kept, batches,
// where the file lives, and the numbers and booleans read from it.
#include "SettingsFileFixture.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace orlenta::platform;
using namespace orlenta::testing::settings;

// Most tests compare the file's exact bytes, so the order of entries, blank lines and line endings
// are part of what is checked. Where a value must come from disk, a second store is opened after
// the first has gone out of scope.
class TestSettingsStore : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // A failed check in init keeps the test function from running, so nothing is written
        // without a valid folder.
        QVERIFY(dir_.isValid());
        path_ = freshSettingsPath(dir_);
    }

    void keysMatchWithoutRegardToCase() {
        // The file's spelling, Communityname, differs from the one asked for below, and its value
        // ends in a blank.
        writeFile(path_, "[Settings]\nForeColor=255\nCommunityname=The Assembly of \n");
        IniSettingsStore store(path_);
        QCOMPARE(store.value(QStringLiteral("Forecolor"), QStringLiteral("0")),
                 QStringLiteral("255"));
        QCOMPARE(store.value(QStringLiteral("FORECOLOR"), QStringLiteral("0")),
                 QStringLiteral("255"));
        // The trailing blank is part of the value.
        QCOMPARE(store.value(QStringLiteral("CommunityName"), QString()),
                 QStringLiteral("The Assembly of "));
    }

    void oneEntryPerKeyWhateverItsSpelling() {
        writeFile(path_, "[Settings]\nForecolor=9\nBackColor=1\n");
        {
            IniSettingsStore store(path_);
            // A match in another spelling is replaced in place and takes the spelling of the
            // latest write: Forecolor=9 becomes ForeColor=2 and stays the first entry.
            store.setValue(QStringLiteral("ForeColor"), QStringLiteral("2"));
            // Two writes in different spellings still make one entry, and the last one gives both
            // name and value: BackColor=4.
            store.setValue(QStringLiteral("backcolor"), QStringLiteral("3"));
            store.setValue(QStringLiteral("BackColor"), QStringLiteral("4"));
        }
        QCOMPARE(readFile(path_), QByteArray("[Settings]\nForeColor=2\nBackColor=4\n"));
        IniSettingsStore reread(path_);
        QCOMPARE(reread.value(QStringLiteral("Forecolor"), QString()), QStringLiteral("2"));
    }

    void duplicateEntriesInTheFileCollapseToTheFirst() {
        writeFile(path_, "[Settings]\nFontSize=10\nFONTSIZE=20\n");
        IniSettingsStore store(path_);
        QCOMPARE(store.value(QStringLiteral("FontSize"), QString()), QStringLiteral("10"));
        // Writing another key rewrites the section, and that is when the second entry,
        // FONTSIZE=20, leaves the file. The new key goes behind the one that was kept.
        store.setValue(QStringLiteral("FontName"), QStringLiteral("Arial"));
        QCOMPARE(readFile(path_), QByteArray("[Settings]\nFontSize=10\nFontName=Arial\n"));
    }

    void absentKeysGiveTheDefault() {
        IniSettingsStore missing(path_);
        QCOMPARE(missing.value(QStringLiteral("FontName"), QStringLiteral("Times New Roman")),
                 QStringLiteral("Times New Roman"));
        QVERIFY(!QFile::exists(path_));  // reading never creates the file

        // FontName stands only under [Other], so the store must not find it.
        writeFile(path_, "[Other]\nFontName=Arial\n[Settings]\nFontSize=10\n");
        IniSettingsStore other(path_);
        QCOMPARE(other.value(QStringLiteral("FontName"), QStringLiteral("Times New Roman")),
                 QStringLiteral("Times New Roman"));
        QCOMPARE(other.value(QStringLiteral("BookMarkID3"), QString()), QString());
    }

    // Each row pairs a value with the exact line it must become in the file; the test then reads
    // the line back to the same value.
    void valuesAreWrittenReadably_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("blanks inside")
            << QStringLiteral("Times New Roman") << QByteArray("Key=Times New Roman");
        QTest::newRow("trailing blank")
            << QStringLiteral("Sarenics of ") << QByteArray("Key=Sarenics of ");
        // Blanks right after the equals sign belong to the value and are not trimmed.
        QTest::newRow("leading blank") << QStringLiteral(" x") << QByteArray("Key= x");
        // An empty value still gets an entry, so it reads back as empty and not as the default.
        QTest::newRow("empty") << QString() << QByteArray("Key=");
        QTest::newRow("equals and quotes")
            << QStringLiteral("a=\"b\"") << QByteArray("Key=a=\"b\"");
        // Section marks and semicolons have a meaning only at the start of a line; behind "Key="
        // they are plain text.
        QTest::newRow("looks like a section")
            << QStringLiteral("[Other]") << QByteArray("Key=[Other]");
        QTest::newRow("semicolon") << QStringLiteral(";x") << QByteArray("Key=;x");
        QTest::newRow("accents") << QStringLiteral("Bahá’í é")
                                 << QStringLiteral("Key=Bahá’í é").toUtf8();
        // Line breaks are written as a backslash and a letter, which keeps the entry on a single
        // line.
        QTest::newRow("CR LF") << QStringLiteral("one\r\ntwo") << QByteArray("Key=one\\r\\ntwo");
        QTest::newRow("lone LF") << QStringLiteral("a\nb") << QByteArray("Key=a\\nb");
        // Backslashes are doubled; otherwise the \n in C:\new would read back as a line break.
        QTest::newRow("backslash") << QStringLiteral("C:\\new") << QByteArray("Key=C:\\\\new");
    }
    void valuesAreWrittenReadably() {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        {
            IniSettingsStore store(path_);
            store.setValue(QStringLiteral("Key"), value);
        }
        QCOMPARE(readFile(path_), "[Settings]\n" + line + "\n");
        IniSettingsStore reread(path_);
        // The default differs from the value in each row, so a lost entry cannot pass for a good
        // one. The key is asked for in another case than it was written.
        QCOMPARE(reread.value(QStringLiteral("key"), QStringLiteral("default")), value);
    }

    void handEditedLinesReadSensibly() {
        // The file starts with a UTF-8 byte order mark, names the section in lower case and ends
        // its lines in CR LF. Blanks around a key are dropped. The single backslashes in the path
        // come before t and x, which are not escapes here, so they stay as typed.
        writeFile(path_,
                  "\xEF\xBB\xBF[settings]\r\n  FontName  =Arial\r\nPath=C:\\tavi\\x\r\n"
                  "FontSize = 14\r\n");
        IniSettingsStore store(path_);
        QCOMPARE(store.value(QStringLiteral("FontName"), QString()), QStringLiteral("Arial"));
        QCOMPARE(store.value(QStringLiteral("Path"), QString()), QStringLiteral("C:\\tavi\\x"));
        // The blank after the equals sign is part of the value, and parseInt16 accepts blanks
        // around a number.
        QCOMPARE(parseInt16(store.value(QStringLiteral("FontSize"), QString())), qint16(14));
    }

    void otherSectionsAndLinesAreKept() {
        // FontSize also stands under [Other], and the last section has CR LF endings while the
        // rest has LF; a write to [Settings] may disturb neither.
        const QByteArray before =
            "; written by hand\n[Other]\nFontSize=99\nx = 1\n\n[Settings]\nFontSize=12\n\n"
            "[Later]\r\nKey=val\r\n";
        writeFile(path_, before);
        IniSettingsStore store(path_);
        QCOMPARE(store.value(QStringLiteral("FontSize"), QString()), QStringLiteral("12"));
        store.setValue(QStringLiteral("FontSize"), QStringLiteral("14"));
        store.setValue(QStringLiteral("ViewNote"), QStringLiteral("True"));
        // FontSize changes where it stands, and the new ViewNote goes directly behind it, before
        // the blank line that sets off [Later].
        QCOMPARE(readFile(path_),
                 QByteArray("; written by hand\n[Other]\nFontSize=99\nx = 1\n\n[Settings]\n"
                            "FontSize=14\nViewNote=True\n\n[Later]\r\nKey=val\r\n"));
    }

    void aMissingSectionIsAddedAtTheEnd() {
        // The last line has no line break, so one must be added before the new section or its
        // header would run on from A=1. A blank line then parts the two sections.
        writeFile(path_, "[Other]\nA=1");
        IniSettingsStore store(path_);
        store.setValue(QStringLiteral("FontSize"), QStringLiteral("14"));
        QCOMPARE(readFile(path_), QByteArray("[Other]\nA=1\n\n[Settings]\nFontSize=14\n"));
    }

    void theFolderIsCreatedWhenMissing() {
        const QString deep = dir_.filePath(QStringLiteral("a/b/tavi/tavi.ini"));
        IniSettingsStore store(deep);
        // The first write creates the folders on the way to the file.
        store.setValue(QStringLiteral("FontSize"), QStringLiteral("14"));
        QCOMPARE(readFile(deep), QByteArray("[Settings]\nFontSize=14\n"));
    }

    void aBatchDefersWritesToItsEnd() {
        IniSettingsStore store(path_);
        store.beginBatch();
        // Batches nest: the first endBatch below closes only the inner one, reports success and
        // writes nothing, and the second writes both entries at once.
        store.beginBatch();
        store.setValue(QStringLiteral("FontSize"), QStringLiteral("14"));
        store.setValue(QStringLiteral("FontName"), QStringLiteral("Arial"));
        QVERIFY(store.endBatch());
        QVERIFY(!QFile::exists(path_));
        QVERIFY(store.endBatch());
        QCOMPARE(readFile(path_), QByteArray("[Settings]\nFontSize=14\nFontName=Arial\n"));
        QCOMPARE(store.value(QStringLiteral("fontname"), QString()), QStringLiteral("Arial"));
    }

    void theFileLivesUnderTheXdgConfigFolder_data() {
        // An optional, because a variable that is unset and one that is set but empty are
        // different cases to feed in, even if both must lead to the home folder.
        QTest::addColumn<std::optional<QByteArray>>("xdg");
        QTest::addColumn<QString>("expected");  // "~" is the home folder
        QTest::newRow("set") << std::optional<QByteArray>("/srv/conf")
                             << QStringLiteral("/srv/conf/tavi/tavi.ini");
        // The slash at the end must not be doubled in the path.
        QTest::newRow("trailing slash")
            << std::optional<QByteArray>("/srv/conf/") << QStringLiteral("/srv/conf/tavi/tavi.ini");
        QTest::newRow("empty") << std::optional<QByteArray>("")
                               << QStringLiteral("~/.config/tavi/tavi.ini");
        QTest::newRow("unset") << std::optional<QByteArray>()
                               << QStringLiteral("~/.config/tavi/tavi.ini");
        // The XDG rules allow only absolute paths here, so a relative one counts as unset.
        QTest::newRow("relative") << std::optional<QByteArray>("conf")
                                  << QStringLiteral("~/.config/tavi/tavi.ini");
    }
    void theFileLivesUnderTheXdgConfigFolder() {
        QFETCH(std::optional<QByteArray>, xdg);
        QFETCH(QString, expected);
        // The environment belongs to the whole process, so both variables are saved here and put
        // back before the comparison, which may leave the function.
        const QByteArray savedHome = qgetenv("HOME");
        const std::optional<QByteArray> savedXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                                                       ? std::optional(qgetenv("XDG_CONFIG_HOME"))
                                                       : std::nullopt;
        const QString home = dir_.filePath(QStringLiteral("home"));
        qputenv("HOME", home.toLocal8Bit());
        if (xdg) {
            qputenv("XDG_CONFIG_HOME", *xdg);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
        // Has to be called while the changed variables are in place, since the path is worked out
        // from them.
        const QString path = IniSettingsStore::defaultPath();
        qputenv("HOME", savedHome);
        if (savedXdg) {
            qputenv("XDG_CONFIG_HOME", *savedXdg);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
        // Rows with an absolute XDG folder contain no tilde and pass through unchanged.
        QCOMPARE(path, expected.replace(QLatin1Char('~'), home));
    }

    // The same text goes through three parsers that differ in range alone: a number too large for
    // one type gives nothing there while the wider types still return it.
    void wholeNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("whole");
        QTest::addColumn<std::optional<qint16>>("int16");
        QTest::addColumn<std::optional<qint32>>("int32");
        using W = std::optional<qint64>;
        using S = std::optional<qint16>;
        using L = std::optional<qint32>;
        const auto none = std::nullopt;
        QTest::newRow("plain") << "12" << W(12) << S(12) << L(12);
        QTest::newRow("negative") << "-1" << W(-1) << S(-1) << L(-1);
        QTest::newRow("plus and blanks") << "  +7 " << W(7) << S(7) << L(7);
        // Exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and negative
        // numbers mirror this.
        QTest::newRow("2.5 to even") << "2.5" << W(2) << S(2) << L(2);
        QTest::newRow("3.5 to even") << "3.5" << W(4) << S(4) << L(4);
        QTest::newRow("-2.5 to even") << "-2.5" << W(-2) << S(-2) << L(-2);
        QTest::newRow("-3.5 to even") << "-3.5" << W(-4) << S(-4) << L(-4);
        // Anything past the half is no tie and goes to the nearer number, so digits far behind the
        // point still matter.
        QTest::newRow("just above half") << "2.5000001" << W(3) << S(3) << L(3);
        QTest::newRow("below half") << "10.49" << W(10) << S(10) << L(10);
        // A tie between 0 and 1, and 0 is the even one.
        QTest::newRow("0.5") << "0.5" << W(0) << S(0) << L(0);
        QTest::newRow("no whole part") << ".7" << W(1) << S(1) << L(1);
        QTest::newRow("int16 max") << "32767" << W(32767) << S(32767) << L(32767);
        QTest::newRow("int16 min") << "-32768" << W(-32768) << S(-32768) << L(-32768);
        QTest::newRow("above int16") << "32768" << W(32768) << S(none) << L(32768);
        // The range is checked after rounding: 32767.5 lies between 32767 and 32768, goes to the
        // even 32768, and that no longer fits 16 bits.
        QTest::newRow("rounds above int16") << "32767.5" << W(32768) << S(none) << L(32768);
        QTest::newRow("white") << "16777215" << W(16777215) << S(none) << L(16777215);
        QTest::newRow("int32 max") << "2147483647" << W(2147483647) << S(none) << L(2147483647);
        QTest::newRow("above int32") << "2147483648" << W(2147483648LL) << S(none) << L(none);
        // The smallest value has no positive counterpart in 64 bits, so its digits cannot be read
        // as a positive qint64 and negated afterwards. The next row shows the same digits without
        // the sign being refused.
        QTest::newRow("int64 min") << "-9223372036854775808"
                                   << W(std::numeric_limits<qint64>::min()) << S(none) << L(none);
        QTest::newRow("above int64") << "9223372036854775808" << W(none) << S(none) << L(none);
        QTest::newRow("far above")
            << "123456789012345678901234567890" << W(none) << S(none) << L(none);
        // Text without a number gives no value instead of 0, so a caller can tell it from a stored
        // zero.
        QTest::newRow("empty") << "" << W(none) << S(none) << L(none);
        QTest::newRow("blank") << "   " << W(none) << S(none) << L(none);
        QTest::newRow("sign only") << "-" << W(none) << S(none) << L(none);
        QTest::newRow("point only") << "." << W(none) << S(none) << L(none);
        QTest::newRow("word") << "Arial" << W(none) << S(none) << L(none);
        // The whole text has to be a number; a good start such as 12 is not enough.
        QTest::newRow("trailing letters") << "12pt" << W(none) << S(none) << L(none);
        QTest::newRow("inner blank") << "1 2" << W(none) << S(none) << L(none);
        QTest::newRow("two points") << "1.2.3" << W(none) << S(none) << L(none);
        // Only digits, a sign and one point are understood, so this is not read as 1000.
        QTest::newRow("exponent") << "1e3" << W(none) << S(none) << L(none);
    }
    void wholeNumbers() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, whole);
        QFETCH(std::optional<qint16>, int16);
        QFETCH(std::optional<qint32>, int32);
        QCOMPARE(parseWholeNumber(text), whole);
        QCOMPARE(parseInt16(text), int16);
        QCOMPARE(parseInt32(text), int32);
    }

    // An empty optional means the text is no boolean, which a caller can tell apart from a stored
    // false.
    void booleans_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<bool>>("expected");
        QTest::newRow("True") << "True" << std::optional(true);
        QTest::newRow("false any case") << "fALSE" << std::optional(false);
        // Both -1 and 1 stand for true, but not every nonzero number does: 2 is refused below.
        QTest::newRow("-1") << "-1" << std::optional(true);
        QTest::newRow("1") << "1" << std::optional(true);
        // Blanks around the text are ignored.
        QTest::newRow("0") << " 0 " << std::optional(false);
        QTest::newRow("yes") << "Yes" << std::optional<bool>();
        QTest::newRow("2") << "2" << std::optional<bool>();
        QTest::newRow("empty") << "" << std::optional<bool>();
    }
    void booleans() {
        QFETCH(QString, text);
        QFETCH(std::optional<bool>, expected);
        QCOMPARE(parseBoolean(text), expected);
    }

  private:
    // One folder serves all the tests and is deleted with its contents when the test object goes;
    // init sets path_ again for each test.
    QTemporaryDir dir_;
    QString path_;
};

// No test here opens a window, so the program runs without a display.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
