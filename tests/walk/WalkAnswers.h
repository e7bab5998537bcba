#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace orlenta::testing {
struct ScriptedPlatform;
}

namespace orlenta::walk {

// The reader's answers to every message and standard dialog, drawn from the run's seed.
// Nothing real prints: the printer is a PDF file in the run's own folder, and so are the
// files saved. The question whether to convert an old book is always answered No: the
// walk keeps it as it is.
class WalkAnswers {
  public:
    WalkAnswers(testing::ScriptedPlatform& scripted, quint32 seed, QString folder,
                QString bookPath);

    // Keeps one answer ready in each dialog's queue; called before every action.
    void refill();
    // The messages shown since the last call, for the action log.
    QStringList takeShown();

  private:
    testing::ScriptedPlatform& scripted_;
    QRandomGenerator random_;
    QString folder_;
    QString bookPath_;
    qsizetype logged_ = 0;
    int retries_ = 0;
};

}  // namespace orlenta::walk
