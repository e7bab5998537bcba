#pragma once

#include "output/PagePrinter.h"
#include "platform/CommonDialogs.h"
#include "platform/Twips.h"

#include <QFont>
#include <QPrinter>
#include <QStringList>

#include <memory>

namespace orlenta::engine {
class DataControl;
}

namespace orlenta::output {

class frmPrint;

// Prints each block by showing it in the staging window and printing that window as the
// page. The window is painted onto the printer, not grabbed, so text stays text in a PDF.
// Printed to a file, the file holds every page printed since the printer dialog, as the
// paper would, and is replaced in one step, so a failed print leaves the old file as it was.
// The open book's file is never printed over, not through a link either; its name is read
// at each page, since the book opens after the printer is made.
class StagedPagePrinter : public PagePrinter {
  public:
    StagedPagePrinter(platform::CommonDialogs& dialogs, const platform::Twips& twips,
                      const engine::DataControl& book);
    ~StagedPagePrinter() override;

    bool ShowPrinterDialog(QWidget* parent) override;
    engine::Result<void> PrintText(const QString& text) override;

    // Applied before every page.
    void SetupPrinter();

    // The copies chosen in the printer dialog.
    int Copies() const { return copies_; }
    const QPrinter& printer() const { return printerOnDemand(); }

  private:
    engine::Result<void> printJob(frmPrint& window, const QStringList& pages);
    engine::Result<void> printToFile(frmPrint& window, const QString& target);
    void drawWindow(QPainter& painter, frmPrint& window);

    // Made on first use: making one loads the printing system, which start-up does not need.
    QPrinter& printerOnDemand() const;

    platform::CommonDialogs& dialogs_;
    const platform::Twips& twips_;
    const engine::DataControl& book_;
    // At the screen's resolution the window's image keeps its proportions on the page,
    // fonts included; the printer still gets vectors.
    mutable std::unique_ptr<QPrinter> printer_;
    int copies_ = 1;
    QFont printerFont_;
    QStringList filePages_;
};

}  // namespace orlenta::output
