#pragma once

#include <QLocale>
#include <QTranslator>

namespace orlenta::app {

// The reader's language for as long as this lives: Orlenta's own texts, carried inside the
// program, and Qt's (the standard buttons and dialogs) from the system's Qt translations,
// each where there is one for the locale. Under C or English the texts stay as written.
class Translations {
  public:
    explicit Translations(const QLocale& locale = QLocale::system());
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

  private:
    // Each translator removes itself from the application when it goes.
    QTranslator own_;
    QTranslator qt_;
};

}  // namespace orlenta::app
