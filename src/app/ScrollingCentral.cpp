#include "app/ScrollingCentral.h"

#include "platform/TwipGeometry.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>

namespace orlenta::app {
namespace {

constexpr double kMarginTwips = 90;

// Keys the controls leave unused go on to the window, as they did without the scroll area:
// it never takes the focus and scrolls only by its bar.
class CentralScroll : public QScrollArea {
  public:
    explicit CentralScroll(QWidget* parent) : QScrollArea(parent) {
        setObjectName(QStringLiteral("centralScroll"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The frames' width side by side at the desktop's font and at the size they were drawn
    // for, in pixels.
    void holdFrames(int needed, int designed) {
        needed_ = needed;
        designed_ = designed;
        fit();
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void resizeEvent(QResizeEvent* event) override {
        fit();
        QScrollArea::resizeEvent(event);
    }

  private:
    // The frames scroll where the desktop's font has made them wider than a window that held
    // them at the size they were drawn for; a window narrower even than that cuts them, as
    // it always did. The bar only takes height, so the width it is decided by stays.
    void fit() {
        if (widget() != nullptr) {
            widget()->setMinimumWidth(designed_ <= width() ? needed_ : 0);
        }
    }

    int needed_ = 0;
    int designed_ = 0;
};

// The client area tells its new size itself: the scroll area gives it after the window has
// been resized, so the window's own resize comes too early to lay out by it.
class Central : public QWidget {
  public:
    explicit Central(QWidget* parent) : QWidget(parent) {}
    void whenResized(std::function<void()> resized) { resized_ = std::move(resized); }
    void resized() const {
        if (resized_) {
            resized_();
        }
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        resized();
    }

  private:
    std::function<void()> resized_;
};

}  // namespace

QWidget* MakeScrollingCentral(QMainWindow& window) {
    auto* scroll = new CentralScroll(&window);
    auto* central = new Central(scroll);
    central->setObjectName(QStringLiteral("central"));
    scroll->setWidget(central);
    window.setCentralWidget(scroll);
    return central;
}

void HoldFrames(QWidget& central, std::initializer_list<const QWidget*> frames,
                const platform::Twips& twips, std::function<void()> layOut) {
    static_cast<Central&>(central).whenResized(std::move(layOut));
    double right = 0;
    for (const QWidget* frame : frames) {
        const platform::TwipRect place = platform::twipRect(frame, twips);
        right = qMax(right, place.left + place.width);
    }
    auto* scroll = static_cast<CentralScroll*>(central.parentWidget()->parentWidget());
    // The page stays in view while the frames scroll under it.
    QObject::connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, scroll,
                     [&central] { static_cast<Central&>(central).resized(); });
    scroll->holdFrames(twips.toPixelsX(right + kMarginTwips),
                       twips.withoutFontGrowth().toPixelsX(right + kMarginTwips));
}

ViewedPart InView(const QWidget& central) {
    const QWidget* viewport = central.parentWidget();
    const int left = central.mapFrom(viewport, QPoint(0, 0)).x();
    const int width = qMin(viewport->width(), central.width());
    // Counted from the side the twips count from, the right one in a right-to-left window.
    return {central.isRightToLeft() ? central.width() - left - width : left, width};
}

}  // namespace orlenta::app
