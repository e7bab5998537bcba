#pragma once

#include "engine/records/RecordSet.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace orlenta::core {
class AppCore;
class RestOfBookArrival;
class WaitNotice;
}  // namespace orlenta::core
namespace orlenta::platform {
class TextBox;
}

namespace orlenta::search {

class FindFrame;

// The find box and its four buttons: the next occurrence on the page, then the next,
// previous, first or last section whose body holds the text. Moving is only positioning
// the main record set; the reposition handling composes the page.
// While the rest of the book is still loading, a find looks at the rows at hand first; one
// whose answer may lie beyond them waits for the rest without holding the window, under
// the hourglass and a Cancel. Meanwhile the reader reads, types and clicks; a move the
// reader makes, or a new find, drops the waiting find, and so does Cancel: the record set
// stays where it was and nothing is said.
class TextFind : public QObject {
  public:
    TextFind(core::AppCore& core, engine::DataControl& data, FindFrame& frame,
             platform::TextBox& txtMain);
    ~TextFind() override;

    // Selects the next occurrence of locate on the page after the current find position;
    // false when the page has none left.
    bool SearchCurrentTxtBox(const QString& locate);
    // A press of cmdFind(index), index a FindButton.
    void cmdFind_Click(int index);

  protected:
    // Enter in the find box presses Next; every key there hides txtMain's selection.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Normalises the box and returns the text to look for; empty when there is none.
    QString takeFindText();
    // The find in the record set, from the rows at hand where they settle it, else once the
    // rest of the book is in.
    void findInRecordSet(int index, const QString& text, const engine::Bookmark& saved);
    void waitForRestThenFind(int index, const QString& text, const engine::Bookmark& saved);
    // The record set has moved or has been found in: reports a miss, or selects the text.
    void endFind(const engine::Result<void>& found, const QString& text,
                 const engine::Bookmark& saved);
    void dropWaitingFind();
    // Whether the record set has moved, or been replaced, since the waiting find was pressed.
    bool readerMovedOn() const;

    struct WaitingFind;
    std::unique_ptr<WaitingFind> waiting_;

    core::AppCore& core_;
    engine::DataControl& data_;
    FindFrame& frame_;
    platform::TextBox& txtMain_;
};

// The criterion every find uses: body contains the text anywhere, as a quoted literal.
QString BodyContainsCriterion(const QString& text);

}  // namespace orlenta::search
