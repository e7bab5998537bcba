#pragma once

#include "ScriptedPlatform.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

namespace orlenta::testing {

// A PDF file standing in for the printer: chosen in the scripted printer dialog, then read
// back with poppler's pdfinfo and pdftotext, which know nothing of how it was made.
class PdfPrintout {
  public:
    PdfPrintout();

    QString path() const { return path_; }
    // Queues the reader's OK in the printer dialog, printing to this file.
    void pick(ScriptedDialogs& dialogs, int copies = 1,
              QPageLayout::Orientation orientation = QPageLayout::Portrait) const;

    bool exists() const;
    int pageCount() const;
    // In points, as the file gives it.
    QSizeF pageSize() const;
    // The text of one page (from 1), or of the whole file, line by line as laid out on the
    // page, empty lines kept; poppler ends every line with LF and every page with FF.
    QString text(int page = 0) const;

  private:
    QTemporaryDir dir_;
    QString path_;
};

// A poppler tool's standard output; empty (and a warning) when it cannot be run.
QString runPdfTool(const QString& program, const QStringList& arguments);

}  // namespace orlenta::testing
