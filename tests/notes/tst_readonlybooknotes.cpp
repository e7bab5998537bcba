// Notes on a book that never takes them (an old-format book kept as it is, a tblMain that
// is a view): each note stays with its own section, in the pane, in the export of all notes
// and in unsaved-notes.txt at close.
#include "AppHarness.h"
#include "FileContent.h"
#include "JetFile.h"

#include "reader/ReadingFrame.h"
#include "reader/frmGoto.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <sqlite3.h>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

// The books that refuse notes: two old Jet formats opened as they are, and a book whose tblMain is
// a view. The type stands at global scope because Q_DECLARE_METATYPE, which lets it travel through
// a test data column, has to be used there.
enum class BookKind { Jet4, Jet3, View };
Q_DECLARE_METATYPE(BookKind)

namespace {

struct Row {
    qint64 id;
    qint64 page;
    QString note;  // empty: NULL
};

// IDs apart from the row numbers, and the old file's rows out of ID order, so that an
// identity mixed up with the ID or the place in the file shows.
const std::vector<Row> kRows = {
    {14, 6, {}}, {12, 4, {}}, {11, 3, {}}, {13, 5, QStringLiteral("The book's own")}, {15, 7, {}}};

testing::JetTable jetBook(testing::JetVersion version) {
    testing::JetTable table = testing::jetBookTable();
    table.version = version;
    for (const Row& row : kRows) {
        table.rows.push_back({row.id, row.page, QString(), QStringLiteral("Body %1.").arg(row.id),
                              row.note.isEmpty() ? testing::JetValue() : row.note});
    }
    return table;
}

bool execSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    const bool done = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // SQLite can hand back a handle even when opening fails, so the close runs on both paths;
    // closing a null handle does nothing.
    sqlite3_close(db);
    return done;
}

// Returns true only with the book open read-only, the main window active and the message list
// cleared, so that later message counts start from zero. The order matters: the settings and the
// book are in place, and the answer to the question about the old format is queued, before the
// start that needs them.
bool startOn(AppHarness& app, BookKind kind) {
    app.writeSettingsFile("[Settings]\nParagraphsPerPage=1\n");
    if (kind == BookKind::View) {
        std::vector<FixtureRow> rows;
        for (const Row& row : kRows) {
            rows.push_back({row.id, row.page, std::nullopt, QStringLiteral("Body %1.").arg(row.id),
                            row.note.isEmpty() ? std::optional<QString>() : row.note});
        }
        const QString path = app.placeBook(rows);
        // The table is renamed and a view takes its name. Reading works as before, but SQLite
        // refuses to write to a view that has no INSTEAD OF trigger.
        if (!execSql(path,
                     "ALTER TABLE tblMain RENAME TO tblBody;"
                     "CREATE VIEW tblMain AS SELECT * FROM tblBody;")) {
            return false;
        }
    } else {
        const auto version =
            kind == BookKind::Jet3 ? testing::JetVersion::Jet3 : testing::JetVersion::Jet4;
        if (app.placeBookBytes(testing::buildJetFile(jetBook(version))).isEmpty()) {
            return false;
        }
        app.scripted.messages.answer(platform::MessageAnswer::No);  // keep it as it is
    }
    if (!app.start() || !app.window().data().file()->isReadOnly()) {
        return false;
    }
    app.scripted.messages.clear();
    return testing::activate(&app.window());
}

// F5, the page typed, Enter: as the reader moves.
bool goToPage(AppHarness& app, qint64 page) {
    if (!testing::activate(&app.window())) {
        return false;
    }
    QTest::keyClick(&app.window(), Qt::Key_F5);
    QPointer<reader::frmGoto> dialog = testing::openWindow<reader::frmGoto>();
    if (!dialog || !QTest::qWaitForWindowActive(dialog)) {
        return false;
    }
    dialog->cmbPage->lineEdit()->clear();
    QTest::keyClicks(dialog->cmbPage->lineEdit(), QString::number(page));
    QTest::keyClick(dialog->cmbPage->lineEdit(), Qt::Key_Return);
    // The dialog must be gone and the current record on the wanted page; a page number that was
    // not taken gives false instead of letting the caller type into another section's note.
    return QTest::qWaitFor([&] { return dialog.isNull(); }) &&
           app.window().data().recordset().current()->page == page;
}

