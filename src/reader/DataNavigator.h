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

namespace orlenta::reader {

// The record navigator of datMain: first, previous, next and last section, with its caption.
class DataNavigator : public QWidget {
    Q_OBJECT
  public:
    DataNavigator(const platform::Twips& twips, engine::DataControl& data, QWidget* parent);

    QString caption() const;

    enum Button { First, Previous, Next, Last };
    QToolButton* button(Button which) const { return buttons_[which]; }

  private:
    void press(Button which);

    engine::DataControl& data_;
    std::array<QToolButton*, 4> buttons_;
    QLabel* caption_;
};

}  // namespace orlenta::reader
