// The LIKE matcher against a plain dynamic-programming matcher, accents kept and ignored. Input:
// the pattern, a NUL byte, the text.
#include "FuzzSupport.h"
#include "ReferenceLike.h"
#include "engine/criteria/Pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orlenta;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first NUL divides the input and later ones stay in the text: a*, NUL, abc gives the
    // pattern a* and the text abc. With no NUL the whole input is the pattern, matched against an
    // empty text.
    const qsizetype split = bytes.indexOf('\0');
    const QString pattern = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString text = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    // The reference is quadratic: keep its table small.
    if (pattern.size() > 300 || text.size() > 2000) {
        return 0;
    }
    for (const engine::AccentRule rule : {engine::AccentRule::Kept, engine::AccentRule::Ignored}) {
        const engine::Result<engine::LikePattern> compiled =
            engine::LikePattern::compile(pattern, rule);
        const std::optional<bool> expected = testing::referenceLike(pattern, text, rule);
        // This check has to come first: mismatch does not return, so past it an expected answer
        // also means a compiled pattern, and value() below may be asked for.
        if (compiled.ok() != expected.has_value()) {
            fuzz::mismatch("the pattern is valid to one matcher only", pattern);
        }
        if (expected && compiled.value().matches(text) != *expected) {
            fuzz::mismatch("the matchers disagree", pattern + QStringLiteral(" / ") + text);
        }
        // Required text is a promise about matching texts alone, and an empty one promises
        // nothing. The text is folded by the same rule before the search.
        if (expected && *expected && !compiled.value().requiredText().isEmpty() &&
            !engine::foldForSearch(text, rule).contains(compiled.value().requiredText())) {
            fuzz::mismatch("a matching text lacks the required text", pattern);
        }
    }
    return 0;
}
