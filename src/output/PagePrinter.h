#pragma once

#include "engine/base/Result.h"

#include <QString>

class QWidget;

namespace orlenta::output {

// Prints blocks of text one page each on the printer the reader chose last. The main
// window's File menu and the feast wizard share one.
class PagePrinter {
  public:
    virtual ~PagePrinter() = default;
    // Shows the printer dialog (copies and printer). False when the reader cancelled;
    // nothing is reported then.
    virtual bool ShowPrinterDialog(QWidget* parent) = 0;
    // Prints the text as exactly one page: what does not fit the page is not printed.
    // A failure says why in words for the reader (the printer or the file and the reason;
    // empty when nothing is known), and the caller reports it.
    virtual engine::Result<void> PrintText(const QString& text) = 0;
};

}  // namespace orlenta::output
