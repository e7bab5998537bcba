// Access files protected with a password: an ACE file encrypted with Office's scheme is
// named as protected, with the way to remove the password, never as damaged; a Jet 4 file
// with a database password the library reads is read as any other.
#include "JetFile.h"
#include "JetFileParts.h"

#include "engine/oldformat/AccessBook.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace orlenta::engine;
using namespace orlenta::testing;

namespace {

constexpr int kPage = 4096;

enum class Protection { AceAgile, AceCryptoApi, AceDamagedWithoutKey, Jet4DatabasePassword };

QByteArray agileEncryptionInfo() {
    QByteArray info;
    jet::append16(info, 4);  // version 4.4: agile encryption
    jet::append16(info, 4);
    jet::append32(info, 0x40);
    info +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<encryption "
        "xmlns=\"http://schemas.microsoft.com/office/2006/encryption\"><keyData "
        "saltSize=\"16\" blockSize=\"16\" keyBits=\"256\" cipherAlgorithm=\"AES\" "
        "cipherChaining=\"ChainingModeCBC\" hashAlgorithm=\"SHA512\"/></encryption>";
    return info;
}

QByteArray rc4CryptoApiInfo() {
    QByteArray info;
    jet::append16(info, 4);  // version 4.2: RC4 through CryptoAPI, as Access 2007 writes
    jet::append16(info, 2);
    jet::append32(info, 0x04);
    info += QByteArray(64, '\x11');
    return info;
}

// An Access book, then what its header says of its protection; an encrypted file's pages
// after the header are what encryption makes of them: bytes no reader can take apart.
QByteArray protectedBook(Protection protection) {
    JetTable table = jetBookTable();
    table.rows = {{qint64{1}, qint64{3}, QStringLiteral("I"), QStringLiteral("Body."),
                   QStringLiteral("Note")}};
    QByteArray bytes = buildJetFile(table);
    QByteArray header = bytes.left(kPage);
    jet::scrambleHeader(header, 128);
    if (protection == Protection::Jet4DatabasePassword) {
        const QByteArray password = jet::utf16(QStringLiteral("secret"));
        header.replace(0x42, password.size(), password);
    } else {
        header.replace(4, 15, "Standard ACE DB");
        header[0x14] = protection == Protection::AceCryptoApi ? 0x02 : 0x03;
        if (protection != Protection::AceDamagedWithoutKey) {
            jet::put32(header, 0x3e, 0x5a1c39e7);  // the database key
            const QByteArray info =
                protection == Protection::AceAgile ? agileEncryptionInfo() : rc4CryptoApiInfo();
            jet::put16(header, 0x299, static_cast<quint32>(info.size()));
            header.replace(0x29b, info.size(), info);
        }
        QRandomGenerator noise(7);
        for (qsizetype i = kPage; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(noise.bounded(256));
        }
    }
    jet::scrambleHeader(header, 128);
    bytes.replace(0, kPage, header);
    return bytes;
}

}  // namespace

Q_DECLARE_METATYPE(Protection)

class TestProtectedAccessFiles : public QObject {
    Q_OBJECT

  private slots:
    void protectedFilesAreNamedSoAndReadableOnesRead_data() {
        QTest::addColumn<Protection>("protection");
        QTest::addColumn<QString>("says");
        const QString isProtected = QStringLiteral(
            "The book file %1 is protected with a password, so Orlenta cannot read it. Access "
            "can remove the password: open the file there with its password, choose File > "
            "Info > Decrypt Database, and then open the book here again.");
        QTest::newRow("ACE, agile encryption (Access 2010 and later)")
            << Protection::AceAgile << isProtected;
        QTest::newRow("ACE, RC4 encryption (Access 2007)")
            << Protection::AceCryptoApi << isProtected;
        QTest::newRow("ACE damaged, with no database key")
            << Protection::AceDamagedWithoutKey
            << QStringLiteral("The book file %1 is damaged and cannot be read.");
        QTest::newRow("Jet 4 with a database password the library reads")
            << Protection::Jet4DatabasePassword << QString();
    }
    void protectedFilesAreNamedSoAndReadableOnesRead() {
        QFETCH(Protection, protection);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavi.mdb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = protectedBook(protection);
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QVERIFY(isAccessFormatFile(path));

        const auto rows = readAccessBook(path);
        if (says.isEmpty()) {
            QVERIFY2(rows, qPrintable(rows.message()));
            QCOMPARE(rows.value().size(), size_t{1});
            QCOMPARE(rows.value().front().note, std::optional(QStringLiteral("Note")));
            return;
        }
        QVERIFY(!rows);
        // The library's complaints about the pages it could not read say nothing of use here.
        QCOMPARE(rows.message().section(QStringLiteral("\r\n\r\n"), 0, 0), says.arg(path));
        if (protection != Protection::AceDamagedWithoutKey) {
            QCOMPARE(rows.message(), says.arg(path));
        }
    }
};

QTEST_GUILESS_MAIN(TestProtectedAccessFiles)
#include "tst_protectedaccessfiles.moc"
