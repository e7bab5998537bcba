#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace orlenta::platform {

// The editor under every multi-line box the program shows. A paste or a drop brings plain
// text or nothing: data that offers no text is refused before Qt's own insertion sees it,
// since Qt 6.4 reads past the end of an empty format list there and crashes (a clipboard
// whose owner has gone lists no formats). Line breaks of any kind arrive as the editor's one.
class TextBoxEditor : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextBoxEditor(QWidget* parent = nullptr);

    // A strip left of the text, outside it: what is drawn there is never part of the text,
    // its selection, the clipboard or a print.
    void setLeftMargin(int pixels) { setViewportMargins(pixels, 0, 0, 0); }
    // The first line of the paragraph holding this editor position, in the viewport's
    // coordinates; empty when there is no such paragraph.
    QRectF firstLineOf(int position) const;

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace orlenta::platform
