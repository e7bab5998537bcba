/*
 * Applies RC4 to a fixed stretch of a header page, and uses that to tell whether an ACE file holds
 * a nonzero database key.
 */
#include "engine/oldformat/AccessHeader.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <utility>

namespace orlenta::engine {

namespace {

constexpr int kScrambledFrom = 0x18;
// Counted from the page's start, 38 bytes into the scrambled part, so it means something only
// after unscrambling.
constexpr int kDatabaseKey = 0x3e;
constexpr int kVersion = 0x14;
constexpr char kAceVersionFrom = 0x02;  // 0x00 is Jet 3, 0x01 Jet 4

}  // namespace

void unscrambleAccessHeader(QByteArray& page, bool jet3) {
    // RC4 with a key every copy of the format shares.
    const std::array<std::uint8_t, 4> key = {0xc7, 0xda, 0x39, 0x6b};
    const int length = jet3 ? 126 : 128;
    // A page too short for the whole stretch is left untouched, and the caller is not told.
    if (page.size() < kScrambledFrom + length) {
        return;
    }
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
        page[kScrambledFrom + n] =
            static_cast<char>(page[kScrambledFrom + n] ^ state[(state[i] + state[j]) & 0xff]);
    }
}

bool isPasswordProtectedAceFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray head = file.read(kScrambledFrom + 128);
    // The size is tested first because the version byte is then read by index; a short file counts
    // as not protected.
    if (head.size() < kScrambledFrom + 128 ||
        head.mid(4, 15) != QByteArrayLiteral("Standard ACE DB") ||
        head[kVersion] < kAceVersionFrom) {
        return false;
    }
    unscrambleAccessHeader(head, false);
    return head.mid(kDatabaseKey, 4) != QByteArray(4, '\0');
}

}  // namespace orlenta::engine
