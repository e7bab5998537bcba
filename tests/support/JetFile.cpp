/*
 * Builds a small Jet 3 or Jet 4 database in memory as one byte array and writes it to disk for
 * tests. The table's version picks a Format, which the helpers consult for page size, field widths
 * and offsets. Rows are packed first, because packing also moves long memos onto pages of their
 * own, and the number of those pages decides where the data pages start. The catalog, usage maps
 * and table definitions refer to pages by number, so the pages have to be appended in exactly the
 * order the page constants give.
 */
#include "JetFile.h"

#include <QSaveFile>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>

namespace orlenta::testing {

namespace {

// What differs between the two versions in the few structures written here.
struct Format {
    bool jet4 = true;
    int pageSize = 4096;
    int rowCount = 12;  // data and long-value pages: row count here, row offsets after it
    // Both limits count encoded bytes, not characters: an uncompressed Jet 4 memo of 128
    // characters is 256 bytes and still stays in the row.
    int inlineLimit = 256;
    int singlePageLimit = 4000;
    quint16 codePage = 1252;
    int rowTable() const { return rowCount + 2; }
    // Leaves out the row table, one offset entry and the four-byte pointer to the next piece. For
    // Jet 4 that is 4096 - 14 - 2 - 4 = 4076, so pointer and piece together fill the 4080 bytes an
    // empty page has room for.
    int chunkSize() const { return pageSize - rowTable() - 2 - 4; }  // one piece per page
};

// The defaults in Format are the Jet 4 values, so only Jet 3 overrides them.
Format formatOf(const JetTable& table) {
    Format format;
    if (table.version == JetVersion::Jet3) {
        format.jet4 = false;
        format.pageSize = 2048;
        format.rowCount = 8;
        // Jet 3 rows use one-byte offsets; staying under 256 bytes needs no jump table.
        format.inlineLimit = 64;
        format.singlePageLimit = 1900;
    }
    format.codePage = table.codePage;
    return format;
}

// The fixed pages; long values follow them, the user table's data pages come last.
constexpr quint32 kCatalogTdef = 2;
constexpr quint32 kCatalogData = 3;
constexpr quint32 kUsageMaps = 4;
constexpr quint32 kUserTdef = 5;
// A page's number is its position in the file: page 6 starts at byte 24576 in Jet 4 and at byte
// 12288 in Jet 3.
constexpr quint32 kFirstLongValuePage = 6;

constexpr std::uint8_t kTypeInteger = 0x03;
constexpr std::uint8_t kTypeLong = 0x04;
constexpr std::uint8_t kTypeText = 0x0A;
constexpr std::uint8_t kTypeOle = 0x0B;
constexpr std::uint8_t kTypeMemo = 0x0C;

// Overwrites two bytes in place, low byte first, so 0x0409 becomes 09 04. The array must already
// reach past at + 1, and higher bits of the value are dropped.
void put16(QByteArray& bytes, int at, quint32 value) {
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

void put32(QByteArray& bytes, int at, quint32 value) {
    put16(bytes, at, value & 0xffff);
    put16(bytes, at + 2, value >> 16);
}

void append16(QByteArray& bytes, quint32 value) {
    bytes.append(2, '\0');
    put16(bytes, static_cast<int>(bytes.size()) - 2, value);
}

void append32(QByteArray& bytes, quint32 value) {
    bytes.append(4, '\0');
    put32(bytes, static_cast<int>(bytes.size()) - 4, value);
}

// The size counts UTF-16 code units, so a character stored as a surrogate pair takes four bytes.
// The result is a copy and may outlive the string.
QByteArray utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()),
                      static_cast<qsizetype>(text.size()) * 2);
}