void typeInPane(AppHarness& app, const QString& text) {
    QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
    pane->setFocus();
    // Selecting first makes the typed text replace what the pane holds, including a blank left
    // from an emptied note.
    pane->selectAll();
    QTest::keyClicks(pane, text);
}

QString contentOf(const QString& path) {
    return QString::fromUtf8(testing::readFile(path));
}

}  // namespace

class ReadOnlyBookNotesTest : public QObject {
    Q_OBJECT
  private slots:
    void eachNoteStaysWithItsSection_data() {
        QTest::addColumn<BookKind>("kind");
        QTest::newRow("old format (Jet 4) kept as it is") << BookKind::Jet4;
        QTest::newRow("old format (Jet 3) kept as it is") << BookKind::Jet3;
        QTest::newRow("tblMain a view") << BookKind::View;
    }
    void eachNoteStaysWithItsSection() {
        QFETCH(BookKind, kind);
        AppHarness app;
        QVERIFY(startOn(app, kind));

        // Pages 4, 6 and 7 hold sections 12, 14 and 15.
        const std::vector<std::pair<qint64, QString>> typed = {{4, QStringLiteral("NOTE-A")},
                                                               {6, QStringLiteral("NOTE-B")},
                                                               {7, QStringLiteral("NOTE-C")}};
        const std::vector<qint64> ids = {12, 14, 15};
        // One round for each note: go to its page, find the pane empty, type, and leave for page
        // 3. Leaving is when the refused note is reported, so round 0 types NOTE-A on page 4 and
        // ends with 1 message, naming section 12. A message with the wrong ID, or the note turning
        // up under section 11, fails here.
        for (size_t i = 0; i < typed.size(); ++i) {
            QVERIFY(goToPage(app, typed[i].first));
            QCOMPARE(app.noteText().trimmed(), QString());
            typeInPane(app, typed[i].second);
            QVERIFY(goToPage(app, 3));
            QCOMPARE(app.scripted.messages.shown.size(), int(i) + 1);
            QVERIFY2(app.scripted.messages.shown.last().text.startsWith(
                         QStringLiteral("Your note on section %1 could").arg(ids[i])),
                     qPrintable(app.scripted.messages.shown.last().text));
            // Section 11 has none (the pane may hold the blank an emptied note becomes).
            QCOMPARE(app.noteText().trimmed(), QString());
        }
        QVERIFY(goToPage(app, 5));
        QCOMPARE(app.noteText(), QStringLiteral("The book's own"));
        // The book has taken none of these notes, yet each has to be shown again on its own page.
        for (const auto& [page, note] : typed) {
            QVERIFY(goToPage(app, page));
            QCOMPARE(app.noteText(), note);
        }

        const QString exported = QDir(app.home).filePath(QStringLiteral("notes.txt"));
        app.scripted.dialogs.saveAnswers.push_back(exported);
        app.window().mnuFile[app::FileMenu::ExportAllNotes]->trigger();
        // The export mixes the kept notes with the book's own in page order, though the Jet rows
        // are stored as 14, 12, 11, 13, 15; page 3 has no note and so no entry.
        QCOMPARE(contentOf(exported),
                 QStringLiteral("p.4\r\nNOTE-A\r\n\r\np.5\r\nThe book's own\r\n\r\np.6\r\nNOTE-B"
                                "\r\n\r\np.7\r\nNOTE-C\r\n\r\n"));

        QVERIFY(app.window().close());
        const QString recovery = contentOf(
            QDir(QFileInfo(app.iniPath).path()).filePath(QStringLiteral("unsaved-notes.txt")));
        // The blank line before the first entry splits the introduction from the notes, and a
        // position above 0 requires that there is some introduction. Section 13 is absent from
        // what follows, because its note is already in the book.
        const qsizetype notesStart = recovery.indexOf(QStringLiteral("\r\n\r\nSection ID"));
        QVERIFY2(notesStart > 0, qPrintable(recovery));
        QCOMPARE(recovery.mid(notesStart),
                 QStringLiteral("\r\n\r\nSection ID 12, page 4:\r\nNOTE-A\r\n"
                                "\r\nSection ID 14, page 6:\r\nNOTE-B\r\n"
                                "\r\nSection ID 15, page 7:\r\nNOTE-C\r\n"));
    }
};

QTEST_MAIN(ReadOnlyBookNotesTest)
#include "tst_readonlybooknotes.moc"
