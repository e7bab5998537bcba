/*
 * Loads two translators for the locale and installs each one whose file was found; a failed load
 * leaves the other unaffected.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orlenta::app {

Translations::Translations(const QLocale& locale) {
    if (own_.load(locale, QStringLiteral("orlenta"), QStringLiteral("_"),
                  QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&own_);
    }
    // Installed second, so Qt asks this translator before the program's own.
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

}  // namespace orlenta::app
