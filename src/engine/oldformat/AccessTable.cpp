#include "engine/oldformat/AccessTable.h"

#include <QFile>
#include <QFileInfo>

#include <glib.h>
// glib must come first: the library's header uses its types without including it.
#include <mdbtools.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace orlenta::engine {

namespace {

constexpr int kOffsetMask = 0x1fff;     // row offsets carry flags in their top bits
constexpr size_t kSmallestPageMap = 5;  // its kind, then the page it starts from

struct HandleCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
struct TextFreer {
    void operator()(char* text) const { g_free(text); }
};

bool isTextType(int type) {
    return type == MDB_TEXT || type == MDB_MEMO;
}

bool isWholeNumberType(int type) {
    return type == MDB_BYTE || type == MDB_INT || type == MDB_LONGINT;
}

// The book's five fields, found by name in any case, in the order Section holds them.
constexpr std::array<const char*, 5> kFieldNames = {"ID", "page", "roman", "body", "note"};

struct Columns {
    std::array<int, 5> index{};  // position in the table's column list
    std::array<int, 5> type{};
};

std::optional<QString> findColumns(MdbTableDef* table, Columns* columns) {
    for (size_t field = 0; field < kFieldNames.size(); ++field) {
        int found = -1;
        for (unsigned int i = 0; i < table->num_cols; ++i) {
            const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (g_ascii_strcasecmp(column->name, kFieldNames[field]) == 0) {
                found = static_cast<int>(i);
                columns->type[field] = column->col_type;
                break;
            }
        }
        if (found < 0) {
            return QString::fromLatin1(kFieldNames[field]);
        }
        columns->index[field] = found;
    }
    return std::nullopt;
}

std::optional<QString> unsuitableColumn(const Columns& columns) {
    const bool fits[5] = {isWholeNumberType(columns.type[0]),
                          isWholeNumberType(columns.type[1]) || columns.type[1] == MDB_TEXT,
                          isTextType(columns.type[2]), isTextType(columns.type[3]),
                          isTextType(columns.type[4])};
    for (size_t field = 0; field < kFieldNames.size(); ++field) {
        if (!fits[field]) {
            return QString::fromLatin1(kFieldNames[field]);
        }
    }
    return std::nullopt;
}

qint64 wholeNumber(MdbHandle* mdb, int type, int start) {
    switch (type) {
        case MDB_BYTE:
            return mdb_get_byte(mdb->pg_buf, start);
        case MDB_INT:
            return static_cast<qint16>(mdb_get_int16(mdb->pg_buf, start));
        default:
            return static_cast<qint32>(mdb_get_int32(mdb->pg_buf, start));
    }
}

// Jet 4 keeps texts as UTF-16, or "compressed": FF FE, then one byte per character, a zero
// byte switching to two bytes per character and back. Decoded here rather than by the
// library, which turns each half of a character outside the Basic Multilingual Plane into "?".
QString decodeJet4Text(const char* bytes, qsizetype size) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    QString text;
    if (size >= 2 && data[0] == 0xff && data[1] == 0xfe) {
        text.reserve(size);
        bool compressed = true;
        for (qsizetype i = 2; i < size;) {
            if (data[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                text += QChar(data[i++]);
            } else if (i + 1 < size) {
                text += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
                i += 2;
            } else {
                break;
            }
        }
        return text;
    }
    text.resize(size / 2);
    for (qsizetype i = 0; i < size / 2; ++i) {
        text[i] = QChar(static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8)));
    }
    return text;
}

// Finds a row on a long-value page; false unless the page is one and holds that row.
bool findLongValueRow(MdbHandle* mdb, int pageRow, const char** row, size_t* size) {
    void* page = nullptr;
    int offset = 0;
    if (mdb_find_pg_row(mdb, pageRow, &page, &offset, size) != 0) {
        return false;
    }
    const auto* bytes = static_cast<const char*>(page);
    const int rows = mdb_get_int16(page, mdb->fmt->row_count_offset);
    if (bytes[0] != 0x01 || std::memcmp(bytes + 4, "LVAL", 4) != 0 || (pageRow & 0xff) >= rows) {
        return false;
    }
    *row = bytes + offset;
    return true;
}

