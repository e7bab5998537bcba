#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace orlenta::platform {

// A multi-line text box as the reading code counts it: the text is kept exactly as
// given (CR LF line breaks included) and selection start and length count a CR LF as
// two characters, while the editor underneath stores one line break.
class TextBox : public QObject {
    Q_OBJECT
public:
    explicit TextBox(QPlainTextEdit* editor);

    QPlainTextEdit* editor() const { return editor_; }

    QString text() const;
    void setText(const QString& text);

    int selStart() const;
    // Moves the caret there and empties the selection.
    void setSelStart(int start);
    int selLength() const;
    // Selects from selStart for this many characters (clamped to the text).
    void setSelLength(int length);
    QString selText() const;

    void setFocus();

    // True once the text changed, by the reader or by code, since the last clear.
    bool dataChanged() const { return dataChanged_; }
    void clearDataChanged() { dataChanged_ = false; }

    // Position conversions between this text and the editor's.
    int toEditor(int position) const;
    int fromEditor(int position) const;

signals:
    void changed();

private:
    void syncFromEditor() const;

    QPlainTextEdit* editor_;
    mutable QString text_;      // exact text, CR LF kept
    mutable QString shown_;     // what the editor held when text_ was last valid
    bool settingText_ = false;
    bool dataChanged_ = false;
};

}  // namespace orlenta::platform
