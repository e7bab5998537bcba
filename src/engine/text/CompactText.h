#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orlenta::engine {

// A section's body as the book holds it: NULL, or a text kept in as few bytes as it
// allows. Most prose is its own case-folded copy (which finds scan anyway) plus the few
// places that were capitals; the rest is Latin-1 bytes or, beyond Latin-1, UTF-16.
// It reads like std::optional<QString>: the text is rebuilt each time it is asked for,
// and copies share what they hold.
class CompactText {
  public:
    enum class Form : std::uint8_t {
        Null,
        Folded,  // the folded bytes; capitals_ marks where the text had capitals
        Latin1,
        Utf16,
    };

    CompactText() = default;
    CompactText(std::nullopt_t) {}
    CompactText(QStringView text);
    CompactText(const QString& text) : CompactText(QStringView(text)) {}
    CompactText(const std::optional<QString>& text);

    // The text is `size` bytes at `data` (Folded or Latin1) or units (Utf16), with the
    // capitals of a folded text as gaps in `capitals`; `keep` owns all of it.
    static CompactText of(Form form, const void* data, qsizetype size,
                          const unsigned char* capitals, qsizetype capitalsBytes,
                          std::shared_ptr<const void> keep);

    Form form() const { return form_; }
    bool has_value() const { return form_ != Form::Null; }
    explicit operator bool() const { return has_value(); }
    // Characters in the text (UTF-16 units), 0 for NULL.
    qsizetype size() const { return size_; }

    // The text, rebuilt; the empty text for NULL.
    QString toString() const;
    QString value() const;  // throws std::bad_optional_access for NULL
    QString value_or(const QString& otherwise) const {
        return has_value() ? toString() : otherwise;
    }
    QString operator*() const { return toString(); }
    struct Shown {
        QString text;
        const QString* operator->() const { return &text; }
    };
    Shown operator->() const { return Shown{toString()}; }
    operator std::optional<QString>() const {
        return has_value() ? std::optional<QString>(toString()) : std::nullopt;
    }

    friend bool operator==(const CompactText& a, const CompactText& b);
    friend bool operator==(const CompactText& a, const std::optional<QString>& b);
    friend bool operator==(const CompactText& a, const QString& b);

  private:
    std::shared_ptr<const void> keep_;
    const void* data_ = nullptr;
    const unsigned char* capitals_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capitalsBytes_ = 0;
    Form form_ = Form::Null;
};

// The places where a text had capitals that its folded bytes have in lower case, as
// gaps between them, seven bits a byte: prose has a capital every few dozen letters.
class CapitalGaps {
  public:
    void clear() {
        bytes_.clear();
        last_ = -1;
    }
    void add(qsizetype at) {
        auto gap = static_cast<std::uint64_t>(at - last_ - 1);
        last_ = at;
        while (gap >= 0x80) {
            bytes_.push_back(static_cast<char>(0x80 | (gap & 0x7F)));
            gap >>= 7;
        }
        bytes_.push_back(static_cast<char>(gap));
    }
    const unsigned char* data() const {
        return reinterpret_cast<const unsigned char*>(bytes_.data());
    }
    qsizetype size() const { return static_cast<qsizetype>(bytes_.size()); }
    // Whether holding the folded bytes and these gaps is worth it against a plain copy.
    bool fewFor(qsizetype textSize) const { return size() <= textSize / 8; }

  private:
    std::string bytes_;
    qsizetype last_ = -1;
};

// Puts back the capitals that `gaps` marks in a folded text.
template <typename Unit>
void restoreCapitals(Unit* text, const unsigned char* gaps, qsizetype bytes) {
    qsizetype at = -1;
    for (qsizetype i = 0; i < bytes;) {
        std::uint64_t gap = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char byte = gaps[i++];
            gap |= std::uint64_t(byte & 0x7F) << shift;
            if (byte < 0x80) {
                break;
            }
        }
        at += static_cast<qsizetype>(gap) + 1;
        text[at] = static_cast<Unit>(text[at] - 0x20);  // a capital is its fold less 0x20
    }
}

}  // namespace orlenta::engine