// The stored bytes of a memo: inline, on one long-value page, or chained over several.
// Nothing when a page it points to cannot be read or the pieces do not add up.
std::optional<QByteArray> memoBytes(MdbHandle* mdb, const MdbField& field, qint64 fileSize) {
    if (field.siz < MDB_MEMO_OVERHEAD) {
        return QByteArray();
    }
    const auto header = static_cast<quint32>(mdb_get_int32(mdb->pg_buf, field.start));
    const qint64 length = header & 0x3fffffff;
    if (length > fileSize) {
        return std::nullopt;  // a damaged length: no memo is longer than its file
    }
    if (header & 0x80000000u) {
        return QByteArray(
            reinterpret_cast<const char*>(mdb->pg_buf) + field.start + MDB_MEMO_OVERHEAD,
            field.siz - MDB_MEMO_OVERHEAD);
    }
    auto pageRow = static_cast<int>(mdb_get_int32(mdb->pg_buf, field.start + 4));
    const char* row = nullptr;
    size_t size = 0;
    if (header & 0x40000000u) {
        if (!findLongValueRow(mdb, pageRow, &row, &size) || static_cast<qint64>(size) < length) {
            return std::nullopt;
        }
        return QByteArray(row, length);
    }
    if (header & 0xff000000u) {
        return std::nullopt;  // a kind of long value a book does not hold
    }
    QByteArray bytes;
    bytes.reserve(length);
    while (pageRow != 0) {
        if (!findLongValueRow(mdb, pageRow, &row, &size) || size < 4 ||
            bytes.size() + static_cast<qint64>(size) - 4 > length) {
            return std::nullopt;
        }
        bytes.append(row + 4, static_cast<qsizetype>(size) - 4);
        pageRow = static_cast<int>(mdb_get_int32(const_cast<char*>(row), 0));
    }
    if (bytes.size() != length) {
        return std::nullopt;
    }
    return bytes;
}

// Jet 3 texts are in the file's code page, which the library decodes. The bind size is
// raised for each value so that nothing is cut off: the library writes at most bind size
// bytes and says nothing.
std::optional<QString> jet3TextValue(MdbHandle* mdb, int type, const MdbField& field,
                                     qint64 fileSize) {
    qint64 stored = field.siz;
    if (type == MDB_MEMO) {
        if (field.siz < MDB_MEMO_OVERHEAD) {
            return QString();
        }
        stored = mdb_get_int32(mdb->pg_buf, field.start) & 0x3fffffff;
    }
    if (stored > fileSize) {
        return std::nullopt;
    }
    // Decoding turns one stored byte into at most three bytes of UTF-8.
    const auto room = static_cast<size_t>(std::max<qint64>(MDB_BIND_SIZE, stored * 3 + 16));
    mdb_set_bind_size(mdb, room);
    std::unique_ptr<char, TextFreer> text(
        mdb_col_to_string(mdb, mdb->pg_buf, field.start, type, field.siz));
    if (!text) {
        return std::nullopt;
    }
    const size_t length = std::strlen(text.get());
    if (length + 1 >= room) {
        return std::nullopt;
    }
    if (type == MDB_MEMO && stored > 0 && length == 0) {
        return std::nullopt;  // the long-value pages it points to could not be read
    }
    return QString::fromUtf8(text.get(), static_cast<qsizetype>(length));
}

std::optional<QString> textValue(MdbHandle* mdb, int type, const MdbField& field, qint64 fileSize) {
    if (IS_JET3(mdb)) {
        return jet3TextValue(mdb, type, field, fileSize);
    }
    if (type == MDB_TEXT) {
        return decodeJet4Text(reinterpret_cast<const char*>(mdb->pg_buf) + field.start, field.siz);
    }
    const std::optional<QByteArray> bytes = memoBytes(mdb, field, fileSize);
    if (!bytes) {
        return std::nullopt;
    }
    return decodeJet4Text(bytes->constData(), bytes->size());
}

bool wholePages(const QString& path, MdbHandle* mdb) {
    const qint64 size = QFileInfo(path).size();
    return size > 0 && size % mdb->fmt->pg_size == 0;
}

}  // namespace

