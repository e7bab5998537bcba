#pragma once

#include <QString>
#include <QStringList>

#include <mutex>
#include <string>

namespace orlenta::walk {

// The action log: every line goes out at once, so that what led up to a crash is on the
// screen even when the run dies. Problems found are collected for the end of the run.
class WalkLog {
  public:
    void line(const QString& text);
    void fail(const QString& problem);
    const QStringList& failures() const { return failures_; }
    // The last line, safe to read from the watchdog's thread.
    std::string lastLine() const;

  private:
    QStringList failures_;
    mutable std::mutex lastLock_;
    std::string last_;
};

}  // namespace orlenta::walk
