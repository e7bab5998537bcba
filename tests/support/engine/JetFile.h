#pragma once

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace orlenta::testing {

// A test-only writer of small old-format (Jet 3 and Jet 4) database files: one user table, no
// indexes, memos inline, on one long-value page or chained over several. Only what the
// book reader needs to be tested against; every fixture is checked with mdb-export.
enum class JetType { Long, Integer, Text, Memo };
enum class JetVersion { Jet3, Jet4 };

struct JetColumn {
    QString name;
    JetType type = JetType::Memo;
    bool autoNumber = false;
};

// A cell: NULL, a number (Long, Integer) or a text (Text, Memo).
using JetValue = std::variant<std::monostate, qint64, QString>;

struct JetTable {
    QString name = QStringLiteral("tblMain");
    std::vector<JetColumn> columns;
    std::vector<std::vector<JetValue>> rows;
    // Store texts whose characters all fit in one byte the way Access does by default:
    // FF FE, then one byte per character.
    bool compressUnicode = false;
    JetVersion version = JetVersion::Jet4;
    // Jet 3 texts are stored in this Windows code page (1252 or 1251 here).
    quint16 codePage = 1252;
};

// tblMain with ID (AutoNumber), page (Integer), roman (Text), body and note (Memo).
JetTable jetBookTable();

QByteArray buildJetFile(const JetTable& table);

// Writes the file; false (and a failed test) when it cannot be written.
bool writeJetFile(const QString& path, const JetTable& table);

}  // namespace orlenta::testing