Result<std::vector<Section>> readAccessTable(const QString& path,
                                             const ProgressCallback& progress) {
    const QByteArray nativePath = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    std::unique_ptr<MdbHandle, HandleCloser> mdb(mdb_open(nativePath.constData(), MDB_NOFLAGS));
    if (!mdb) {
        return unreadableFormat(path);
    }
    if (!wholePages(path, mdb.get())) {
        return incompleteFile(path);
    }
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE)) {
        return damagedFile(path);
    }
    std::unique_ptr<MdbTableDef, TableFreer> table(
        mdb_read_table_by_name(mdb.get(), const_cast<gchar*>("tblMain"), MDB_TABLE));
    if (!table) {
        return noMainTable(path);
    }
    if (!mdb_read_columns(table.get())) {
        return damagedFile(path);
    }
    Columns columns;
    if (auto missing = findColumns(table.get(), &columns)) {
        return missingField(path, *missing);
    }
    if (auto wrong = unsuitableColumn(columns)) {
        return unsuitableField(path, *wrong);
    }

    // The library walks the table's page map without looking whether there is one.
    if (table->usage_map == nullptr || table->map_sz < kSmallestPageMap) {
        return damagedFile(path);
    }
    const qint64 expected = table->num_rows;
    std::vector<Section> rows;
    // The count comes from the file: trusted for nothing more than a hint.
    const qint64 fileSize = QFileInfo(path).size();
    rows.reserve(static_cast<size_t>(std::clamp<qint64>(expected, 0, fileSize / 64)));
    std::vector<MdbField> fields(table->num_cols);
    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        // The row just read is cracked again to tell NULL from the empty text.
        int rowStart = 0;
        size_t rowSize = 0;
        if (mdb_find_row(mdb.get(), static_cast<int>(table->cur_row) - 1, &rowStart, &rowSize) !=
            0) {
            return damagedFile(path);
        }
        if (mdb_crack_row(table.get(), rowStart & kOffsetMask, rowSize, fields.data()) < 0) {
            return damagedFile(path);
        }
        Section section;
        std::array<std::optional<QString>, 5> texts;
        std::array<std::optional<qint64>, 5> numbers;
        for (size_t field = 0; field < kFieldNames.size(); ++field) {
            const MdbField& value = fields[static_cast<size_t>(columns.index[field])];
            if (value.is_null) {
                continue;
            }
            const int type = columns.type[field];
            if (isWholeNumberType(type)) {
                numbers[field] = wholeNumber(mdb.get(), type, value.start);
                continue;
            }
            texts[field] = textValue(mdb.get(), type, value, fileSize);
            if (!texts[field]) {
                return damagedFile(path);
            }
        }
        if (!numbers[0]) {
            return sectionWithoutId(path);
        }
        section.id = *numbers[0];
        section.page = numbers[1];
        if (texts[1]) {
            const QString page = texts[1]->trimmed();
            bool isNumber = page.isEmpty();
            if (!page.isEmpty()) {
                section.page = page.toLongLong(&isNumber);
            }
            if (!isNumber) {
                return pageNotNumber(path, section.id, *texts[1]);
            }
        }
        section.roman = std::move(texts[2]);
        section.body = std::move(texts[3]);
        section.note = std::move(texts[4]);
        // The old file has no row identity of its own to give: the row's place in it stands
        // in, so that notes kept for its sections are told apart.
        section.rowId = static_cast<qint64>(rows.size()) + 1;
        rows.push_back(std::move(section));
        if (rows.size() % 256 == 0 && !progress(static_cast<qint64>(rows.size()), expected)) {
            return cancelledReading(path);
        }
    }
    // A page that cannot be read ends the library's scan early without a word.
    if (static_cast<qint64>(rows.size()) != expected) {
        return damagedFile(path);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Section& a, const Section& b) { return a.id < b.id; });
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].id == rows[i - 1].id) {
            return sectionTwice(path, rows[i].id);
        }
    }
    if (!progress(expected, expected)) {
        return cancelledReading(path);
    }
    return rows;
}

}  // namespace orlenta::engine
