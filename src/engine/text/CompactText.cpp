/*
 * Packs a text into the smallest of three forms and rebuilds it on demand. The constructor tries
 * folded bytes with capital gaps, then Latin-1, then UTF-16, copies the result into one block and
 * passes it to of(), which ties the pointers to their owner. toString() reverses whichever form
 * was chosen. The comparisons go through it too, so two texts are equal by content even when held
 * in different forms.
 */
#include "engine/text/CompactText.h"

#include "engine/text/CompactFold.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace orlenta::engine {

namespace {

std::shared_ptr<void> takeBlock(size_t bytes) {
    void* block = std::malloc(bytes);
    if (!block) {
        throw std::bad_alloc();
    }
    return std::shared_ptr<void>(block, std::free);
}

}  // namespace

// A text of its own, outside any book's arena (a section built in memory, or read from
// an old-format book): the same forms, in one block of the size it needs.
CompactText::CompactText(QStringView text) : size_(static_cast<std::uint32_t>(text.size())) {
    // Set before the empty check, so that an empty text counts as a value and stays distinct from
    // NULL; its data pointer remains null.
    form_ = Form::Latin1;
    const auto n = static_cast<size_t>(text.size());
    if (n == 0) {
        return;
    }
    std::vector<unsigned char> folded(n);
    CapitalGaps capitals;
    // fewFor allows one gap byte per eight characters, rounded down. "Note" has one gap byte
    // against 4 / 8 = 0, so it goes on to Latin-1.
    if (foldWithCapitals(text, folded.data(), capitals) && capitals.fewFor(text.size())) {
        const auto gaps = static_cast<size_t>(capitals.size());
        std::shared_ptr<void> block = takeBlock(n + gaps);
        auto* bytes = static_cast<unsigned char*>(block.get());
        std::memcpy(bytes, folded.data(), n);
        std::memcpy(bytes + n, capitals.data(), gaps);
        *this = of(Form::Folded, bytes, text.size(), bytes + n, capitals.size(), std::move(block));
    } else if (fitsLatin1(text)) {
        std::shared_ptr<void> block = takeBlock(n);
        auto* bytes = static_cast<unsigned char*>(block.get());
        std::transform(text.begin(), text.end(), bytes,
                       [](QChar c) { return static_cast<unsigned char>(c.unicode()); });
        *this = of(Form::Latin1, bytes, text.size(), nullptr, 0, std::move(block));
    } else {
        std::shared_ptr<void> block = takeBlock(n * sizeof(char16_t));
        std::memcpy(block.get(), text.utf16(), n * sizeof(char16_t));
        // Read before the call: arguments are evaluated in no fixed order, and block may already
        // be moved from.
        void* units = block.get();
        *this = of(Form::Utf16, units, text.size(), nullptr, 0, std::move(block));
    }
}

CompactText::CompactText(const std::optional<QString>& text) {
    if (text) {
        *this = CompactText(QStringView(*text));
    }
}

CompactText CompactText::of(Form form, const void* data, qsizetype size,
                            const unsigned char* capitals, qsizetype capitalsBytes,
                            std::shared_ptr<const void> keep) {
    // Nothing is copied here, so data and capitals must stay valid for as long as keep is held.
    CompactText text;
    text.form_ = form;
    text.data_ = data;
    text.size_ = static_cast<std::uint32_t>(size);
    text.capitals_ = capitals;
    text.capitalsBytes_ = static_cast<std::uint32_t>(capitalsBytes);
    text.keep_ = std::move(keep);
    return text;
}

QString CompactText::toString() const {
    const auto* bytes = static_cast<const char*>(data_);
    switch (form_) {
        case Form::Null:
            return QString();
        case Form::Latin1:
            // An empty text stays apart from NULL, as SQLite hands it over.
            return size_ == 0 ? QString(QLatin1StringView("")) : QString::fromLatin1(bytes, size_);
        case Form::Utf16:
            return QString(static_cast<const QChar*>(data_), size_);
        case Form::Folded:
            break;
    }
    // The folded bytes are widened first, then corrected in place. Gap bytes 0 and 4 mark the
    // characters at 0 and 5.
    QString text = QString::fromLatin1(bytes, size_);
    restoreCapitals(reinterpret_cast<char16_t*>(text.data()), capitals_, capitalsBytes_);
    return text;
}

QString CompactText::value() const {
    if (!has_value()) {
        throw std::bad_optional_access();
    }
    return toString();
}

bool operator==(const CompactText& a, const CompactText& b) {
    // toString() is empty for NULL as well, so has_value() must be compared to tell the two apart.
    return a.has_value() == b.has_value() && a.toString() == b.toString();
}

bool operator==(const CompactText& a, const std::optional<QString>& b) {
    return a.has_value() == b.has_value() && (!b || a.toString() == *b);
}

bool operator==(const CompactText& a, const QString& b) {
    return a.has_value() && a.toString() == b;
}

}  // namespace orlenta::engine
