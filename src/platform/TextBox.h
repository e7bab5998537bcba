#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QPlainTextEdit;

namespace orlenta::platform {

class TextBoxEditor;

// A multi-line text box as the reading code counts it: the text is kept exactly as
// given (CR LF line breaks included) and selection start and length count a CR LF as
// two characters, while the editor underneath stores one line break.
class TextBox : public QObject {
    Q_OBJECT
  public:
    // The box belongs to its editor and goes with it.
    explicit TextBox(TextBoxEditor* editor);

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
    // The selection last set by code, kept while the editor still shows it, so that a
    // start or end between a CR and its LF reads back as it was given.
    struct RequestedSelection {
        int start;
        int length;
        int anchor;
        int position;
    };

    void onEditorTextChanged();
    // Rebuilds the exact text from the editor's after the reader changed it; done when
    // next asked for rather than on every key.
    void syncFromEditor() const;
    bool showsRequested(const RequestedSelection& requested) const;

    QPlainTextEdit* editor_;
    mutable QString text_;  // exact text, CR LF kept
    QString shown_;         // the editor's own text matching text_
    // Two-character line breaks: where each starts in text_, and where it is in the editor.
    mutable std::vector<int> pairStarts_;
    mutable std::vector<int> pairShownAt_;
    mutable bool stale_ = false;
    std::optional<RequestedSelection> requested_;
    bool settingText_ = false;
    bool dataChanged_ = false;
};

}  // namespace orlenta::platform
