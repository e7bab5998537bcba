#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

namespace orlenta::engine {
class DataControl;
}
namespace orlenta::platform {
class Twips;
}
namespace orlenta::core {
class PageHistory;
}

namespace orlenta::reader {

// The record navigator of datMain: first, previous, next and last section, with its caption.
class DataNavigator : public QWidget {
    Q_OBJECT
  public:
    // First and Last are jumps, recorded in history; Previous and Next step one section on.
    DataNavigator(const platform::Twips& twips, engine::DataControl& data,
                  core::PageHistory& history, QWidget* parent);

    QString caption() const;

    enum Button { First, Previous, Next, Last };
    QToolButton* button(Button which) const { return buttons_[which]; }

  private:
    void press(Button which);

    engine::DataControl& data_;
    core::PageHistory& history_;
    std::array<QToolButton*, 4> buttons_;
    QLabel* caption_;
};

}  // namespace orlenta::reader
