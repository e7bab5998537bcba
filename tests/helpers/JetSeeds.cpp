// Writes the seeds of the old-format reader's fuzz target (fuzz/corpus/accessbook): small
// books in each kind of file the reader takes, made by the tests' own writer.
//   orlenta_jet_seeds <folder>
#include "JetFile.h"
#include "JetFileParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace orlenta::testing;

namespace {

// The first column runs 2, 1, 3, so the stored order is not the numeric one. Among them the rows
// hold null cells beside empty texts, double quotes, a line break and a letter beyond ASCII.
JetTable book(JetVersion version, bool compressed) {
    JetTable table = jetBookTable();
    table.version = version;
    table.compressUnicode = compressed;
    table.rows = {
        {qint64{2}, qint64{4}, QString(), QStringLiteral("Second, \"quoted\"\r\nline."),
         JetValue()},
        {qint64{1}, qint64{3}, QStringLiteral("I. DAWN"), QStringLiteral("It's a fine day, café."),
         QStringLiteral("a note")},
        {qint64{3}, JetValue(), JetValue(), QString(), QString()},
    };
    return table;
}

JetTable longValues() {
    JetTable table = book(JetVersion::Jet4, true);
    // The two texts are 2,700 and 5,600 characters long (9 times 300 and 8 times 700). At one byte
    // a character the first stays under 4096 bytes and the second does not.
    table.rows.push_back({qint64{4}, qint64{5}, QStringLiteral("IV"),
                          QStringLiteral("one page ").repeated(300),
                          QStringLiteral("chained ").repeated(700)});
    return table;
}

JetTable textPages() {
    JetTable table = book(JetVersion::Jet4, false);
    table.columns[1] = {QStringLiteral("page"), JetType::Text};
    for (auto& row : table.rows) {
        if (const auto* page = std::get_if<qint64>(&row[1])) {
            // The number becomes text before the assignment replaces the value page points to, so
            // page must not be used afterwards. Cells that hold no qint64 keep what they have.
            row[1] = QString::number(*page);
        }
    }
    return table;
}

// The header of an ACE file, with a database key when it says the file is encrypted.
QByteArray ace(QByteArray bytes, bool withKey) {
    // scrambleHeader runs before the edits and again after them, so it has to undo itself. bytes
    // is a copy, which lets main pass the same jet4 twice.
    QByteArray header = bytes.left(4096);
    jet::scrambleHeader(header, 128);
    // The name has exactly the 15 characters it replaces, so the offsets used below do not shift.
    header.replace(4, 15, "Standard ACE DB");
    header[0x14] = 0x03;
    if (withKey) {
        jet::put32(header, 0x3e, 0x5a1c39e7);
    }
    jet::scrambleHeader(header, 128);
    return bytes.replace(0, 4096, header);
}

bool write(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    // A short write counts as a failure too, not only a file that will not open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray jet4 = buildJetFile(book(JetVersion::Jet4, false));
    // The chain stops at the first write that fails, and the books after it are not built. That
    // gives exit code 1; code 2 means a wrong argument count or a folder that could not be made.
    const bool written =
        write(folder, QStringLiteral("jet4-book"), jet4) &&
        write(folder, QStringLiteral("jet4-compressed"),
              buildJetFile(book(JetVersion::Jet4, true))) &&
        write(folder, QStringLiteral("jet3-book"), buildJetFile(book(JetVersion::Jet3, false))) &&
        write(folder, QStringLiteral("jet4-long-values"), buildJetFile(longValues())) &&
        write(folder, QStringLiteral("jet4-text-pages"), buildJetFile(textPages())) &&
        write(folder, QStringLiteral("ace-book"), ace(jet4, false)) &&
        write(folder, QStringLiteral("ace-with-key"), ace(jet4, true));
    return written ? 0 : 1;
}
