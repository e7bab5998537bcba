#pragma once

#include <QScrollBar>

namespace orlenta::reader {

// hsbMain: the page scroll bar, which shows when it has the keyboard's focus and whose arrow
// keys go the way they point.
class PageScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit PageScrollBar(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orlenta::reader
