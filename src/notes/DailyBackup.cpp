#include "notes/DailyBackup.h"

#include "engine/book/BookBackup.h"
#include "platform/AtomicFile.h"
#include "platform/XdgFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orlenta::notes {
namespace {

// Both limits count copies found, not days or months on the calendar, so a long pause in writing
// notes does not use up the old copies.
constexpr int kDailyCopies = 7;
constexpr int kMonthlyCopies = 12;

const QRegularExpression kCopyName(QStringLiteral("^tavi-(\\d{4}-\\d{2}-\\d{2})\\.mdb$"));
// What a copy killed half-way leaves: the copy's name, ".tmp-" and six letters or digits.
const QRegularExpression kTemporaryName(
    QStringLiteral("^(tavi-\\d{4}-\\d{2}-\\d{2}\\.mdb)\\.tmp-[A-Za-z0-9]{6}$"));

// Held on the backups folder while a copy is made or the folder is cleaned up, so that no
// program removes a temporary another one is still writing. Never waited for: a copy is
// left for the next note, a clean-up for the next start.
class BackupFolderLock {
  public:
    explicit BackupFolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        int locked = -1;
        while (fd_ >= 0 && (locked = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        held_ = locked == 0;
        heldElsewhere_ = fd_ >= 0 && !held_ && errno == EWOULDBLOCK;
    }
    ~BackupFolderLock() {
        if (fd_ >= 0) {
            ::close(fd_);  // closing lets the lock go
        }
    }
    BackupFolderLock(const BackupFolderLock&) = delete;
    BackupFolderLock& operator=(const BackupFolderLock&) = delete;

    bool held() const { return held_; }
    // Another Orlenta holds it; otherwise a folder that cannot be locked is used unlocked,
    // and what fails in it is told as before.
    bool heldElsewhere() const { return heldElsewhere_; }

  private:
    int fd_;
    bool held_ = false;
    bool heldElsewhere_ = false;
};

}  // namespace

DailyBackup::DailyBackup(const QString& dataHome, const QString& home, std::function<QDate()> today)
    : today_(std::move(today)) {
    folder_ = platform::XdgPath(dataHome, home, QStringLiteral("/.local/share"),
                                QStringLiteral("tavi/backups"));
}

// Prune rebuilds names with this to delete them, so the form must stay in step with kCopyName.
QString DailyBackup::fileNameFor(const QDate& day) {
    return QStringLiteral("tavi-%1.mdb").arg(day.toString(Qt::ISODate));
}

engine::Result<void> DailyBackup::BeforeNoteWrite(const QString& bookPath, bool mayWait) {
    const QDate today = today_();
    if (done_ == today) {
        return {};
    }
    const QString target = QDir(folder_).filePath(fileNameFor(today));
    if (QFileInfo::exists(target)) {
        done_ = today;
        return {};  // an earlier run made today's copy
    }
    if (!QDir().mkpath(folder_)) {
        done_ = today;
        return engine::Error{
            QCoreApplication::translate("DailyBackup", "the folder %1 could not be made")
                .arg(QDir::toNativeSeparators(folder_))};
    }
    const BackupFolderLock lock(folder_);
    if (lock.heldElsewhere()) {
        return {};  // another Orlenta is making a copy: tried again at the next note
    }
    if (QFileInfo::exists(target)) {
        done_ = today;
        return {};  // it has made today's
    }
    bool busy = false;
    const engine::Result<void> copied =
        engine::BackupBook(bookPath, target, mayWait ? 250 : 0, &busy);
    // A book held by another program refuses the note too; both are tried again together.
    // Any other failure is tried once a day, so that it cannot slow every note.
    if (!copied && busy) {
        return {};
    }
    done_ = today;
    if (!copied) {
        return copied;
    }
    Prune();
    return {};
}

void DailyBackup::RemoveStaleTemporaries() const {
    const BackupFolderLock lock(folder_);
    if (lock.held()) {
        removeTemporaries();
    }
}

void DailyBackup::removeTemporaries() const {
    const QDir dir(folder_);
    std::set<QString> copies;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (const QRegularExpressionMatch temporary = kTemporaryName.match(name);
            temporary.hasMatch()) {
            copies.insert(temporary.captured(1));
        }
    }
    // By the rules for every temporary of ours: a regular file, the user's own, so named.
    for (const QString& copy : copies) {
        platform::RemoveStaleTemporaries(dir.filePath(copy));
    }
}

void DailyBackup::Prune() const {
    removeTemporaries();
    QDir dir(folder_);
    std::vector<QDate> days;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch copy = kCopyName.match(name);
        const QDate day =
            copy.hasMatch() ? QDate::fromString(copy.captured(1), Qt::ISODate) : QDate();
        if (day.isValid()) {
            days.push_back(day);
        }
    }
    std::sort(days.begin(), days.end(), std::greater<>());

    std::set<QDate> kept(days.begin(),
                         days.begin() + std::min<qsizetype>(kDailyCopies, days.size()));
    // The first copy of each month stands for that month.
    std::vector<QDate> firstOfMonth;
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
        if (firstOfMonth.empty() || firstOfMonth.back().year() != it->year() ||
            firstOfMonth.back().month() != it->month()) {
            firstOfMonth.push_back(*it);
        }
    }
    const auto months = static_cast<qsizetype>(firstOfMonth.size());
    for (qsizetype i = std::max<qsizetype>(0, months - kMonthlyCopies); i < months; ++i) {
        kept.insert(firstOfMonth[static_cast<size_t>(i)]);
    }
    for (const QDate& day : days) {
        if (!kept.count(day)) {
            dir.remove(fileNameFor(day));
        }
    }
}

}  // namespace orlenta::notes