// Windows code pages 1252 and 1251, as far as the tests use them.
QByteArray codePageBytes(const QString& text, quint16 codePage) {
    // Zeros mark positions without a character. They never match, because a NUL in the text is
    // already handled as a plain byte below 0x80.
    static const char16_t k1252High[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (codePage == 1252 && u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        // Only the 64 letters from U+0410 to U+044F are mapped, as one unbroken run: U+0416 gives
        // 0xC0 + 6 = 0xC6, and U+044F gives 0xFF.
        if (codePage == 1251 && u >= 0x0410 && u <= 0x044F) {
            bytes.append(static_cast<char>(0xC0 + (u - 0x0410)));
            continue;
        }
        // Whatever the code page cannot express becomes a question mark, so the result has one
        // byte per UTF-16 code unit.
        char byte = '?';
        for (int i = 0; codePage == 1252 && i < 32; ++i) {
            if (k1252High[i] == u) {
                byte = static_cast<char>(0x80 + i);
            }
        }
        bytes.append(byte);
    }
    return bytes;
}

// Jet 3 text takes the table's code page and ignores compress. Jet 4 text is either wholly
// compressed or wholly UTF-16: a single character outside 1 to 0xFF turns compression off for the
// entire text.
QByteArray encodeText(const QString& text, bool compress, const Format& format) {
    if (!format.jet4) {
        return codePageBytes(text, format.codePage);
    }
    const bool fits = std::all_of(text.begin(), text.end(),
                                  [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 0xff; });
    // An empty text stays zero bytes long, without the two marker bytes.
    if (!compress || !fits || text.isEmpty()) {
        return utf16(text);
    }
    // The explicit length passes both marker bytes on. Four characters take 2 + 4 = 6 bytes here
    // instead of 8 in UTF-16.
    return QByteArray("\xff\xfe", 2) + text.toLatin1();
}

// A page of rows stored from the end towards the row offset table.
class RowPage {
  public:
    // The owner is the page number of the table definition the rows belong to. Long-value pages
    // ignore it and carry the LVAL mark in the same four bytes.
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
    // Counts the offset entry the next row will need as well, so a row fits when its size is at
    // most this. An empty Jet 4 page gives 4096 - (14 + 2) = 4080.
    int room() const { return end_ - (format_.rowTable() + 2 * (rows_ + 1)); }
    int rows() const { return rows_; }
    // Does not check for space: callers compare with room() first, or the row would run into the
    // offset table. On an empty Jet 4 page a 100-byte row lands at 3996, and that offset goes into
    // bytes 14 and 15. Returns the row's number on the page, which record pointers carry in their
    // low byte.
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
    // Has to run after each change to end_ or rows_, since bytes() hands out the page as it is.
    // The free space written here ends at the present offset table and, unlike room(), reserves no
    // further entry.
    void refreshHeader() {
        put16(bytes_, 2, static_cast<quint32>(end_ - (format_.rowTable() + 2 * rows_)));
        put16(bytes_, format_.rowCount, static_cast<quint32>(rows_));
    }
    Format format_;
    QByteArray bytes_;
    int rows_ = 0;
    int end_;
};

struct ColumnShape {
    QString name;
    std::uint8_t type = kTypeMemo;
    bool autoNumber = false;
    bool fixed() const { return type == kTypeLong || type == kTypeInteger; }
    // The size declared in the table definition. For text it is the maximum in bytes, 255
    // characters in either version; zero stands for types without a fixed limit.
    int size(bool jet4 = true) const {
        switch (type) {
            case kTypeLong:
                return 4;
            case kTypeInteger:
                return 2;
            case kTypeText:
                return jet4 ? 510 : 255;
            default:
                return 0;
        }
    }
};

// Works out where each column sits in a row. For ID, page, roman, body and note, the fixed offsets
// are 0 and 4 with a fixedSize of 6, and the variable columns get indexes 0, 1 and 2. Entries that
// do not apply to a column are zero, so both vectors can be indexed by column number.
struct Layout {
    std::vector<ColumnShape> columns;
    std::vector<int> fixedOffset;  // per column, for fixed ones
    std::vector<int> varIndex;     // per column, for variable ones
    int fixedSize = 0;
    int varCount = 0;

    explicit Layout(std::vector<ColumnShape> shapes) : columns(std::move(shapes)) {
        for (const ColumnShape& column : columns) {
            fixedOffset.push_back(column.fixed() ? fixedSize : 0);
            varIndex.push_back(column.fixed() ? 0 : varCount);
            if (column.fixed()) {
                fixedSize += column.size();
            } else {
                ++varCount;
            }
        }
    }
};

// Long values go on their own pages, numbered from kFirstLongValuePage on.
class LongValues {
  public:
    explicit LongValues(const Format& format) : format_(format) {}
    // Returns the twelve-byte header stored in the row, followed by the data itself when it is
    // short. The top two bits of the length tell the cases apart: 0x80000000 for inline,
    // 0x40000000 for one row on a shared page, neither for a chain. Longer data is added to pages_
    // as a side effect, so the pages are complete only after all rows are packed.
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
            // Rounds up: 9000 bytes in Jet 4 make (9000 + 4075) / 4076 = 3 pieces of 4076, 4076
            // and 848 bytes.
            const qsizetype pieces = (data.size() + kChunkSize - 1) / kChunkSize;
            // Taken before the loop adds pages, since it names the page the first piece is about
            // to get.
            const auto firstPage = static_cast<quint32>(kFirstLongValuePage + pages_.size());
            for (qsizetype i = 0; i < pieces; ++i) {
                // Each piece is row 0 of its own page and the pages are consecutive, so the
                // pointer is just the next page number shifted by eight. Starting at page 6, three
                // pieces carry 0x700, 0x800 and 0, where zero ends the chain.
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
        // A row number must fit the low byte of the pointer, so a page stops taking rows once it
        // holds 251. Chained pages may have been added since; shared_ keeps pointing at the page
        // still being filled.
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
    // The fixed area is reserved at full size before any variable data, so a NULL number still
    // takes its place, as zero. In Jet 4 the book table's variable data thus starts at 2 + 6 = 8.
    row.append(layout.fixedSize, '\0');
    QByteArray nullMask((columnCount + 7) / 8, '\0');
    std::vector<quint32> varOffsets;
    for (int i = 0; i < columnCount; ++i) {
        const ColumnShape& column = layout.columns[i];
        const JetValue value = i < static_cast<int>(values.size()) ? values[i] : JetValue{};
        const bool isNull = std::holds_alternative<std::monostate>(value);
        if (!isNull) {
            // Bits count from the lowest: five columns with only the last one NULL give 0x0F.
            nullMask[i / 8] = static_cast<char>(nullMask[i / 8] | (1 << (i % 8)));
        }
        if (column.fixed()) {
            const qint64 number = isNull ? 0 : std::get<qint64>(value);
            const int at = width + layout.fixedOffset[i];
            if (column.type == kTypeLong) {
                put32(row, at, static_cast<quint32>(number));
            } else {
                put16(row, at, static_cast<quint32>(number) & 0xffff);
            }
            continue;
        }
        // Recorded for NULL columns too, so each variable column has an offset. NULL and empty
        // text both have length zero here; only the null mask tells them apart.
        varOffsets.push_back(static_cast<quint32>(row.size()));
        if (isNull) {
            continue;
        }
        const QByteArray data = encodeText(std::get<QString>(value), compress, format);
        row.append(column.type == kTypeMemo ? longValues.memoField(data) : data);
    }
    // The size is taken before the append, so it is the position just past the data and not past
    // this field.
    append(row, static_cast<quint32>(row.size()));  // end of the variable data
    for (auto offset = varOffsets.rbegin(); offset != varOffsets.rend(); ++offset) {
        append(row, *offset);
    }
    append(row, static_cast<quint32>(varOffsets.size()));
    row.append(nullMask);
    // One-byte offsets in Jet 3 cannot reach beyond 255.
    Q_ASSERT(format.jet4 || row.size() < 256);
    return row;
}

// Writes the definition into a single page, so the column entries and names have to fit there
// together. The two map arguments are record pointers, page number shifted by eight plus row
// number.
QByteArray tableDefinition(const Format& format, const Layout& layout, bool system,
                           quint32 rowCount, quint32 nextAutoNumber, quint32 usageMap,
                           quint32 freeMap) {
    QByteArray page(format.pageSize, '\0');
    page[0] = 0x02;
    page[1] = 0x01;
    const auto columnCount = static_cast<quint32>(layout.columns.size());
    // Jet 4 has sixteen more bytes before the table type, and longer column entries.
    const int shift = format.jet4 ? 20 : 0;
    const int entrySize = format.jet4 ? 25 : 18;
    const int extra = format.jet4 ? 4 : 0;  // Jet 4 entries: four more bytes after the type
    if (!format.jet4) {
        page.replace(2, 2, "VC");
    }
    put32(page, 12 + (format.jet4 ? 4 : 0), rowCount);
    put32(page, 16 + (format.jet4 ? 4 : 0), nextAutoNumber);
    if (format.jet4) {
        page[24] = 0x01;
    }
    page[20 + shift] = static_cast<char>(system ? 0x53 : 0x4e);
    put16(page, 21 + shift, columnCount);
    put16(page, 23 + shift, static_cast<quint32>(layout.varCount));
    put16(page, 25 + shift, columnCount);
    put32(page, 35 + shift, usageMap);
    put32(page, 39 + shift, freeMap);
    int at = 43 + shift;
    for (quint32 i = 0; i < columnCount; ++i, at += entrySize) {
        const ColumnShape& column = layout.columns[i];
        const bool text = column.type == kTypeText || column.type == kTypeMemo;
        page[at] = static_cast<char>(column.type);
        put16(page, at + extra + 1, i);
        put16(page, at + extra + 3, static_cast<quint32>(layout.varIndex[i]));
        put16(page, at + extra + 5, i);
        if (text) {
            put16(page, at + extra + 7, 0x409);  // general sort order
            if (!format.jet4) {
                put16(page, at + 9, format.codePage);
            }
        }
        const int flags = at + (format.jet4 ? 15 : 13);
        // An AutoNumber Long gets 0x07, a plain number 0x03 and a text or memo 0x02.
        page[flags] = static_cast<char>((column.fixed() ? 0x01 : 0x00) | 0x02 |
                                        (column.autoNumber ? 0x04 : 0x00));
        put16(page, at + (format.jet4 ? 21 : 14), static_cast<quint32>(layout.fixedOffset[i]));
        put16(page, at + (format.jet4 ? 23 : 16), static_cast<quint32>(column.size(format.jet4)));
    }
    // The names follow after all the entries, in the same column order. Their length prefix counts
    // bytes: ID is 4 in Jet 4 and 2 in Jet 3.
    for (const ColumnShape& column : layout.columns) {
        const QByteArray name =
            format.jet4 ? utf16(column.name) : codePageBytes(column.name, format.codePage);
        if (format.jet4) {
            put16(page, at, static_cast<quint32>(name.size()));
            at += 2;
        } else {
            page[at++] = static_cast<char>(name.size());
        }
        page.replace(at, name.size(), name);
        at += static_cast<int>(name.size());
    }
    put16(page, at, 0xffff);
    at += 2;
    // The length is known only once the names and the end mark are written, so this field is
    // filled in last.
    put32(page, 8, static_cast<quint32>(at - 8));
    if (format.jet4) {
        put16(page, 2, static_cast<quint32>(format.pageSize - at - 8));
    }
    return page;
}

// Bit i stands for page firstPage + i. Three used pages give 0x07 and one spare zero byte; with
// used false all bits stay clear, which is how the free-space maps are made.
QByteArray usageMap(quint32 firstPage, quint32 pageCount, bool used) {
    QByteArray map;
    map.append('\0');
    append32(map, firstPage);
    QByteArray bits((pageCount + 7) / 8 + 1, '\0');
    for (quint32 i = 0; used && i < pageCount; ++i) {
        bits[i / 8] = static_cast<char>(bits[i / 8] | (1 << (i % 8)));
    }
    map.append(bits);
    return map;
}

// The header page is scrambled with a fixed RC4 key; readers unscramble it first.
void scrambleHeader(QByteArray& page, int length) {
    const std::array<std::uint8_t, 4> key = {0xc7, 0xda, 0x39, 0x6b};
    std::array<std::uint8_t, 256> state{};
    for (int i = 0; i < 256; ++i) {
        state[i] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % 4]) & 0xff;
        std::swap(state[i], state[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + state[i]) & 0xff;
        std::swap(state[i], state[j]);
        page[0x18 + n] = static_cast<char>(page[0x18 + n] ^ state[(state[i] + state[j]) & 0xff]);
    }
}

QByteArray headerPage(const Format& format) {
    QByteArray page(format.pageSize, '\0');
    page[1] = 0x01;
    // The explicit length keeps the terminating zero as the sixteenth byte.
    page.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    page[0x14] = format.jet4 ? 0x01 : 0x00;
    put16(page, 0x3c, format.codePage);
    put16(page, format.jet4 ? 0x6e : 0x3a, 0x409);
    // Must come last: the code page and sort order written above lie inside the scrambled range.
    scrambleHeader(page, format.jet4 ? 128 : 126);
    return page;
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

// An empty table gives no data pages and maps without set bits.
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
        // Only the first column is looked at, so an AutoNumber column has to come first. IDs 1, 7
        // and 3 make the definition carry 8.
        if (!values.empty() && std::holds_alternative<qint64>(values.front())) {
            highestNumber = std::max(highestNumber, std::get<qint64>(values.front()));
        }
    }
    std::vector<RowPage> dataPages;
    for (const QByteArray& row : rows) {
        // Only the last page is tried, which keeps the rows in table order. A single row must not
        // exceed the room of an empty page.
        if (dataPages.empty() || dataPages.back().room() < row.size()) {
            dataPages.emplace_back(format, kUserTdef, false);
        }
        dataPages.back().add(row);
    }
    const auto firstDataPage =
        static_cast<quint32>(kFirstLongValuePage + longValues.pages().size());
    const auto dataPageCount = static_cast<quint32>(dataPages.size());

    const Layout catalog({{QStringLiteral("Id"), kTypeLong},
                          {QStringLiteral("Name"), kTypeText},
                          {QStringLiteral("Type"), kTypeInteger},
                          {QStringLiteral("Flags"), kTypeLong},
                          {QStringLiteral("LvProp"), kTypeOle}});
    // Needed only for the call: the catalog row has no memo, so it stays empty.
    LongValues unused(format);
    RowPage catalogPage(format, kCatalogTdef, false);
    // The Id is the page number of the user table's definition, which ties the name to it.
    catalogPage.add(packRow(format, catalog,
                            {qint64{kUserTdef}, table.name, qint64{1}, qint64{0}, std::monostate{}},
                            unused));

    RowPage maps(format, 0, false);
    // The order fixes the row numbers the definitions point to: 0 and 1 for the catalog, 2 and 3
    // for the user table.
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
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves an existing file as it was. An error during write also makes commit return false.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // Called directly because QVERIFY would return without a value, and this function has to
        // return false.
        QTest::qFail(qPrintable(QStringLiteral("Jet file: cannot write %1").arg(path)), __FILE__,
                     __LINE__);
        return false;
    }
    file.write(buildJetFile(table));
    if (!file.commit()) {
        QTest::qFail(qPrintable(QStringLiteral("Jet file: cannot write %1").arg(path)), __FILE__,
                     __LINE__);
        return false;
    }
    return true;
}

}  // namespace orlenta::testing
