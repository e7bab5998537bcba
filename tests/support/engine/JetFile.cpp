/*
 * Builds a whole old-format database in memory, page by page, and saves it. packRow() turns a
 * table row into bytes and hands its memos to LongValues, which keeps short ones in the row and
 * puts longer ones on pages of its own. buildJetFile() has to pack all user rows first, because
 * the number of long-value pages decides where the data pages begin. Page numbers are written into
 * rows and maps before the pages are joined, so the order of joining must agree with them.
 */
#include "JetFile.h"
#include "JetFileParts.h"

#include <QSaveFile>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>

namespace orlenta::testing {

namespace {

using namespace jet;

// Page numbers of the fixed part of the file, after the header on page 0 and the global usage map
// on page 1. buildJetFile() must append the pages in just this order.
constexpr quint32 kCatalogTdef = 2;
constexpr quint32 kCatalogData = 3;
constexpr quint32 kUsageMaps = 4;
constexpr quint32 kUserTdef = 5;
constexpr quint32 kFirstLongValuePage = 6;

// A page of rows stored from the end towards the row offset table.
class RowPage {
  public:
    RowPage(const Format& format, quint32 owner, bool longValues)
        : format_(format), bytes_(format.pageSize, '\0'), end_(format.pageSize) {
        bytes_[0] = 0x01;
        bytes_[1] = 0x01;
        if (longValues) {
            bytes_.replace(4, 4, "LVAL");
        } else {
            put32(bytes_, 4, owner);
        }
        refreshHeader();
    }
    // Already takes off the offset entry the next row will need, so a row fits exactly when its
    // size is at most room().
    int room() const { return end_ - (format_.rowTable() + 2 * (rows_ + 1)); }
    int rows() const { return rows_; }
    // The caller must check room() first, or the row runs into the offset table. The returned row
    // number goes into pointers to the row.
    int add(const QByteArray& row) {
        end_ -= static_cast<int>(row.size());
        bytes_.replace(end_, row.size(), row);
        put16(bytes_, format_.rowTable() + 2 * rows_, static_cast<quint32>(end_));
        ++rows_;
        refreshHeader();
        return rows_ - 1;
    }
    const QByteArray& bytes() const { return bytes_; }

  private:
    void refreshHeader() {
        put16(bytes_, 2, static_cast<quint32>(end_ - (format_.rowTable() + 2 * rows_)));
        put16(bytes_, format_.rowCount, static_cast<quint32>(rows_));
    }
    Format format_;
    QByteArray bytes_;
    int rows_ = 0;
    int end_;
};

// Long values go on their own pages, numbered from kFirstLongValuePage on.
class LongValues {
  public:
    explicit LongValues(const Format& format) : format_(format) {}
    // The field starts with twelve bytes: the length with the storage kind in its top bits, a
    // pointer, and a zero. The top bit means that the text follows in the row, the next one that
    // it is a single row on a shared page, and neither that the pointer starts a chain.
    QByteArray memoField(const QByteArray& data) {
        const int kChunkSize = format_.chunkSize();
        QByteArray field;
        const auto length = static_cast<quint32>(data.size());
        if (data.size() <= format_.inlineLimit) {
            append32(field, length | 0x80000000u);
            append32(field, 0);
            append32(field, 0);
            field.append(data);
        } else if (data.size() <= format_.singlePageLimit) {
            append32(field, length | 0x40000000u);
            append32(field, placeShared(data));
            append32(field, 0);
        } else {
            // Rounds up: with a chunk of 1000 bytes, 2500 bytes give 3499 / 1000 = 3 pieces.
            const qsizetype pieces = (data.size() + kChunkSize - 1) / kChunkSize;
            const auto firstPage = static_cast<quint32>(kFirstLongValuePage + pages_.size());
            for (qsizetype i = 0; i < pieces; ++i) {
                // A pointer is the page number shifted by eight, with the row in the low byte,
                // here row 0. Three pieces starting on page 6 carry 0x700, 0x800 and 0, which ends
                // the chain.
                const quint32 next = i + 1 < pieces ? ((firstPage + i + 1) << 8) : 0;
                QByteArray row;
                append32(row, next);
                row.append(data.mid(i * kChunkSize, kChunkSize));
                pages_.emplace_back(format_, 0, true);
                pages_.back().add(row);
            }
            append32(field, length);
            append32(field, firstPage << 8);
            append32(field, 0);
        }
        return field;
    }
    const std::vector<RowPage>& pages() const { return pages_; }

