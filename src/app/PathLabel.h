#pragma once

#include <QLabel>

namespace orlenta::app {

// A file or folder name in a label of fixed width: shortened in the middle when it does
// not fit, so that both its start and the file's own name stay in view. The whole name is
// in the tooltip and is what a screen reader hears, after what the name is.
class PathLabel : public QLabel {
    Q_OBJECT
  public:
    PathLabel(const QString& what, const QString& path, QWidget* parent);

    QString path() const { return path_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fit();

    QString path_;
};

}  // namespace orlenta::app
