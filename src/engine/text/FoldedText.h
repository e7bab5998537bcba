#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace orlenta::engine {

// A case-folded text as scans read it: one byte a character when every folded
// character is below U+0100 (most prose), 16-bit units otherwise. Offsets are the
// same in both forms, and a view never owns or copies what it shows.
class FoldedText {
  public:
    constexpr FoldedText() = default;
    FoldedText(QStringView wide) : data_(wide.utf16()), size_(sizeOf(wide.size())) {}
    FoldedText(QLatin1StringView narrow)
        : data_(narrow.data()), size_(sizeOf(narrow.size())), narrow_(narrow.data() != nullptr) {}
    static FoldedText ofBytes(const unsigned char* data, qsizetype size) {
        FoldedText text;
        text.data_ = data;
        text.size_ = sizeOf(size);
        text.narrow_ = data != nullptr;
        return text;
    }

    bool isNarrow() const { return narrow_; }
    const unsigned char* narrow() const {
        return narrow_ ? static_cast<const unsigned char*>(data_) : nullptr;
    }
    const char16_t* wide() const { return narrow_ ? nullptr : static_cast<const char16_t*>(data_); }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    char16_t at(qsizetype i) const { return narrow_ ? char16_t(narrow()[i]) : wide()[i]; }

    QString toString() const {
        return narrow_ ? QString::fromLatin1(static_cast<const char*>(data_), size())
                       : QStringView(wide(), size()).toString();
    }
    // Unit by unit, as QStringView::compare orders texts.
    int compare(QStringView other) const {
        const qsizetype common = size() < other.size() ? size() : other.size();
        const char16_t* theirs = other.utf16();
        for (qsizetype i = 0; i < common; ++i) {
            const char16_t mine = at(i);
            if (mine != theirs[i]) {
                return mine < theirs[i] ? -1 : 1;
            }
        }
        return size() == other.size() ? 0 : (size() < other.size() ? -1 : 1);
    }

  private:
    // A column holds one view a row, so a view is kept to sixteen bytes: no text SQLite
    // hands over comes near four gigabytes.
    static std::uint32_t sizeOf(qsizetype size) { return static_cast<std::uint32_t>(size); }

    const void* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool narrow_ = false;
};

}  // namespace orlenta::engine
