/*
 * Finds where a paragraph's first line stands on screen, and lets in pasted or dropped data only
 * as plain text with uniform line breaks. One test for usable text serves both the offer and the
 * insertion.
 */
#include "platform/TextBoxEditor.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

namespace orlenta::platform {
namespace {

bool offersText(const QMimeData* source) {
    return source != nullptr && source->hasText() && !source->text().isEmpty();
}

}  // namespace

TextBoxEditor::TextBoxEditor(QWidget* parent) : QPlainTextEdit(parent) {}

QRectF TextBoxEditor::firstLineOf(int position) const {
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0) {
        return {};
    }
    // The block's geometry is in content coordinates; contentOffset brings in the scrolling.
    const QRectF paragraph = blockBoundingGeometry(block).translated(contentOffset());
    const QTextLine first = block.layout()->lineAt(0);
    return {paragraph.left(), paragraph.top() + first.y(), paragraph.width(), first.height()};
}

bool TextBoxEditor::canInsertFromMimeData(const QMimeData* source) const {
    return offersText(source);
}

void TextBoxEditor::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !offersText(source)) {
        return;
    }
    QString text = source->text();
    // Pairs go first: were lone CRs replaced before them, each CR LF would become two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insertPlainText(text);
    ensureCursorVisible();
}

}  // namespace orlenta::platform
