#include "engine/text/ByteSample.h"
#include "engine/text/SubstringSearch.h"
#include "engine/text/VectorScan.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <QtTest>
#include <algorithm>

using namespace orlenta::engine;

class TestSubstringSearch : public QObject {
    Q_OBJECT

  private slots:
    // The expected offset is not listed, as indexOf supplies it.
    void findsLikeAPlainSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("from");
        QTest::newRow("at start") << "abcdefghijklmnopqrstuvwxyz"
                                  << "abc" << 0;
        QTest::newRow("at end") << "abcdefghijklmnopqrstuvwxyz0123456789"
                                << "789" << 0;
        QTest::newRow("after from") << "the cat and the hat"
                                    << "the" << 1;
        // "cat" starts at 4, so a search from 5 must give -1 and not read past the end.
        QTest::newRow("from past last start") << "the cat"
                                              << "cat" << 5;
        // The first two units match almost everywhere and the third never does, so every candidate
        // has to be rejected.
        QTest::newRow("absent") << QString(100, u'e') << "eex" << 0;
        QTest::newRow("longer than text") << "short"
                                          << "shorter" << 0;
        QTest::newRow("single unit") << QString(40, u' ') + "q"
                                     << "q" << 0;
        QTest::newRow("empty needle") << "abc"
                                      << "" << 2;
        // 0x0165 and 0x6500 share a byte with 'e' (0x65); only whole units may match.
        QTest::newRow("units sharing a byte") << QString(20, QChar(0x0165)) + QChar(0x6500) + "e"
                                              << "e" << 0;
        // The text is 51 times 'a' and then 'b', so the match is at 49, after a long run of
        // candidates that fail on their last unit.
        QTest::newRow("overlapping candidates") << QString(50, u'a') + "ab"
                                                << "aab" << 0;
    }
    void findsLikeAPlainSearch() {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, from);
        const SubstringSearcher searcher(needle.toStdU16String());
        QCOMPARE(searcher.find(text, from), text.indexOf(needle, from));
        verifyNarrowAgrees(searcher, text, from);
    }

    // Every length and offset around the 8-, 16-, 32- and 64-unit blocks, on a small alphabet so
    // that near misses abound.
    void agreesWithPlainSearchOnRandomTexts() { agreeOnRandomTexts(); }

    // The same with the vector scans turned off, as on a processor without them: the plain
    // loop alone must find what they find.
    void thePlainLoopAgreesOnRandomTexts() {
        allowVectorScans(false);
        const auto restore = qScopeGuard([] { allowVectorScans(true); });
        agreeOnRandomTexts();
    }

    // The places of a sample where bytes stand together at given distances, as a plain
    // count finds them: at the start, at the very end, a rarest byte that is not the first.
    void sampleCountsBytesTogether_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << QByteArray("the cat") << QByteArray("tez") << 0;
        QTest::newRow("three apart") << QByteArray("txeyyt the") << QByteArray("tet") << 1;
        QTest::newRow("last byte at the end") << QByteArray("xa?b??c") << QByteArray("abc") << 1;
        QTest::newRow("first place") << QByteArray("a?b??c a") << QByteArray("abc") << 1;
        QTest::newRow("rarest not first, near the start")
            << QByteArray("zq?x??qz?x") << QByteArray("qxz") << 0;
        QTest::newRow("repeated") << QByteArray("aaaaaaaa") << QByteArray("aaa") << 3;
    }
    void sampleCountsBytesTogether() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        const qsizetype offsets[] = {0, 2, 5};
        const auto* data = reinterpret_cast<const unsigned char*>(text.constData());
        const ByteSample sample(data, text.size());
        const auto* wanted = reinterpret_cast<const unsigned char*>(bytes.constData());
        int plain = 0;
        for (qsizetype p = 0; p + offsets[2] < text.size(); ++p) {
            plain += data[p] == wanted[0] && data[p + 2] == wanted[1] && data[p + 5] == wanted[2];
        }
        QCOMPARE(plain, count);
        QCOMPARE(sample.together(wanted, offsets, 3), count);
    }

  private:
    static void agreeOnRandomTexts() {
        QRandomGenerator random(20240611);
        for (int round = 0; round < 3000; ++round) {
            const int length = random.bounded(0, 160);
            QString text;
            for (int i = 0; i < length; ++i) {
                text.append(QChar(u"ab e"[random.bounded(4)]));
            }
            QString needle;
            const int needleLength = random.bounded(1, 6);
            for (int i = 0; i < needleLength; ++i) {
                needle.append(QChar(u"ab e"[random.bounded(4)]));
            }
            const SubstringSearcher searcher(needle.toStdU16String());
            const int from = random.bounded(0, length + 1);
            QCOMPARE(searcher.find(text, from), text.indexOf(needle, from));
            verifyNarrowAgrees(searcher, text, from);
        }
    }

    // A text within Latin-1 is also scanned as bytes, and must give the same offset.
    static void verifyNarrowAgrees(const SubstringSearcher& searcher, const QString& text,
                                   int from) {
        // One unit above 0xFF rules out the byte scan, because toLatin1() could not keep it.
        const bool latin1 =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
        if (!latin1) {
            return;
        }
        // Must stay in scope during the search, since data points into it. Latin-1 takes one byte
        // per unit, so offsets in both forms are comparable.
        const QByteArray bytes = text.toLatin1();
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        QCOMPARE(searcher.find(FoldedText::ofBytes(data, bytes.size()), from),
                 searcher.find(QStringView(text), from));
    }
};

QTEST_APPLESS_MAIN(TestSubstringSearch)
#include "tst_substringsearch.moc"
