#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace orlenta::engine {

// A case-folded text as scans read it: one byte a character when every folded
// character is below U+0100 (most prose), 16-bit units otherwise. Offsets are the
// same in both forms, and a view never owns or copies what it shows.
class FoldedText {
  public:
    constexpr FoldedText() = default;
    FoldedText(QStringView wide) : wide_(wide.utf16()), size_(wide.size()) {}
    FoldedText(QLatin1StringView narrow)
        : narrow_(reinterpret_cast<const unsigned char*>(narrow.data())), size_(narrow.size()) {}
    static FoldedText ofBytes(const unsigned char* data, qsizetype size) {
        FoldedText text;
        text.narrow_ = data;
        text.size_ = size;
        return text;
    }

    bool isNarrow() const { return narrow_ != nullptr; }
    const unsigned char* narrow() const { return narrow_; }
    const char16_t* wide() const { return wide_; }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    char16_t at(qsizetype i) const { return narrow_ ? char16_t(narrow_[i]) : wide_[i]; }

    QString toString() const {
        return narrow_ ? QString::fromLatin1(reinterpret_cast<const char*>(narrow_), size_)
                       : QStringView(wide_, size_).toString();
    }
    // Unit by unit, as QStringView::compare orders texts.
    int compare(QStringView other) const {
        const qsizetype common = size_ < other.size() ? size_ : other.size();
        const char16_t* theirs = other.utf16();
        for (qsizetype i = 0; i < common; ++i) {
            const char16_t mine = at(i);
            if (mine != theirs[i]) {
                return mine < theirs[i] ? -1 : 1;
            }
        }
        return size_ == other.size() ? 0 : (size_ < other.size() ? -1 : 1);
    }

  private:
    const unsigned char* narrow_ = nullptr;
    const char16_t* wide_ = nullptr;
    qsizetype size_ = 0;
};

}  // namespace orlenta::engine
