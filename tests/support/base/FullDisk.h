#pragma once

#include <QString>

#include <sys/resource.h>

#include <csignal>

namespace orlenta::testing {

// A folder whose disk can be filled up. As root it is a small tmpfs of its own, filled to
// the last byte; otherwise a file-size limit of zero on the whole process (with SIGXFSZ
// ignored) makes every write fail much as a full disk does. Between fill() and drain()
// the test should only run the writer under test.
class FullDisk {
  public:
    explicit FullDisk(const QString& folder);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool isTmpfs() const { return mounted_; }
    QString folder() const { return folder_; }
    // The words the writer's failure should use for this kind of full disk.
    QString expectedReason() const;

    bool fill();
    void drain();

  private:
    QString folder_;
    QString filler_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit savedLimit_{};
    void (*savedHandler_)(int) = SIG_DFL;
};

}  // namespace orlenta::testing
