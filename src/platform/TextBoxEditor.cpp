#include "platform/TextBoxEditor.h"

#include <QMimeData>

namespace orlenta::platform {
namespace {

bool offersText(const QMimeData* source) {
    return source != nullptr && source->hasText() && !source->text().isEmpty();
}

}  // namespace

TextBoxEditor::TextBoxEditor(QWidget* parent) : QPlainTextEdit(parent) {}

bool TextBoxEditor::canInsertFromMimeData(const QMimeData* source) const {
    return offersText(source);
}

void TextBoxEditor::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !offersText(source)) {
        return;
    }
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insertPlainText(text);
    ensureCursorVisible();
}

}  // namespace orlenta::platform
