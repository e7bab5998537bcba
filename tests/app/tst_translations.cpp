// The reader's language, taken from the locale at start-up as the program itself does: the
// menus, the messages and Qt's own texts in it, the book and the settings file as they are.
#include "AppHarness.h"

#include "app/Translations.h"
#include "notes/YourNotesModel.h"
#include "search/FindFrame.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;

namespace {

// The locale comes from LANG alone while this lives, whatever the machine has set.
class LanguageEnvironment {
  public:
    explicit LanguageEnvironment(const QByteArray& lang) {
        for (const char* name : kNames) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qunsetenv(name);
        }
        qputenv("LANG", lang);
    }
    ~LanguageEnvironment() {
        for (const Saved& s : saved_) {
            if (s.set) {
                qputenv(s.name, s.value);
            } else {
                qunsetenv(s.name);
            }
        }
    }

  private:
    static constexpr const char* kNames[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

// What a short session shows, and the settings file it leaves.
struct Session {
    QString fileMenu, printItem, pageText, message, oneNote, threeNotes, qtCancel;
    QByteArray settings;
};

// Starts the program under this LANG, asks for a find with nothing to find, takes three
// sections a page with Shift+F3 and closes the window.
Session runUnder(const QByteArray& lang) {
    const LanguageEnvironment environment(lang);
    const app::Translations translations(QLocale::system());
    Session seen;
    AppHarness app;
    if (!testing::startActive(app, testing::simpleRows(4))) {
        return seen;
    }
    app::frmMain& w = app.window();
    seen.fileMenu = w.mnuMain[0]->title();
    seen.printItem = w.mnuFile[app::FileMenu::Print]->text();
    QLineEdit* find = w.famTextToLookFor->txtFind;
    find->clear();
    find->setFocus();
    QTest::keyClick(find, Qt::Key_Return);
    seen.message = app.scripted.messages.texts().value(0);
    QTest::keyClick(&w, Qt::Key_F3, Qt::ShiftModifier);
    seen.pageText = app.pageText();
    seen.oneNote = notes::NoteCountText(1);
    seen.threeNotes = notes::NoteCountText(3);
    seen.qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    w.close();
    seen.settings = app.settingsFileContent();
    return seen;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
  private slots:
    void startsInTheReadersLanguage_data() {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("printItem");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("threeNotes");
        QTest::addColumn<QString>("qtCancel");
        const QString spanishMessage = QStringLiteral("Escriba primero algún texto que buscar.");
        const QString englishMessage = QStringLiteral("Please enter some text to first look for.");
        QTest::newRow("Spanish") << QByteArray("es_ES.UTF-8") << "&Archivo"
                                 << "&Imprimir" << spanishMessage << "3 notas"
                                 << "Cancelar";
        // A Spanish locale with no catalogue of its own takes the language's.
        QTest::newRow("Mexican Spanish") << QByteArray("es_MX.UTF-8") << "&Archivo"
                                         << "&Imprimir" << spanishMessage << "3 notas"
                                         << "Cancelar";
        QTest::newRow("C") << QByteArray("C") << "&File"
                           << "&Print" << englishMessage << "3 notes"
                           << "Cancel";
        QTest::newRow("English") << QByteArray("en_GB.UTF-8") << "&File"
                                 << "&Print" << englishMessage << "3 notes"
                                 << "Cancel";
    }
    void startsInTheReadersLanguage() {
        QFETCH(QByteArray, lang);
        QFETCH(QString, fileMenu);
        QFETCH(QString, qtCancel);
        const Session seen = runUnder(lang);
        QCOMPARE(seen.fileMenu, fileMenu);
        QTEST(seen.printItem, "printItem");
        QTEST(seen.message, "message");
        QTEST(seen.threeNotes, "threeNotes");
        QCOMPARE(seen.oneNote, fileMenu == QStringLiteral("&File") ? QStringLiteral("1 note")
                                                                   : QStringLiteral("1 nota"));
        QVERIFY2(seen.qtCancel == qtCancel,
                 "Qt's own texts follow the reader's language (Debian: qt6-translations-l10n)");
        // The book is never translated; the shortcut still works in any language.
        QVERIFY(seen.pageText.contains(QStringLiteral("Section 1.")));
        QVERIFY(seen.pageText.contains(QStringLiteral("Section 3.")));
        // Nothing stays installed after the session.
        QCOMPARE(QCoreApplication::translate("orlenta::app::frmMain", "&File"),
                 QStringLiteral("&File"));
    }

    // Keys and stored values are the program's, not the language's: another locale's run
    // leaves the same file, byte for byte.
    void settingsFileKeepsItsFormInSpanish() {
        const Session english = runUnder("C");
        const Session spanish = runUnder("es_ES.UTF-8");
        QCOMPARE(spanish.fileMenu, QStringLiteral("&Archivo"));
        QVERIFY(english.settings.contains("\nParagraphsPerPage=3\n"));
        QVERIFY(english.settings.contains("\nViewNote=True\n"));
        QCOMPARE(spanish.settings, english.settings);
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
