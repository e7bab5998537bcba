#pragma once

// The pieces of the test-only old-format writer that do not depend on how pages are filled:
// the two formats, column layouts, text encodings and the fixed page structures.
#include "JetFile.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace orlenta::testing::jet {

// What differs between the two versions in the few structures written here.
struct Format {
    bool jet4 = true;
    int pageSize = 4096;
    int rowCount = 12;  // data and long-value pages: row count here, row offsets after it
    int inlineLimit = 256;
    int singlePageLimit = 4000;
    quint16 codePage = 1252;
    int rowTable() const { return rowCount + 2; }
    int chunkSize() const { return pageSize - rowTable() - 2 - 4; }  // one piece per page
};

inline Format formatOf(const JetTable& table) {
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
constexpr std::uint8_t kTypeInteger = 0x03;
constexpr std::uint8_t kTypeLong = 0x04;
constexpr std::uint8_t kTypeText = 0x0A;
constexpr std::uint8_t kTypeOle = 0x0B;
constexpr std::uint8_t kTypeMemo = 0x0C;

inline void put16(QByteArray& bytes, int at, quint32 value) {
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

inline void put32(QByteArray& bytes, int at, quint32 value) {
    put16(bytes, at, value & 0xffff);
    put16(bytes, at + 2, value >> 16);
}

inline void append16(QByteArray& bytes, quint32 value) {
    bytes.append(2, '\0');
    put16(bytes, static_cast<int>(bytes.size()) - 2, value);
}

inline void append32(QByteArray& bytes, quint32 value) {
    bytes.append(4, '\0');
    put32(bytes, static_cast<int>(bytes.size()) - 4, value);
}

QByteArray utf16(const QString& text);
// Windows code pages 1252 and 1251, as far as the tests use them.
QByteArray codePageBytes(const QString& text, quint16 codePage);
QByteArray encodeText(const QString& text, bool compress, const Format& format);

struct ColumnShape {
    QString name;
    std::uint8_t type = kTypeMemo;
    bool autoNumber = false;
    bool fixed() const { return type == kTypeLong || type == kTypeInteger; }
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

QByteArray tableDefinition(const Format& format, const Layout& layout, bool system,
                           quint32 rowCount, quint32 nextAutoNumber, quint32 usageMap,
                           quint32 freeMap);
QByteArray usageMap(quint32 firstPage, quint32 pageCount, bool used);
QByteArray headerPage(const Format& format);
// The header page is scrambled from 0x18 on (length bytes) with a fixed RC4 key; scrambling
// again unscrambles it.
void scrambleHeader(QByteArray& page, int length);

}  // namespace orlenta::testing::jet
