#include "platform/CommonDialogs.h"

#include <QtTest>

using orlenta::platform::toQtFileFilter;

// The dialogs themselves are the desktop's; what is ours is the filter they are handed.
class TestCommonDialogs : public QObject {
    Q_OBJECT

  private slots:
    void filtersTakeQtsForm_data() {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("qt");
        QTest::newRow("pattern already shown") << "Text File (*.txt)|*.txt"
                                               << "Text File (*.txt)";
        QTest::newRow("pattern added") << "Text|*.txt"
                                       << "Text (*.txt)";
        QTest::newRow("two pairs") << "Text File (*.txt)|*.txt|All Files|*.*"
                                   << "Text File (*.txt);;All Files (*.*)";
        QTest::newRow("several patterns") << "Documents|*.txt;*.doc"
                                          << "Documents (*.txt *.doc)";
        QTest::newRow("other parenthesis") << "Text (plain)|*.txt"
                                           << "Text (plain) (*.txt)";
        QTest::newRow("no description") << "|*.txt"
                                        << "(*.txt)";
        QTest::newRow("description without pattern") << "Text|*.txt|Lonely"
                                                     << "Text (*.txt)";
        QTest::newRow("empty") << ""
                               << "";
    }
    void filtersTakeQtsForm() {
        QFETCH(QString, pairs);
        QFETCH(QString, qt);
        QCOMPARE(toQtFileFilter(pairs), qt);
    }
};

QTEST_GUILESS_MAIN(TestCommonDialogs)
#include "tst_commondialogs.moc"
