// On a book large enough for its scan to be felt, a query's selection is looked for on a
// worker: the dialog shows the hourglass and a Cancel and takes keys meanwhile, then the
// selection is shown as it would have been at once. Cancel leaves the book as it was.
#include "AppHarness.h"

#include "core/AppCore.h"
#include "core/WaitNotice.h"
#include "engine/book/BookFile.h"
#include "search/FindFrame.h"
#include "search/QueryFrame.h"
#include "search/SelectionWorker.h"
#include "search/frmQuery.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace orlenta;
using namespace orlenta::testing;

namespace {

constexpr int kSections = search::kSectionsWorthAWorker + 10;
constexpr qint64 kLampId = kSections - 5;

}  // namespace

class LargeQueryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        rows_ = simpleRows(kSections);
        rows_[kLampId - 1].body = QStringLiteral("The lamp at the far end.");
        rows_[2].body = QStringLiteral("A lamp near the start.");
    }
    void init() {
        app_ = std::make_unique<AppHarness>();
        QVERIFY(app_->startWith(rows_));
        QVERIFY(activate(&app_->window()));
        // The whole book in, so that nothing waits for the rest of it.
        const engine::BookTable& table = app_->window().data().file()->table();
        QTRY_VERIFY(table.isLoaded());
        table.complete();
    }
    void cleanup() { app_.reset(); }

    void aQueryOnALargeBookIsLookedForOnAWorker_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("landsOn");
        QTest::newRow("one term") << QStringList{"far end"} << false << 1 << kLampId;
        QTest::newRow("two terms, OR")
            << QStringList{"far end", "near the start"} << false << 2 << qint64(3);
        QTest::newRow("wildcards") << QStringList{"l?mp*st"} << false << 1 << qint64(3);
        QTest::newRow("Cancel") << QStringList{"far end"} << true << 0 << qint64(1);
    }
    void aQueryOnALargeBookIsLookedForOnAWorker() {
        QFETCH(QStringList, terms);
        QFETCH(bool, cancel);
        QFETCH(int, count);
        QFETCH(qint64, landsOn);
        app::frmMain& w = app_->window();
        QTest::mouseClick(w.famQuery->cmdQuery[search::QueryButton::Query], Qt::LeftButton);
        QPointer<search::frmQuery> dialog = openWindow<search::frmQuery>();
        QVERIFY(dialog);
        for (int k = 0; k < terms.size(); ++k) {
            dialog->txtQuery[static_cast<size_t>(k)]->setText(terms[k]);
        }
        if (terms.size() > 1) {
            dialog->cboAndOr[0]->setCurrentText(QStringLiteral("OR"));
        }
        QTest::mouseClick(dialog->cmdQuery[search::QueryDialogButton::Ok], Qt::LeftButton);
        QPointer<core::WaitNotice> notice = dialog->findChild<core::WaitNotice*>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(app_->scripted.pointer.depth, 1);
        QCOMPARE(w.data().recordSource(), engine::kWholeTable);

        // The term boxes take keys meanwhile.
        QTest::keyClicks(dialog->txtQuery[6], QStringLiteral("k"));
        QCOMPARE(dialog->txtQuery[6]->text(), QStringLiteral("k"));

        if (cancel) {
            QTest::mouseClick(notice->cmdCancel, Qt::LeftButton);
            QCOMPARE(app_->scripted.pointer.depth, 0);
            QTest::qWait(100);  // what the worker finds meanwhile is let go
            QVERIFY(!notice);
            QVERIFY(dialog && dialog->isVisible());
            QVERIFY(!app_->core->InQuery);
            QCOMPARE(w.data().recordSource(), engine::kWholeTable);
            QCOMPARE(app_->currentId(), landsOn);
            return;
        }
        QTRY_VERIFY(!dialog);
        QVERIFY(app_->core->InQuery);
        QCOMPARE(app_->records().recordCount(), count);
        QCOMPARE(app_->currentId(), landsOn);
        QCOMPARE(app_->scripted.pointer.depth, 0);
        QCOMPARE(w.famTextToLookFor->txtFind->text(), terms[0]);
    }

  private:
    std::vector<FixtureRow> rows_;
    std::unique_ptr<AppHarness> app_;
};

QTEST_MAIN(LargeQueryTest)
#include "tst_largequery.moc"
