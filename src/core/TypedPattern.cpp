#include "core/TypedPattern.h"

#include "engine/criteria/Pattern.h"

namespace orlenta::core {

std::optional<QString> TypedPatternProblem(const QString& typed, SearchedAs searched) {
    QStringView looked = typed;
    if (searched == SearchedAs::Trimmed) {
        // Blanks in front stay: outside any bracket they change nothing but where the
        // characters are counted from, which is the reader's own text.
        while (looked.endsWith(QLatin1Char(' '))) {
            looked.chop(1);
        }
    }
    if (looked.isEmpty()) {
        return std::nullopt;
    }
    const auto compiled = engine::LikePattern::compile(looked);
    if (compiled) {
        return std::nullopt;
    }
    return compiled.message();
}

}  // namespace orlenta::core
