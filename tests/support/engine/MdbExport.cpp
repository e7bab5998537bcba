/*
 * Runs the mdb-export command on one table and turns its standard output into rows of optional
 * texts. The process has to end normally with code 0 before its output is parsed; otherwise the
 * running test is failed with the tool's own error text.
 */
#include "MdbExport.h"

#include <QProcess>
#include <QTest>

namespace orlenta::testing {

namespace {

// Reads the tool's CSV: quoted texts with doubled quotes (line breaks inside them kept),
// bare numbers, and the bare word NULL for a missing value.
std::vector<ExportedRow> parseCsv(const QString& text) {
    std::vector<ExportedRow> rows;
    ExportedRow row;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // Stays unset only for the bare word NULL; a quoted "NULL" is kept as text.
        std::optional<QString> field;
        if (text[i] == u'"') {
            QString value;
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    // A doubled quote is one quote of the value, a single one ends it: "a""b"
                    // gives a"b.
                    if (i + 1 < n && text[i + 1] == u'"') {
                        value += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            field = value;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && text[i] != u'\n') {
                ++i;
            }
            const QString bare = text.mid(start, i - start);
            if (bare != QStringLiteral("NULL")) {
                field = bare;
            }
        }
        row.push_back(field);
        if (i < n && text[i] == u',') {
            ++i;
            continue;
        }
        // Reached at a line end or at the end of the text, so a last line without a line break
        // still counts as a row.
        rows.push_back(row);
        row.clear();
        ++i;  // the line end
    }
    return rows;
}

}  // namespace

std::optional<std::vector<ExportedRow>> mdbExport(const QString& path, const QString& table) {
    QProcess tool;
    // -H leaves out the header line, which would otherwise be parsed as a row; -0 sets the word
    // for missing values that parseCsv looks for.
    tool.start(QStringLiteral("mdb-export"),
               {QStringLiteral("-H"), QStringLiteral("-0"), QStringLiteral("NULL"), path, table});
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        QTest::qFail(
            qPrintable(QStringLiteral("mdb-export %1 failed: %2")
                           .arg(path, QString::fromLocal8Bit(tool.readAllStandardError()))),
            __FILE__, __LINE__);
        return std::nullopt;
    }
    return parseCsv(QString::fromUtf8(tool.readAllStandardOutput()));
}

}  // namespace orlenta::testing
