#include "platform/FontFamilies.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <array>

namespace orlenta::platform {
namespace {

struct StandIn {
    QLatin1StringView windows;
    QLatin1StringView local;
};

// The dialog font of the old forms draws as the sans stand-in, as the application font does.
constexpr std::array kStandIns = {
    StandIn{QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif")},
    StandIn{QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
    StandIn{QLatin1StringView("Courier New"), QLatin1StringView("Liberation Mono")},
    StandIn{QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans")},
};

}  // namespace

QString LocalFontFamily(const QString& family) {
    const auto standIn = std::find_if(kStandIns.begin(), kStandIns.end(), [&](const StandIn& s) {
        return family.compare(s.windows, Qt::CaseInsensitive) == 0;
    });
    if (standIn == kStandIns.end()) {
        return family;
    }
    // families() is a walk over the list fontconfig gave at start; hasFamily() would ask
    // fontconfig again for aliases, which costs what this spares.
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive) ||
        !installed.contains(standIn->local, Qt::CaseInsensitive)) {
        return family;
    }
    return standIn->local;
}

}  // namespace orlenta::platform
