#pragma once

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace orlenta::testing {

// A test-only writer of small old-format (Jet 4) database files: one user table, no
// indexes, memos inline, on one long-value page or chained over several. Only what the
// book reader needs to be tested against; every fixture is checked with mdb-export.
enum class JetType { Long, Integer, Text, Memo };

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
};

// tblMain with ID (AutoNumber), page (Integer), roman (Text), body and note (Memo).
JetTable jetBookTable();

QByteArray buildJet4File(const JetTable& table);

// Writes the file; false (and a failed test) when it cannot be written.
bool writeJet4File(const QString& path, const JetTable& table);

}  // namespace orlenta::testing
