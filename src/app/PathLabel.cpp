/*
 * Shows a path cut to the label's present width, working from the whole path on each resize so
 * that a wider label regains what was cut.
 */
#include "app/PathLabel.h"

#include <QFontMetrics>

namespace orlenta::app {

PathLabel::PathLabel(const QString& what, const QString& path, QWidget* parent)
    : QLabel(parent), path_(path) {
    setToolTip(path_);
    setAccessibleName(what + QStringLiteral(" ") + path_);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextFormat(Qt::PlainText);
    setMinimumWidth(1);
    // The text's own width must not steer the layout, or a long path would ask for more room.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fit();
}

void PathLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void PathLabel::fit() {
    setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(1, contentsRect().width())));
}

}  // namespace orlenta::app
