/*
 * Starts the helper program that lies beside the running test binary, passes it the step as a
 * number and tells a crash from a normal exit.
 */
#include "KilledConversion.h"

#include <QCoreApplication>
#include <QProcess>

namespace orlenta::testing {

bool convertKilledBefore(const QString& old, const QString& book, engine::MoveStep step) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orlenta_kill_child"),
                {QStringLiteral("convert"), old, book, QString::number(static_cast<int>(step))});
    // A failed start or two minutes without an end also gives false.
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::CrashExit;
}

}  // namespace orlenta::testing
