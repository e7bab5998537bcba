#include "platform/TwipGeometry.h"

#include <QEvent>
#include <QHash>
#include <QWidget>

#include <optional>

namespace orlenta::platform {
namespace {

// What the twips put on a widget, kept beside it rather than as dynamic properties, whose
// look-up by name first walks every property of the widget's classes: the layout reads
// these hundreds of times while the main window opens.
struct Placed {
    std::optional<TwipRect> twips;  // as set last
    QRect unmirrored;               // their pixels, counted from the left
    QRect pixels;                   // where they put the widget
    bool mirrorsChildren = false;   // a MirrorOnResize watches it
};

// Widgets live on the GUI thread; an entry goes with its widget. Never destroyed, so a
// widget that outlives the program's statics still finds it.
QHash<const QObject*, Placed>& placedWidgets() {
    static auto* table = new QHash<const QObject*, Placed>;
    return *table;
}

Placed& placedEntry(QWidget* widget) {
    QHash<const QObject*, Placed>& table = placedWidgets();
    auto entry = table.find(widget);
    if (entry == table.end()) {
        entry = table.insert(widget, Placed{});
        QObject::connect(widget, &QObject::destroyed, [widget] { placedWidgets().remove(widget); });
    }
    return *entry;
}

const Placed* placedEntry(const QWidget* widget) {
    const QHash<const QObject*, Placed>& table = placedWidgets();
    const auto entry = table.constFind(widget);
    return entry == table.cend() ? nullptr : &*entry;
}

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

// Looked up again after the move: the resizes it sends may place other widgets, which can
// grow the table.
void place(QWidget* widget, const QRect& pixels) {
    widget->setGeometry(placed(widget, pixels));
    placedEntry(widget).pixels = widget->geometry();
}

// Places a parent's twip-placed children again when its width or direction changes, since
// a mirrored place counts from the right edge.
class MirrorOnResize : public QObject {
  public:
    explicit MirrorOnResize(QWidget* parent) : QObject(parent) { parent->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) {
            for (QWidget* child : static_cast<QWidget*>(watched)->findChildren<QWidget*>(
                     Qt::FindDirectChildrenOnly)) {
                const Placed* entry = placedEntry(static_cast<const QWidget*>(child));
                if (entry && entry->twips && entry->pixels == child->geometry()) {
                    place(child, QRect(entry->unmirrored));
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
    if (const Placed* entry = placedEntry(widget);
        entry && entry->twips && entry->pixels == widget->geometry()) {
        return *entry->twips;
    }
    const QRect g = widget->geometry();
    return {twips.fromPixelsX(g.x()), twips.fromPixelsY(g.y()), twips.fromPixelsX(g.width()),
            twips.fromPixelsY(g.height())};
}

void setTwipRect(QWidget* widget, const Twips& twips, const TwipRect& rect) {
    const QRect pixels = twips.toPixels(rect.left, rect.top, rect.width, rect.height);
    Placed& entry = placedEntry(widget);
    entry.twips = rect;
    entry.unmirrored = pixels;
    place(widget, pixels);
    QWidget* parent = widget->parentWidget();
    if (!widget->isWindow() && parent != nullptr) {
        if (Placed& parentEntry = placedEntry(parent); !parentEntry.mirrorsChildren) {
            parentEntry.mirrorsChildren = true;
            new MirrorOnResize(parent);
        }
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
