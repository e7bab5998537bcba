// Opening where the reader left off: the section that begins the page is kept at exit and
// the next start opens on it, when the book still holds it; otherwise on the first page.
#include "AppHarness.h"

#include "reader/PageComposer.h"
#include "reader/ReadingFrame.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace orlenta;
using testing::AppHarness;
using testing::FixtureRow;

namespace {

std::vector<FixtureRow> book(int sections) {
    return testing::simpleRows(sections);
}

}  // namespace

class ResumeTest : public QObject {
    Q_OBJECT
  private slots:
    // The first run leaves section 30's page; the second opens there, composing no other.
    void acrossTwoRuns_data() {
        QTest::addColumn<int>("sectionsNextTime");
        QTest::addColumn<qint64>("opensOn");
        QTest::newRow("kept") << 200 << 30LL;
        QTest::newRow("the book no longer holds it") << 20 << 1LL;
    }
    void acrossTwoRuns() {
        QFETCH(int, sectionsNextTime);
        QFETCH(qint64, opensOn);
        QByteArray settings;
        {
            AppHarness first;
            QVERIFY(first.startWith(book(200)));
            QVERIFY(first.records().findFirst(QStringLiteral("ID = 30")));
            QVERIFY(first.window().close());
            settings = first.settingsFileContent();
            QVERIFY2(settings.contains("\nLastSection=30\n"), settings.constData());
        }
        AppHarness next;
        next.writeSettingsFile(settings);
        QVERIFY(next.startWith(book(sectionsNextTime)));
        QCOMPARE(next.currentId(), opensOn);
        QVERIFY(next.pageText().startsWith(QStringLiteral("Section %1.").arg(opensOn)));
        QCOMPARE(next.window().composer().compositionCount(), 1);  // no flash of another page
        QCOMPARE(next.caption(),
                 QStringLiteral("Orlenta  pp.%1-%2").arg(opensOn + 2).arg(opensOn + 6));
        QVERIFY(next.scripted.messages.shown.isEmpty());
    }

    void storedValueReadsAsNoneWhenOdd_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no key") << QByteArray("[Settings]\nFontSize=12\n");
        QTest::newRow("text") << QByteArray("[Settings]\nLastSection=chapter five\n");
        QTest::newRow("empty") << QByteArray("[Settings]\nLastSection=\n");
        QTest::newRow("negative") << QByteArray("[Settings]\nLastSection=-30\n");
        QTest::newRow("huge") << QByteArray("[Settings]\nLastSection=99999999999999999999\n");
        QTest::newRow("past 32 bits") << QByteArray("[Settings]\nLastSection=4294967326\n");
    }
    void storedValueReadsAsNoneWhenOdd() {
        QFETCH(QByteArray, file);
        AppHarness app;
        app.writeSettingsFile(file);
        QVERIFY(app.startWith(book(200)));
        QVERIFY(!app.core->LastSection);
        QCOMPARE(app.currentId(), 1);
        QCOMPARE(app.window().composer().compositionCount(), 1);
        QVERIFY(app.scripted.messages.shown.isEmpty());
        // The exit keeps the page left, whatever was there before.
        QVERIFY(app.records().findFirst(QStringLiteral("ID = 9")));
        QVERIFY(app.window().close());
        QCOMPARE(app.settingsFileContent().count("LastSection="), 1);
        QVERIFY(app.settingsFileContent().contains("\nLastSection=9\n"));
    }

    // The note pane follows the page it opens on: it shows the resumed section's note, and
    // what the reader types there is that section's note, never the first section's.
    void theNotePaneIsTheResumedSections_data() {
        QTest::addColumn<int>("sections");
        QTest::addColumn<qint64>("resumedOn");
        QTest::newRow("among the first rows") << 200 << 30LL;
        QTest::newRow("further on") << 2000 << 1990LL;
    }
    void theNotePaneIsTheResumedSections() {
        QFETCH(int, sections);
        QFETCH(qint64, resumedOn);
        std::vector<FixtureRow> rows = book(sections);
        rows[0].note = QStringLiteral("the first section's own");
        rows[resumedOn - 1].note = QStringLiteral("kept from before");
        AppHarness app;
        app.writeSettingsFile(
            QStringLiteral("[Settings]\nLastSection=%1\n").arg(resumedOn).toUtf8());
        QVERIFY(app.startWith(rows));
        QCOMPARE(app.currentId(), resumedOn);
        QCOMPARE(app.noteText(), QStringLiteral("kept from before"));

        QPlainTextEdit* pane = app.window().famHidden->txtNoteEditor;
        QTest::mouseClick(pane->viewport(), Qt::LeftButton);
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(pane, QStringLiteral(" and now"));
        app.records().moveLast();
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, resumedOn),
                 std::optional(QStringLiteral("kept from before and now")));
        QCOMPARE(*testing::readNoteFromFile(app.bookPath, 1),
                 std::optional(QStringLiteral("the first section's own")));
    }

    // A section further on than the rows read at once: the page opens there all the same.
    void farOffSection() {
        AppHarness app;
        app.writeSettingsFile("[Settings]\nLastSection=1990\n");
        QVERIFY(app.startWith(book(2000)));
        QCOMPARE(app.currentId(), 1990);
        QCOMPARE(app.window().composer().compositionCount(), 1);
    }
};

QTEST_MAIN(ResumeTest)
#include "tst_resume.moc"
