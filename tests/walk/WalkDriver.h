#pragma once

#include "walk/WalkActions.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <deque>

namespace orlenta::walk {

class WalkAnswers;

// Runs the walk's actions from a timer, so that they go on inside the nested event loop of
// a modal dialog just as outside it. Each step waits until the program has taken the input
// before it and has nothing of its own running; then it looks at the screen and acts.
class WalkDriver : public QObject {
    Q_OBJECT
  public:
    WalkDriver(testing::AppHarness& app, WalkActions& actions, WalkInput& input,
               WalkAnswers& answers, WalkLog& log, QRandomGenerator& random, int totalActions);

    // Runs the program until its main window closes: by one of the walk's actions, or at the
    // end of the walk, which winds down first.
    void runSession();
    bool finished() const { return closing_; }
    int actionsDone() const { return done_; }
    // Moves on with every action, for the watchdog.
    const std::atomic<int>& progress() const { return progress_; }

  private:
    void tick();
    bool settled() const;
    void startNextAction();
    // Takes down, as a problem found, a menu that no key or click closes; true when it acted.
    bool closeStuckPopup();

    testing::AppHarness& app_;
    WalkActions& actions_;
    WalkInput& input_;
    WalkAnswers& answers_;
    WalkLog& log_;
    QRandomGenerator& random_;
    const int total_;
    int done_ = 0;
    int nextNote_;
    bool noteUnderWay_ = false;
    bool closing_ = false;
    QPointer<QWidget> lastActive_;
    QWidget* stuckPopup_ = nullptr;
    int popupAge_ = 0;  // actions and wind-down steps it has stayed open through
    std::deque<Step> steps_;
    QTimer timer_;
    std::atomic<int> progress_{0};
};

}  // namespace orlenta::walk
