// Which family is asked for when a form or the settings name a Windows font.
#include "platform/FontFamilies.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using orlenta::platform::LocalFontFamily;

class FontFamiliesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The stand-ins come with the build's packages; without them there is nothing to test.
        if (!QFontDatabase::families().contains(QStringLiteral("Liberation Serif"))) {
            QSKIP("Liberation fonts are not installed");
        }
    }

    // A missing Windows font is asked for by its stand-in's name, and draws in the very face
    // fontconfig would have picked for it.
    void aMissingWindowsFontDrawsInTheFaceFontconfigPicks_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("serif") << "Times New Roman"
                               << "Liberation Serif";
        QTest::newRow("sans") << "Arial"
                              << "Liberation Sans";
        QTest::newRow("mono") << "Courier New"
                              << "Liberation Mono";
        QTest::newRow("any case") << "times NEW roman"
                                  << "Liberation Serif";
    }
    void aMissingWindowsFontDrawsInTheFaceFontconfigPicks() {
        QFETCH(QString, windows);
        QFETCH(QString, standIn);
        if (QFontDatabase::families().contains(windows, Qt::CaseInsensitive)) {
            QSKIP("the Windows font itself is installed here");
        }
        QCOMPARE(LocalFontFamily(windows), standIn);
        QCOMPARE(QFontInfo(QFont(LocalFontFamily(windows), 12)).family(),
                 QFontInfo(QFont(windows, 12)).family());
    }

    // The old dialog font draws as the application's sans font, the one the layout is
    // measured in, rather than whatever sans fontconfig prefers.
    void theDialogFontDrawsAsTheSansStandIn() {
        QCOMPARE(LocalFontFamily(QStringLiteral("MS Sans Serif")),
                 QStringLiteral("Liberation Sans"));
    }

    // Installed families, and families nobody stands in for, are asked for as named.
    void otherFamiliesAreKept_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("installed") << "Liberation Serif";
        QTest::newRow("installed, other") << "DejaVu Sans";
        QTest::newRow("unknown") << "No Such Family 1234";
        QTest::newRow("empty") << "";
    }
    void otherFamiliesAreKept() {
        QFETCH(QString, family);
        QCOMPARE(LocalFontFamily(family), family);
    }
};

QTEST_MAIN(FontFamiliesTest)

#include "tst_fontfamilies.moc"
