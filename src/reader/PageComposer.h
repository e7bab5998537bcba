#pragma once

#include "reader/NoteMarks.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace orlenta::engine {
class DataControl;
}
namespace orlenta::platform {
class TextBox;
}
namespace orlenta::core {
class AppCore;
}

namespace orlenta::reader {

inline constexpr int kPageTextLimit = 31500;
// In English; the page shows it in the reader's language.
inline constexpr const char* kTruncationWarningText = QT_TRANSLATE_NOOP(
    "PageComposer",
    "WARNING: You requested more than 32,000 characters, which is more than can be displayed. "
    "This output has been truncated to 31500 characters.");
inline const QString kTruncationWarning = QString::fromUtf8(kTruncationWarningText);

// Turns every repositioning of the main record set into what the reader sees: a failed
// find reported, an empty selection replaced by the whole book, or the page composed.
class PageComposer {
  public:
    PageComposer(core::AppCore& core, engine::DataControl& data, platform::TextBox& txtMain,
                 QLineEdit& txtFind, QWidget& window);

    // Runs after every repositioning, whatever caused it.
    void Reposition();
    // Composes the page from the current section and leaves the record set on it.
    void WriteTextToScreen();
    void AssignCaption(const QVariant& FromPage, const QString& ToPage);

    // How many pages have been composed; lets callers see whether a move composed one.
    int compositionCount() const { return compositions_; }
    // The sections the page shows, where each begins in its text (those the cut left off
    // are not shown).
    const std::vector<PageSection>& pageSections() const { return pageSections_; }
    // Told after each page composed.
    std::function<void()> composed;

  private:
    void selectFindText();

    core::AppCore& core_;
    engine::DataControl& data_;
    platform::TextBox& txtMain_;
    QLineEdit& txtFind_;
    QWidget& window_;
    int compositions_ = 0;
    std::vector<PageSection> pageSections_;
};

// The page text for these bodies, cut with the warning when it is too long to show.
QString LimitPageText(QString text);

}  // namespace orlenta::reader
