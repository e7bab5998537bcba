/*
 * Reads and copies compiled LIKE patterns. A moved-from pattern has no compiled_, so the accessors
 * test it first and then match nothing or return empty or null.
 */
#include "engine/criteria/Pattern.h"

#include "engine/criteria/CompiledPattern.h"
#include "engine/text/CaseFold.h"

namespace orlenta::engine {

using pattern::Segment;

// A segment holding a wildcard is skipped whole: abc*defg? yields "abc". Of equal lengths the
// first wins.
QStringView LikePattern::requiredText() const {
    QStringView longest;
    if (compiled_) {
        for (const Segment& segment : compiled_->segments) {
            if (segment.literalOnly && segment.searcher.size() > longest.size()) {
                longest = segment.searcher.needle();
            }
        }
    }
    return longest;
}

// The pointer lasts only as long as this pattern's compiled_.
const SubstringSearcher* LikePattern::containedText() const {
    if (!compiled_ || compiled_->shape != Compiled::Shape::Contains) {
        return nullptr;
    }
    return &compiled_->segments.front().searcher;
}

bool LikePattern::matches(QStringView text) const {
    return compiled_ && matchesFolded(foldForSearch(text, compiled_->rule));
}

LikePattern::LikePattern(std::unique_ptr<Compiled> compiled) : compiled_(std::move(compiled)) {}

LikePattern::LikePattern(const LikePattern& other)
    : compiled_(other.compiled_ ? std::make_unique<Compiled>(*other.compiled_) : nullptr) {}

LikePattern& LikePattern::operator=(const LikePattern& other) {
    if (this != &other) {
        compiled_ = other.compiled_ ? std::make_unique<Compiled>(*other.compiled_) : nullptr;
    }
    return *this;
}

// Defaulted here because unique_ptr must see Compiled complete to destroy it.
LikePattern::LikePattern(LikePattern&&) noexcept = default;
LikePattern& LikePattern::operator=(LikePattern&&) noexcept = default;
LikePattern::~LikePattern() = default;

}  // namespace orlenta::engine
