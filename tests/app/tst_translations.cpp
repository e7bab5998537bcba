// The reader's language, taken from the locale at start-up as the program itself does: the
// menus, the messages and Qt's own texts in it, the book and the settings file as they are.
#include "AppHarness.h"

#include "app/Translations.h"
#include "notes/YourNotesModel.h"
#include "search/FindFrame.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace orlenta;
using testing::AppHarness;

namespace {

// In this process, with the locale it was started in, as main() does: asks for a find with
// nothing to find, takes three sections a page with Shift+F3 and closes the window. What the
// session showed, and the settings file it left (in base 64).
QJsonObject runSession() {
    const app::Translations translations(QLocale::system());
    AppHarness app;
    if (!testing::startActive(app, testing::simpleRows(4))) {
        return {};
    }
    QJsonObject seen;
    app::frmMain& w = app.window();
    seen["fileMenu"] = w.mnuMain[0]->title();
    seen["printItem"] = w.mnuFile[app::FileMenu::Print]->text();
    QLineEdit* find = w.famTextToLookFor->txtFind;
    find->clear();
    find->setFocus();
    QTest::keyClick(find, Qt::Key_Return);
    seen["message"] = app.scripted.messages.texts().value(0);
    QTest::keyClick(&w, Qt::Key_F3, Qt::ShiftModifier);
    seen["pageText"] = app.pageText();
    seen["oneNote"] = notes::NoteCountText(1);
    seen["threeNotes"] = notes::NoteCountText(3);
    seen["qtCancel"] = QCoreApplication::translate("QPlatformTheme", "Cancel");
    w.close();
    seen["settings"] = QString::fromLatin1(app.settingsFileContent().toBase64());
    return seen;
}

// The locale is read once, when a process starts: each session runs in a child of this
// test started with LANG alone set, whatever the machine has.
QJsonObject runUnder(const QString& lang) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--session")});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        qWarning() << "the session under" << lang << "failed:" << child.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(child.readAllStandardOutput()).object();
}

// What each language row expects, in this order; qtCancel is Qt's own text (Debian's
// qt6-translations-l10n).
const QStringList kCompared = {"fileMenu", "printItem",  "message",
                               "oneNote",  "threeNotes", "qtCancel"};

QString shown(const QJsonObject& seen, const char* what) {
    return seen[QLatin1String(what)].toString();
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
  private slots:
    void startsInTheReadersLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("expected");  // one for each of kCompared
        const QStringList spanish = {
            "&Archivo", "&Imprimir", "Escriba primero algún texto que buscar.",
            "1 nota",   "3 notas",   "Cancelar"};
        const QStringList english = {
            "&File",  "&Print",  "Please enter some text to first look for.",
            "1 note", "3 notes", "Cancel"};
        QTest::newRow("Spanish") << QStringLiteral("es_ES.UTF-8") << spanish;
        // A Spanish locale with no catalogue of its own takes the language's.
        QTest::newRow("Mexican Spanish") << QStringLiteral("es_MX.UTF-8") << spanish;
        QTest::newRow("C") << QStringLiteral("C") << english;
        QTest::newRow("English") << QStringLiteral("en_GB.UTF-8") << english;
    }
    void startsInTheReadersLanguage() {
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        const QJsonObject seen = runUnder(lang);
        for (qsizetype i = 0; i < kCompared.size(); ++i) {
            QVERIFY2(
                seen[kCompared[i]].toString() == expected[i],
                qPrintable(kCompared[i] + QStringLiteral(": ") + seen[kCompared[i]].toString()));
        }
        // The book is never translated; the shortcut still works in any language.
        QVERIFY(shown(seen, "pageText").contains(QStringLiteral("Section 1.")));
        QVERIFY(shown(seen, "pageText").contains(QStringLiteral("Section 3.")));
    }

    // Keys and stored values are the program's, not the language's: another locale's run
    // leaves the same file, byte for byte.
    void settingsFileKeepsItsFormInSpanish() {
        const QJsonObject english = runUnder(QStringLiteral("C"));
        const QJsonObject spanish = runUnder(QStringLiteral("es_ES.UTF-8"));
        QCOMPARE(shown(spanish, "fileMenu"), QStringLiteral("&Archivo"));
        const auto written = [](const QJsonObject& seen) {
            return QByteArray::fromBase64(shown(seen, "settings").toLatin1());
        };
        QVERIFY(written(english).startsWith("[Settings]\n"));
        QVERIFY(written(english).contains("\nParagraphsPerPage=3\n"));
        QVERIFY(written(english).contains("\nViewNote=True\n"));
        QCOMPARE(written(spanish), written(english));
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--session") == 0) {
        std::fputs(QJsonDocument(runSession()).toJson().constData(), stdout);
        return 0;
    }
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_translations.moc"
