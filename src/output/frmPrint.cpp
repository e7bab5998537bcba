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
    // The printed page is this window drawn to paper: its size keeps to the screen, not the
    // desktop's font, so a page breaks its lines the same under any desktop.
    const platform::Twips page = twips.withoutFontGrowth();
    setTwipRect(this, page, {225, 525, 11400, 8775});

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
    setTwipRect(txtPrintEditor, page, {105, 105, 11250, 8100});
    txtPrint = new platform::TextBox(editor);
}

}  // namespace orlenta::output
