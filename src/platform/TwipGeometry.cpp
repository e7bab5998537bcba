#include "platform/TwipGeometry.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace orlenta::platform {
namespace {

constexpr const char* kTwips = "twipRect";
constexpr const char* kPixels = "twipPixels";
constexpr const char* kUnmirrored = "twipUnmirrored";
constexpr const char* kMirror = "twipMirror";

// The twips count from the left; in a right-to-left window they count from the right, so
// the controls' order mirrors as a layout's would.
QRect placed(const QWidget* widget, QRect pixels) {
    const QWidget* parent = widget->parentWidget();
    if (widget->isWindow() || parent == nullptr || !parent->isRightToLeft()) {
        return pixels;
    }
    pixels.moveLeft(parent->width() - pixels.left() - pixels.width());
    return pixels;
}

void place(QWidget* widget, const QRect& pixels) {
    widget->setGeometry(placed(widget, pixels));
    widget->setProperty(kPixels, widget->geometry());
}

// Places a parent's twip-placed children again when its width or direction changes, since
// a mirrored place counts from the right edge.
class MirrorOnResize : public QObject {
  public:
    explicit MirrorOnResize(QWidget* parent) : QObject(parent) {
        setObjectName(QString::fromLatin1(kMirror));
        parent->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) {
            for (QWidget* child : static_cast<QWidget*>(watched)->findChildren<QWidget*>(
                     Qt::FindDirectChildrenOnly)) {
                const QVariant pixels = child->property(kPixels);
                const QVariant unmirrored = child->property(kUnmirrored);
                if (pixels.isValid() && unmirrored.isValid() &&
                    pixels.toRect() == child->geometry()) {
                    place(child, unmirrored.toRect());
                }
            }
        }
        return false;
    }
};

}  // namespace

TwipRect twipRect(const QWidget* widget) {
    return twipRect(widget, Twips::forPrimaryScreen());
}

TwipRect twipRect(const QWidget* widget, const Twips& twips) {
    // The twips set last, while the widget still stands where they put it; after anything
    // else moved or sized it, its pixels say where it is.
    const QVariant pixels = widget->property(kPixels);
    if (pixels.isValid() && pixels.toRect() == widget->geometry()) {
        const QList<QVariant> t = widget->property(kTwips).toList();
        return {t[0].toDouble(), t[1].toDouble(), t[2].toDouble(), t[3].toDouble()};
    }
    const QRect g = widget->geometry();
    return {twips.fromPixelsX(g.x()), twips.fromPixelsY(g.y()), twips.fromPixelsX(g.width()),
            twips.fromPixelsY(g.height())};
}

void setTwipRect(QWidget* widget, const Twips& twips, const TwipRect& rect) {
    const QRect pixels = twips.toPixels(rect.left, rect.top, rect.width, rect.height);
    widget->setProperty(kTwips, QList<QVariant>{rect.left, rect.top, rect.width, rect.height});
    widget->setProperty(kUnmirrored, pixels);
    place(widget, pixels);
    QWidget* parent = widget->parentWidget();
    if (!widget->isWindow() && parent != nullptr &&
        parent->findChild<QObject*>(QString::fromLatin1(kMirror), Qt::FindDirectChildrenOnly) ==
            nullptr) {
        new MirrorOnResize(parent);
    }
}

bool setTwipLeft(QWidget* widget, const Twips& twips, double left) {
    TwipRect r = twipRect(widget, twips);
    r.left = left;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipTop(QWidget* widget, const Twips& twips, double top) {
    TwipRect r = twipRect(widget, twips);
    r.top = top;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipWidth(QWidget* widget, const Twips& twips, double width) {
    if (width < 0) {
        return false;
    }
    TwipRect r = twipRect(widget, twips);
    r.width = width;
    setTwipRect(widget, twips, r);
    return true;
}

bool setTwipHeight(QWidget* widget, const Twips& twips, double height) {
    if (height < 0) {
        return false;
    }
    TwipRect r = twipRect(widget, twips);
    r.height = height;
    setTwipRect(widget, twips, r);
    return true;
}

}  // namespace orlenta::platform
