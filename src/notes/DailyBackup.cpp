#include "notes/DailyBackup.h"

#include "engine/book/BookBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <vector>

namespace orlenta::notes {
namespace {

constexpr int kDailyCopies = 7;
constexpr int kMonthlyCopies = 12;

const QRegularExpression kCopyName(QStringLiteral("^tavi-(\\d{4}-\\d{2}-\\d{2})\\.mdb$"));
// What a copy killed half-way leaves: the copy's name, ".tmp-" and six letters or digits.
const QRegularExpression kTemporaryName(
    QStringLiteral("^tavi-\\d{4}-\\d{2}-\\d{2}\\.mdb\\.tmp-[A-Za-z0-9]{6}$"));

}  // namespace

DailyBackup::DailyBackup(const QString& dataHome, const QString& home, std::function<QDate()> today)
    : today_(std::move(today)) {
    const QString base = dataHome.isEmpty() || QDir::isRelativePath(dataHome)
                             ? home + QStringLiteral("/.local/share")
                             : dataHome;
    folder_ = QDir::cleanPath(base + QStringLiteral("/tavi/backups"));
}

QString DailyBackup::fileNameFor(const QDate& day) {
    return QStringLiteral("tavi-%1.mdb").arg(day.toString(Qt::ISODate));
}

std::optional<QString> DailyBackup::BeforeNoteWrite(const QString& bookPath, bool mayWait) {
    const QDate today = today_();
    if (done_ == today) {
        return std::nullopt;
    }
    const QString target = QDir(folder_).filePath(fileNameFor(today));
    if (QFileInfo::exists(target)) {
        done_ = today;
        return std::nullopt;  // an earlier run made today's copy
    }
    if (!QDir().mkpath(folder_)) {
        done_ = today;
        return QStringLiteral("the folder %1 could not be made")
            .arg(QDir::toNativeSeparators(folder_));
    }
    bool busy = false;
    const engine::Result<void> copied =
        engine::BackupBook(bookPath, target, mayWait ? 250 : 0, &busy);
    // A book held by another program refuses the note too; both are tried again together.
    // Any other failure is tried once a day, so that it cannot slow every note.
    if (!copied && busy) {
        return std::nullopt;
    }
    done_ = today;
    if (!copied) {
        return copied.message();
    }
    Prune();
    return std::nullopt;
}

void DailyBackup::Prune() const {
    QDir dir(folder_);
    std::vector<QDate> days;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (kTemporaryName.match(name).hasMatch()) {
            dir.remove(name);
            continue;
        }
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
