// The settings-file reader on any file. Reference check: a file that was read keeps every
// value it gave through a save and a second read, beside a value newly set; a file that was
// not read is never written.
#include "FuzzSupport.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orlenta;
    static const QString path = orlenta::fuzz::scratchFolder() +
                                QStringLiteral("/orlenta-fuzz-%1/tavi.ini").arg(::getpid());
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return 0;
        }
    }
    // The keys the file seems to hold, found the plainest way, and the program's own.
    QStringList keys{QStringLiteral("FontName"), QStringLiteral("Forecolor"),
                     QStringLiteral("CommunityName"), QStringLiteral("BookMarkText0")};
    static const QRegularExpression keyLine(QStringLiteral("^\\s*([^=;#\\[\\s][^=]*?)\\s*="),
                                            QRegularExpression::MultilineOption);
    for (auto it = keyLine.globalMatch(QString::fromUtf8(bytes)); it.hasNext();) {
        keys << it.next().captured(1);
    }
    platform::IniSettingsStore store(path);
    std::vector<QString> before;
    for (const QString& key : keys) {
        before.push_back(store.value(key, QStringLiteral("\x01absent")));
    }
    const QString fresh = QStringLiteral("Fresh\\value\r\nwith = and [brackets]");
    store.beginBatch();
    store.setValue(QStringLiteral("FuzzProbeKey"), fresh);
    const bool saved = store.endBatch().ok();
    if (!store.readProblem().isEmpty()) {
        QFile file(path);
        if (saved || !file.open(QIODevice::ReadOnly) || file.readAll() != bytes) {
            fuzz::mismatch("a file that was not read was written", QString::fromUtf8(bytes));
        }
        return 0;
    }
    if (!saved) {
        fuzz::mismatch("a save failed", QString::fromUtf8(bytes));
    }
    platform::IniSettingsStore reread(path);
    if (reread.value(QStringLiteral("fuzzprobekey"), QString()) != fresh) {
        fuzz::mismatch("the new value did not come back", QString::fromUtf8(bytes));
    }
    for (size_t i = 0; i < before.size(); ++i) {
        const QString& key = keys[static_cast<qsizetype>(i)];
        if (key.compare(QStringLiteral("FuzzProbeKey"), Qt::CaseInsensitive) != 0 &&
            reread.value(key, QStringLiteral("\x01absent")) != before[i]) {
            fuzz::mismatch(qPrintable(QStringLiteral("key %1 changed in the round trip").arg(key)),
                           QString::fromUtf8(bytes));
        }
    }
    return 0;
}
