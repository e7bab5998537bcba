#pragma once

#include <QToolButton>

namespace orlenta::reader {

// A navigator button that draws its arrow (and the end bar of First and Last) itself. The
// arrows are not in the dialog font, so as text they sent Qt looking for a fallback font at
// start-up; drawn, they also stay sharp at any size.
class NavigatorButton : public QToolButton {
  public:
    enum class Points { Left, Right };
    NavigatorButton(Points points, bool toTheEnd, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Points points_;
    bool toTheEnd_;
};

}  // namespace orlenta::reader
