#pragma once

#include "output/PagePrinter.h"

#include <QStringList>

namespace orlenta::testing {

// Records what would have been printed; the printer dialog's answer and a failing page
// are scripted.
class RecordingPagePrinter : public output::PagePrinter {
  public:
    bool ShowPrinterDialog(QWidget* /*parent*/) override {
        ++dialogsShown;
        return dialogAnswer;
    }
    engine::Result<void> PrintText(const QString& text) override {
        if (failOnPage == pages.size()) {
            return engine::Error{failure};
        }
        pages.append(text);
        return {};
    }

    bool dialogAnswer = true;
    QString failure;
    // The index of the page that fails, or -1 for none.
    qsizetype failOnPage = -1;
    int dialogsShown = 0;
    QStringList pages;
};

}  // namespace orlenta::testing
