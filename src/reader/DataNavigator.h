#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QToolButton;

namespace orlenta::engine {
class DataControl;
}
namespace orlenta::core {
class AppCore;
class PendingStep;
}  // namespace orlenta::core

namespace orlenta::reader {

// The record navigator of datMain: first, previous, next and last section, with its caption.
// While the rest of the book is loading, a press whose page lies beyond the rows at hand (Last,
// whose place only the whole book tells, or Next at the end of those rows) waits for the rest
// without holding the window, under the hourglass and a Cancel, then moves; Cancel, another
// press, or a move of the reader's own meanwhile drops it.
class DataNavigator : public QWidget {
    Q_OBJECT
  public:
    // First and Last are jumps, recorded in history; Previous and Next step one section on.
    DataNavigator(core::AppCore& core, engine::DataControl& data, QWidget* parent);
    ~DataNavigator() override;

    QString caption() const;

    enum Button { First, Previous, Next, Last };
    QToolButton* button(Button which) const { return buttons_[which]; }

  private:
    void press(Button which);
    void move(Button which);
    // Whether the press's move, and the page composed from where it lands, need nothing
    // beyond the rows at hand.
    bool settledAtHand(Button which) const;
    void waitThenPress(Button which);

    core::AppCore& core_;
    engine::DataControl& data_;
    std::unique_ptr<core::PendingStep> waiting_;
    std::array<QToolButton*, 4> buttons_;
    QLabel* caption_;
};

}  // namespace orlenta::reader
