#include "walk/WalkDriver.h"

#include "AppHarness.h"
#include "walk/WalkAnswers.h"

#include "engine/book/BookFile.h"

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractButton>
#include <QApplication>
#include <QThread>

namespace orlenta::walk {

WalkDriver::WalkDriver(testing::AppHarness& app, WalkActions& actions, WalkInput& input,
                       WalkAnswers& answers, WalkLog& log, QRandomGenerator& random,
                       int totalActions)
    : app_(app),
      actions_(actions),
      input_(input),
      answers_(answers),
      log_(log),
      random_(random),
      total_(totalActions),
      nextNote_(5 + static_cast<int>(random.bounded(10))) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &WalkDriver::tick);
}

void WalkDriver::runSession() {
    steps_.clear();
    noteUnderWay_ = false;
    timer_.start();
    QApplication::exec();
    timer_.stop();
    for (const QString& message : answers_.takeShown()) {
        log_.line(QStringLiteral("  message: ") + message);
    }
}

bool WalkDriver::settled() const {
    if (QWindowSystemInterface::windowSystemEventsQueued() > 0) {
        return false;
    }
    // Every modal dialog runs a loop of its own; any loop beyond those is the program's own
    // wait (for the rest of the book, say), which the walk lets finish.
    int modal = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A menu opened with exec() (a context menu) runs a loop too.
        if (window->isVisible() &&
            (window->windowModality() != Qt::NonModal || window->windowType() == Qt::Popup)) {
            ++modal;
        }
        // A button pressed by its letter clicks a moment later.
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isDown()) {
                return false;
            }
        }
    }
    if (QThread::currentThread()->loopLevel() > 1 + modal) {
        return false;
    }
    const engine::BookFile* file = app_.main ? app_.window().data().file() : nullptr;
    return !file || file->table().isLoaded();
}

void WalkDriver::tick() {
    if (closing_ || !settled()) {
        return;
    }
    answers_.refill();
    for (const QString& message : answers_.takeShown()) {
        log_.line(QStringLiteral("  message: ") + message);
    }
    if (QWidget* active = QApplication::activeWindow()) {
        lastActive_ = active;
    } else if (!QApplication::activePopupWidget()) {
        // A window manager gives the focus back to the window that last had it when the
        // active one goes (a list that dropped down, a window closed); offscreen has none.
        const std::vector<QWidget*> windows = shownWindows();
        if (!windows.empty()) {
            QWidget* window = QApplication::activeModalWidget();
            if (!window && lastActive_ && lastActive_->isVisible()) {
                window = lastActive_.data();
            }
            if (!window) {
                window = app_.window().isVisible() ? &app_.window() : windows.front();
            }
            input_.activate(window);
            log_.line(
                QStringLiteral("  (the window manager activates %1)").arg(describeWidget(window)));
            return;
        }
    }
    if (steps_.empty() && closeStuckPopup()) {
        return;
    }
    if (!steps_.empty()) {
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        const QString did = step();
        if (!did.isEmpty()) {
            log_.line(QStringLiteral("#%1 %2").arg(done_).arg(did));
        }
        return;
    }
    if (noteUnderWay_) {
        noteUnderWay_ = false;
        if (!actions_.takeNoteTyped()) {
            nextNote_ = done_ + 2;  // soon again, once what stood in the way is gone
        }
    }
    if (done_ >= total_) {
        const QString did = actions_.windDownStep();
        if (did.isEmpty()) {
            closing_ = true;
            log_.line(QStringLiteral("end: the program is alive; closing its main window"));
        } else {
            log_.line(did);
        }
        return;
    }
    startNextAction();
}

bool WalkDriver::closeStuckPopup() {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup || popup != stuckPopup_) {
        stuckPopup_ = popup;
        popupAge_ = 0;
        return false;
    }
    // A menu that outlives a dozen actions, Escapes among them, may no longer take keys: it
    // was seen when the walk brought the main window forward and opened a menu in one go,
    // and a window that keeps itself in front took the front back while the menu opened.
    // A click outside is tried, then the walk says so and takes the menu down to go on.
    if (++popupAge_ < 12) {
        return false;
    }
    if (popupAge_ < 14) {
        QWidget* main = &app_.window();
        input_.click(main, QPoint(main->width() / 2, main->height() - 2));
        log_.line(
            QStringLiteral("  (a click outside %1, which stays open)").arg(describeWidget(popup)));
    } else {
        log_.fail(QStringLiteral("%1 stayed open through a dozen actions, Escape and clicks "
                                 "outside it among them")
                      .arg(describeWidget(popup)));
        popup->hide();
    }
    return true;
}

void WalkDriver::startNextAction() {
    ++done_;
    progress_.store(done_);
    Action action;
    if (done_ >= nextNote_) {
        noteUnderWay_ = true;
        nextNote_ = done_ + 15 + static_cast<int>(random_.bounded(11));
        action = actions_.typeNoteAndMove(done_);
    } else {
        action = actions_.next();
    }
    steps_.assign(action.begin(), action.end());
    tick();
}

}  // namespace orlenta::walk