  private:
    quint32 placeShared(const QByteArray& data) {
        // The row number has to fit the pointer's low byte, so a page takes at most 251 rows.
        // Earlier shared pages are not tried again.
        if (shared_ < 0 || pages_[shared_].room() < data.size() || pages_[shared_].rows() > 250) {
            pages_.emplace_back(format_, 0, true);
            shared_ = static_cast<int>(pages_.size()) - 1;
        }
        const int row = pages_[shared_].add(data);
        return ((kFirstLongValuePage + static_cast<quint32>(shared_)) << 8) |
               static_cast<quint32>(row);
    }
    Format format_;
    std::vector<RowPage> pages_;
    // An index, not a pointer, because pages_ may move its elements as it grows, and chained pages
    // can come to lie behind the shared one. It is -1 until the first shared page exists.
    int shared_ = -1;
};

// Rows hold: the column count, the fixed columns, the variable data, its end, the offsets
// of the variable columns last to first, their count, and the null mask (1: not null).
// Jet 4 writes counts and offsets in two bytes, Jet 3 in one.
QByteArray packRow(const Format& format, const Layout& layout, const std::vector<JetValue>& values,
                   LongValues& longValues, bool compress = false) {
    const int columnCount = static_cast<int>(layout.columns.size());
    const int width = format.jet4 ? 2 : 1;
    const auto append = [&](QByteArray& bytes, quint32 value) {
        if (format.jet4) {
            append16(bytes, value);
        } else {
            bytes.append(static_cast<char>(value & 0xff));
        }
    };
    QByteArray row;
    append(row, static_cast<quint32>(columnCount));
    row.append(layout.fixedSize, '\0');
    QByteArray nullMask((columnCount + 7) / 8, '\0');
    std::vector<quint32> varOffsets;
    for (int i = 0; i < columnCount; ++i) {
        const ColumnShape& column = layout.columns[i];
        const JetValue value = i < static_cast<int>(values.size()) ? values[i] : JetValue{};
        const bool isNull = std::holds_alternative<std::monostate>(value);
        if (!isNull) {
            nullMask[i / 8] = static_cast<char>(nullMask[i / 8] | (1 << (i % 8)));
        }
        if (column.fixed()) {
            // A NULL keeps its fixed slot, filled with zero; only the null mask tells it from a
            // real 0.
            const qint64 number = isNull ? 0 : std::get<qint64>(value);
            const int at = width + layout.fixedOffset[i];
            if (column.type == kTypeLong) {
                put32(row, at, static_cast<quint32>(number));
            } else {
                put16(row, at, static_cast<quint32>(number) & 0xffff);
            }
            continue;
        }
        // Offsets count from the start of the row, and a NULL records one too. Its length is then
        // zero, as the next offset is the same.
        varOffsets.push_back(static_cast<quint32>(row.size()));
        if (isNull) {
            continue;
        }
        const QByteArray data = encodeText(std::get<QString>(value), compress, format);
        row.append(column.type == kTypeMemo ? longValues.memoField(data) : data);
    }
    // With 6 fixed bytes in Jet 4, the variable data starts at 8. An uncompressed roman of "I"
    // with NULL body and note gives offsets 8, 10, 10 and end 10, stored as 10, 10, 10, 8, then
    // the count 3 and, with ID and page set, the mask 0x07.
    append(row, static_cast<quint32>(row.size()));  // end of the variable data
    for (auto offset = varOffsets.rbegin(); offset != varOffsets.rend(); ++offset) {
        append(row, *offset);
    }
    append(row, static_cast<quint32>(varOffsets.size()));
    row.append(nullMask);
    Q_ASSERT(format.jet4 || row.size() < 256);
    return row;
}

std::uint8_t typeByte(JetType type) {
    switch (type) {
        case JetType::Long:
            return kTypeLong;
        case JetType::Integer:
            return kTypeInteger;
        case JetType::Text:
            return kTypeText;
        case JetType::Memo:
            break;
    }
    return kTypeMemo;
}

}  // namespace

JetTable jetBookTable() {
    JetTable table;
    table.columns = {{QStringLiteral("ID"), JetType::Long, true},
                     {QStringLiteral("page"), JetType::Integer},
                     {QStringLiteral("roman"), JetType::Text},
                     {QStringLiteral("body"), JetType::Memo},
                     {QStringLiteral("note"), JetType::Memo}};
    return table;
}

QByteArray buildJetFile(const JetTable& table) {
    const Format format = formatOf(table);
    std::vector<ColumnShape> shapes;
    for (const JetColumn& column : table.columns) {
        shapes.push_back({column.name, typeByte(column.type), column.autoNumber});
    }
    const Layout user(std::move(shapes));

    LongValues longValues(format);
    std::vector<QByteArray> rows;
    qint64 highestNumber = 0;
    for (const std::vector<JetValue>& values : table.rows) {
        rows.push_back(packRow(format, user, values, longValues, table.compressUnicode));
        // Goes by the first cell of each row, so the numbered column has to come first in the
        // table.
        if (!values.empty() && std::holds_alternative<qint64>(values.front())) {
            highestNumber = std::max(highestNumber, std::get<qint64>(values.front()));
        }
    }
    std::vector<RowPage> dataPages;
    for (const QByteArray& row : rows) {
        if (dataPages.empty() || dataPages.back().room() < row.size()) {
            dataPages.emplace_back(format, kUserTdef, false);
        }
        dataPages.back().add(row);
    }
    // Two long-value pages, for example, put the first data page at 6 + 2 = 8.
    const auto firstDataPage =
        static_cast<quint32>(kFirstLongValuePage + longValues.pages().size());
    const auto dataPageCount = static_cast<quint32>(dataPages.size());

    const Layout catalog({{QStringLiteral("Id"), kTypeLong},
                          {QStringLiteral("Name"), kTypeText},
                          {QStringLiteral("Type"), kTypeInteger},
                          {QStringLiteral("Flags"), kTypeLong},
                          {QStringLiteral("LvProp"), kTypeOle}});
    // The catalog row has no memo text, so this stays empty; pages added here would not reach the
    // file.
    LongValues unused(format);
    RowPage catalogPage(format, kCatalogTdef, false);
    catalogPage.add(packRow(format, catalog,
                            {qint64{kUserTdef}, table.name, qint64{1}, qint64{0}, std::monostate{}},
                            unused));

    // The table definitions point at these maps as page << 8 | row, so their order counts: rows 0
    // and 1 belong to the catalog, 2 and 3 to the user table, whose map of used pages is 0x402.
    RowPage maps(format, 0, false);
    maps.add(usageMap(kCatalogData, 1, true));
    maps.add(usageMap(kCatalogData, 1, false));
    maps.add(usageMap(firstDataPage, dataPageCount, true));
    maps.add(usageMap(firstDataPage, dataPageCount, false));

    QByteArray file = headerPage(format);
    QByteArray globalMap(format.pageSize, '\0');
    globalMap[0] = 0x05;
    globalMap[1] = 0x01;
    file.append(globalMap);
    file.append(
        tableDefinition(format, catalog, true, 1, 0, kUsageMaps << 8, (kUsageMaps << 8) | 1));
    file.append(catalogPage.bytes());
    file.append(maps.bytes());
    file.append(tableDefinition(format, user, false, static_cast<quint32>(rows.size()),
                                static_cast<quint32>(highestNumber + 1), (kUsageMaps << 8) | 2,
                                (kUsageMaps << 8) | 3));
    for (const RowPage& page : longValues.pages()) {
        file.append(page.bytes());
    }
    for (const RowPage& page : dataPages) {
        file.append(page.bytes());
    }
    return file;
}

bool writeJetFile(const QString& path, const JetTable& table) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("Jet file: cannot write %1").arg(path)), __FILE__,
                     __LINE__);
        return false;
    }
    // QSaveFile remembers a failed write and lets commit() fail, so one check is enough. Until
    // commit() an existing file at path stays as it was.
    file.write(buildJetFile(table));
    if (!file.commit()) {
        QTest::qFail(qPrintable(QStringLiteral("Jet file: cannot write %1").arg(path)), __FILE__,
                     __LINE__);
        return false;
    }
    return true;
}

}  // namespace orlenta::testing
