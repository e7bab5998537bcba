/*
 * Keeps a text with CR LF breaks in step with an editor that holds one character per break, and
 * translates positions between the two counts. Text set by code is stored exactly and at once; an
 * edit in the editor only saves the raw text and marks the rest stale. The exact text and the two
 * parallel lists of pair positions are rebuilt together by syncFromEditor, so whatever reads them
 * has to call it first.
 */
#include "platform/TextBox.h"

#include "platform/TextBoxEditor.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace orlenta::platform {

namespace {

constexpr QChar kCr = QLatin1Char('\r');
constexpr QChar kLf = QLatin1Char('\n');

// toRawText leaves Qt's own separators in the text instead of turning them into line feeds, so
// both kinds are tested.
bool isEditorBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == kLf || c == kCr;
}

// Counts the entries strictly below value, so a position right at a break does not count that
// break: {1, 4} with 4 gives 1.
int countBelow(const std::vector<int>& sorted, int value) {
    return int(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

}  // namespace

// Starting stale makes the first read build the exact text from whatever the editor already holds.
TextBox::TextBox(TextBoxEditor* editor) : QObject(editor), editor_(editor) {
    connect(editor_, &QPlainTextEdit::textChanged, this, &TextBox::onEditorTextChanged);
    shown_ = editor_->document()->toRawText();
    stale_ = true;
}

QString TextBox::text() const {
    syncFromEditor();
    return text_;
}

// Only a CR LF is recorded as a pair. A lone CR becomes a line feed in the editor but stays one
// character on both sides, so it shifts no position: "a\r\nb\rc" shows as "a\nb\nc" with the
// single pair at 1 in both lists.
void TextBox::setText(const QString& text) {
    text_ = text;
    pairStarts_.clear();
    pairShownAt_.clear();
    QString forEditor;
    forEditor.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kCr && i + 1 < text.size() && text[i + 1] == kLf) {
            pairStarts_.push_back(int(i));
            pairShownAt_.push_back(int(forEditor.size()));
            forEditor += kLf;
            ++i;
        } else {
            forEditor += c == kCr ? kLf : c;
        }
    }
    {
        // setPlainText fires textChanged before it returns; unguarded, the handler would announce
        // the change with shown_ and the flags not yet settled, and changed would go out twice.
        const QScopedValueRollback guard(settingText_, true);
        editor_->setPlainText(forEditor);
    }
    shown_ = editor_->document()->toRawText();
    stale_ = false;
    requested_.reset();
    dataChanged_ = true;
    emit changed();
}

void TextBox::onEditorTextChanged() {
    if (settingText_) {
        return;
    }
    QString raw = editor_->document()->toRawText();
    if (raw == shown_) {
        return;  // a change of format only
    }
    shown_ = std::move(raw);
    stale_ = true;
    // The remembered selection was counted in the old text, so it cannot outlive it.
    requested_.reset();
    dataChanged_ = true;
    emit changed();
}

// The editor's text becomes this box's text, each of its line breaks a CR LF.
void TextBox::syncFromEditor() const {
    if (!stale_) {
        return;
    }
    stale_ = false;
    text_.clear();
    text_.reserve(shown_.size() + shown_.size() / 16);
    pairStarts_.clear();
    pairShownAt_.clear();
    const QChar* const begin = shown_.constData();
    const qsizetype size = shown_.size();
    qsizetype chunkStart = 0;
    // Here i is the editor's position, while the size of text_ gives the exact one; they drift
    // apart by one per break. Two lines "a" and "b", each ended by a break, give starts {1, 4} and
    // shown places {1, 3}.
    for (qsizetype i = 0; i < size; ++i) {
        if (isEditorBreak(begin[i])) {
            text_.append(begin + chunkStart, i - chunkStart);
            pairStarts_.push_back(int(text_.size()));
            pairShownAt_.push_back(int(i));
            text_.append(QLatin1String("\r\n"));
            chunkStart = i + 1;
        }
    }
    text_.append(begin + chunkStart, size - chunkStart);
}

// Takes off one for each pair that starts before the position: in "a\r\nb" the b at 3 becomes 2,
// and both 1 and 2 become 1.
int TextBox::toEditor(int position) const {
    syncFromEditor();
    const int clamped = std::clamp(position, 0, int(text_.size()));
    // A position between CR and LF falls before the break.
    return clamped - countBelow(pairStarts_, clamped);
}

// The way back adds one per earlier pair, so 2 becomes 3 again, but 1 can only give 1.
int TextBox::fromEditor(int position) const {
    syncFromEditor();
    const int clamped = std::clamp(position, 0, int(shown_.size()));
    return clamped + countBelow(pairShownAt_, clamped);
}

// Anchor and caret must both match, so once the reader moves either, the remembered numbers are
// passed over without having to be cleared.
bool TextBox::showsRequested(const RequestedSelection& requested) const {
    const QTextCursor cursor = editor_->textCursor();
    return cursor.anchor() == requested.anchor && cursor.position() == requested.position;
}

int TextBox::selStart() const {
    if (requested_ && showsRequested(*requested_)) {
        return requested_->start;
    }
    return fromEditor(editor_->textCursor().selectionStart());
}

void TextBox::setSelStart(int start) {
    syncFromEditor();
    const int clamped = std::clamp(start, 0, int(text_.size()));
    QTextCursor cursor = editor_->textCursor();
    cursor.setPosition(toEditor(clamped));
    editor_->setTextCursor(cursor);
    requested_ = RequestedSelection{clamped, 0, cursor.anchor(), cursor.position()};
}

int TextBox::selLength() const {
    if (requested_ && showsRequested(*requested_)) {
        return requested_->length;
    }
    const QTextCursor cursor = editor_->textCursor();
    // Each end is converted by itself, so a break inside the selection counts as two.
    return fromEditor(cursor.selectionEnd()) - fromEditor(cursor.selectionStart());
}

// The start is never past the text's end, so the upper bound cannot go negative. In "a\r\nb",
// start 1 and length 1 put both ends at editor position 1: nothing looks selected, yet selLength
// still gives 1 from requested_.
void TextBox::setSelLength(int length) {
    syncFromEditor();
    const int start = selStart();
    const int clamped = std::clamp(length, 0, int(text_.size()) - start);
    QTextCursor cursor = editor_->textCursor();
    cursor.setPosition(toEditor(start));
    cursor.setPosition(toEditor(start + clamped), QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    requested_ = RequestedSelection{start, clamped, cursor.anchor(), cursor.position()};
}

QString TextBox::selText() const {
    syncFromEditor();
    return text_.mid(selStart(), selLength());
}

void TextBox::setFocus() {
    editor_->setFocus();
}

}  // namespace orlenta::platform
