#pragma once

#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QWidget>

class QPlainTextEdit;

namespace orlenta::output {

// The staging window a page is printed from: what txtPrint shows is the page.
class frmPrint : public QWidget {
    Q_OBJECT
  public:
    explicit frmPrint(const platform::Twips& twips);

    QPlainTextEdit* txtPrintEditor;
    platform::TextBox* txtPrint;
};

}  // namespace orlenta::output
