/*
 * Encodes the pieces a database file is assembled from: texts, table definitions, page usage maps
 * and the header page. The functions work on their arguments alone and return new bytes, except
 * scrambleHeader(), which changes its page in place. The Format decides sizes and offsets where
 * Jet 3 and Jet 4 differ, and with them how texts and column names are encoded.
 */
#include "JetFileParts.h"

#include <algorithm>
#include <array>

namespace orlenta::testing::jet {

QByteArray utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()),
                      static_cast<qsizetype>(text.size()) * 2);
}

QByteArray codePageBytes(const QString& text, quint16 codePage) {
    // Entry i stands for byte 0x80 + i, so a match at entry 3 gives 0x83. A zero entry never
    // matches, because code units below 0x80 are dealt with before the search.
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
        if (codePage == 1251 && u >= 0x0410 && u <= 0x044F) {
            bytes.append(static_cast<char>(0xC0 + (u - 0x0410)));
            continue;
        }
        // Whatever none of the cases covers becomes a question mark. The loop goes by UTF-16
        // units, so a character stored as a surrogate pair gives two.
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

QByteArray encodeText(const QString& text, bool compress, const Format& format) {
    if (!format.jet4) {
        return codePageBytes(text, format.codePage);
    }
    const bool fits = std::all_of(text.begin(), text.end(),
                                  [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 0xff; });
    // An empty text passes the one-byte test but must not get the marker, or it would no longer be
    // empty. Compressed, é becomes FF FE E9; a text with a single Ω stays in UTF-16 as a whole.
    if (!compress || !fits || text.isEmpty()) {
        return utf16(text);
    }
    return QByteArray("\xff\xfe", 2) + text.toLatin1();
}

QByteArray tableDefinition(const Format& format, const Layout& layout, bool system,
                           quint32 rowCount, quint32 nextAutoNumber, quint32 usageMap,
                           quint32 freeMap) {
    // The definition is written as a single page, so the column entries and names together must
    // fit in it.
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
    // Entries start at 63 in Jet 4 and at 43 in Jet 3, and the names follow the last one. Five
    // columns put the names at 63 + 5 * 25 = 188 or 43 + 5 * 18 = 133.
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
        page[flags] = static_cast<char>((column.fixed() ? 0x01 : 0x00) | 0x02 |
                                        (column.autoNumber ? 0x04 : 0x00));
        put16(page, at + (format.jet4 ? 21 : 14), static_cast<quint32>(layout.fixedOffset[i]));
        put16(page, at + (format.jet4 ? 23 : 16), static_cast<quint32>(column.size(format.jet4)));
    }
    for (const ColumnShape& column : layout.columns) {
        const QByteArray name =
            format.jet4 ? utf16(column.name) : codePageBytes(column.name, format.codePage);
        if (format.jet4) {
            // The length counts bytes, not characters: for ID it is 4 here and 2 in Jet 3.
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
    put32(page, 8, static_cast<quint32>(at - 8));
    if (format.jet4) {
        put16(page, 2, static_cast<quint32>(format.pageSize - at - 8));
    }
    return page;
}

QByteArray usageMap(quint32 firstPage, quint32 pageCount, bool used) {
    QByteArray map;
    map.append('\0');
    append32(map, firstPage);
    // Ten used pages give 17 / 8 + 1 = 3 bytes: FF 03 00. With used false the map has the same
    // size and no bit set.
    QByteArray bits((pageCount + 7) / 8 + 1, '\0');
    for (quint32 i = 0; used && i < pageCount; ++i) {
        bits[i / 8] = static_cast<char>(bits[i / 8] | (1 << (i % 8)));
    }
    map.append(bits);
    return map;
}

// This is RC4 with a fixed key: the first two loops set up the state, the last one XORs the key
// stream over the page from 0x18 on. Running it again restores the bytes, and those before 0x18
// stay readable.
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
    page.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    page[0x14] = format.jet4 ? 0x01 : 0x00;
    put16(page, 0x3c, format.codePage);
    put16(page, format.jet4 ? 0x6e : 0x3a, 0x409);
    // Has to come last: the code page and sort order lie in the scrambled range, and a field set
    // afterwards would be garbled when read.
    scrambleHeader(page, format.jet4 ? 128 : 126);
    return page;
}

}  // namespace orlenta::testing::jet
