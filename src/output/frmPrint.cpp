#include "output/frmPrint.h"

#include "platform/FontFamilies.h"
#include "platform/TextBoxEditor.h"
#include "platform/TwipGeometry.h"

#include <QPlainTextEdit>

namespace orlenta::output {

frmPrint::frmPrint(const platform::Twips& twips)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(tr("Print"));
    // On the screen only for the moment of printing; the reader's window keeps the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The page is white on paper whatever the desktop's colours are.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setTwipRect(this, twips, {225, 525, 11400, 8775});

    auto* editor = new platform::TextBoxEditor(this);
    txtPrintEditor = editor;
    txtPrintEditor->setObjectName(QStringLiteral("txtPrint"));
    txtPrintEditor->setFrameShape(QFrame::NoFrame);
    txtPrintEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtPrintEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No caret on the printed page.
    txtPrintEditor->setReadOnly(true);
    txtPrintEditor->setFocusPolicy(Qt::NoFocus);
    QFont font;
    // Arial's stand-in has its metrics, so the page breaks its lines the same way.
    font.setFamily(platform::LocalFontFamily(QStringLiteral("Arial")));
    font.setPointSizeF(11.25);
    font.setBold(true);
    txtPrintEditor->setFont(font);
    setTwipRect(txtPrintEditor, twips, {105, 105, 11250, 8100});
    txtPrint = new platform::TextBox(editor);
}

}  // namespace orlenta::output
