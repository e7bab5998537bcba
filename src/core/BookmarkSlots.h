#pragma once

#include <QString>
#include <QVariant>

#include <array>

namespace orlenta::core {

// Ten slots in four parallel tables; slots 0 to 8 are the reader's nine bookmarks.
struct BookmarkSlots {
    static constexpr int kCount = 10;
    std::array<QString, kCount> text;
    std::array<QString, kCount> section;
    std::array<QString, kCount> page;
    std::array<QVariant, kCount> id;
};

}  // namespace orlenta::core
