#pragma once

#include <QObject>
#include <QString>

namespace orlenta::core {
class AppCore;
}
namespace orlenta::engine {
class DataControl;
}
namespace orlenta::platform {
class TextBox;
}

namespace orlenta::search {

class FindFrame;

// The find box and its four buttons: the next occurrence on the page, then the next,
// previous, first or last section whose body holds the text. Moving is only positioning
// the main record set; the reposition handling composes the page.
class TextFind : public QObject {
  public:
    TextFind(core::AppCore& core, engine::DataControl& data, FindFrame& frame,
             platform::TextBox& txtMain);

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

    core::AppCore& core_;
    engine::DataControl& data_;
    FindFrame& frame_;
    platform::TextBox& txtMain_;
};

// The criterion every find uses: body contains the text anywhere, as a quoted literal.
QString BodyContainsCriterion(const QString& text);

}  // namespace orlenta::search
