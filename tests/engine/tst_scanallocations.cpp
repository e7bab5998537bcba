// A find over the whole book reads the folded copy in place: it must not allocate, least
// of all once per section (a copy per section once doubled the memory of a first find).
// Every malloc of this program is counted, Qt's own included.
#include "FixtureBook.h"
#include "engine/records/RecordSet.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstddef>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && defined(__GLIBC__)
#define ORLENTA_COUNT_MALLOC 1
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

std::atomic<long> mallocCalls{0};

void* malloc(size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
void free(void* block) {
    __libc_free(block);
}
}
#endif

using namespace orlenta::engine;
using namespace orlenta::testing;

class TestScanAllocations : public QObject {
    Q_OBJECT

  private slots:
    void aWholeBookFindAllocatesNothing_data() {
        QTest::addColumn<QString>("criterion");
        QTest::newRow("absent word") << "body LIKE '*zebra crossing*'";
        QTest::newRow("absent, general pattern") << "body LIKE '*zeb?a*[!#]*'";
        QTest::newRow("absent, accented") << "body LIKE '*héron*'";
        QTest::newRow("absent, in notes") << "note LIKE '*zebra*'";
    }
    void aWholeBookFindAllocatesNothing() {
#ifndef ORLENTA_COUNT_MALLOC
        QSKIP("allocations are counted only outside the sanitizers");
#else
        QFETCH(QString, criterion);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        std::vector<FixtureRow> rows;
        for (int i = 1; i <= 400; ++i) {
            // Every width the folded copy takes: ASCII, Latin-1, Greek.
            const QString body = i % 3 == 0   ? QStringLiteral("The Lamp of section %1.").arg(i)
                                 : i % 3 == 1 ? QStringLiteral("L'ÉTÉ de la section %1.").arg(i)
                                              : QStringLiteral("Η ΣΟΦΊΑ, section %1.").arg(i);
            rows.push_back({i, 3 + i / 2, std::nullopt, body, QStringLiteral("Note %1").arg(i)});
        }
        QVERIFY(writeFixtureBook(path, rows));
        DataControl data;
        data.setDatabaseName(path);
        QVERIFY(data.refresh().ok());
        RecordSet& records = data.recordset();
        QVERIFY(records.findFirst(criterion).ok());  // parses the criterion, folds the column
        QVERIFY(!records.lastFindMatched());

        const long before = mallocCalls.load();
        const Result<void> found = records.findNext(criterion);
        const long during = mallocCalls.load() - before;
        QVERIFY(found.ok());
        QVERIFY(!records.lastFindMatched());
        QCOMPARE(during, 0L);
#endif
    }
};

QTEST_APPLESS_MAIN(TestScanAllocations)
#include "tst_scanallocations.moc"
