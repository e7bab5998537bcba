#include "engine/oldformat/AccessReadingProcess.h"

#include "engine/oldformat/AccessTable.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orlenta::engine {

namespace {

// The child reports in frames: a kind, a length, and a QDataStream payload. The rows come
// over in batches, then a frame with their count, so that a cancel is taken in between.
enum class Frame : quint8 { Progress = 1, Rows = 2, Failure = 3, RowsEnd = 4 };
constexpr qsizetype kFrameHeadBytes = 9;

// About this many bytes of rows go in one frame.
constexpr qsizetype kBatchBytes = 1 << 20;

// The library's lines are kept up to this size: enough for what they can tell.
constexpr qsizetype kLibraryLinesBytes = 4096;

// While the child says nothing for this long, the progress is told again where it stood, so
// that a cancel is taken even then.
constexpr int kQuietTickMs = 500;

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += n;
    }
    return true;
}

bool sendFrame(int fd, Frame kind, const QByteArray& payload) {
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    out << static_cast<quint8>(kind) << static_cast<quint64>(payload.size());
    return writeAll(fd, head) && writeAll(fd, payload);
}

void writeText(QDataStream& out, const std::optional<QString>& text) {
    out << text.has_value();
    if (text) {
        out << *text;
    }
}

std::optional<QString> readText(QDataStream& in) {
    bool present = false;
    in >> present;
    if (!present) {
        return std::nullopt;
    }
    QString text;
    in >> text;
    return text;
}

qsizetype textBytes(const std::optional<QString>& text) {
    return text ? 2 * text->size() : 0;
}

// Sends the rows in batches of about kBatchBytes, then their count.
bool sendRows(int fd, const std::vector<Section>& rows) {
    QByteArray batch;
    auto out = std::make_unique<QDataStream>(&batch, QIODevice::WriteOnly);
    qsizetype size = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Section& row = rows[i];
        *out << row.rowId << row.id << row.page.has_value() << row.page.value_or(0);
        writeText(*out, row.roman);
        writeText(*out, row.body);
        writeText(*out, row.note);
        size += 32 + textBytes(row.roman) + textBytes(row.body) + textBytes(row.note);
        if (size >= kBatchBytes || i + 1 == rows.size()) {
            out.reset();
            if (!sendFrame(fd, Frame::Rows, batch)) {
                return false;
            }
            batch.clear();
            out = std::make_unique<QDataStream>(&batch, QIODevice::WriteOnly);
            size = 0;
        }
    }
    QByteArray count;
    QDataStream(&count, QIODevice::WriteOnly) << static_cast<quint64>(rows.size());
    return sendFrame(fd, Frame::RowsEnd, count);
}

// Appends a batch of rows to rows; false when the bytes are not whole rows.
bool decodeRows(const QByteArray& bytes, std::vector<Section>& rows) {
    QDataStream in(bytes);
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        Section row;
        bool hasPage = false;
        qint64 page = 0;
        in >> row.rowId >> row.id >> hasPage >> page;
        row.page = hasPage ? std::optional(page) : std::nullopt;
        row.roman = readText(in);
        row.body = readText(in);
        row.note = readText(in);
        if (in.status() == QDataStream::Ok) {
            rows.push_back(std::move(row));
        }
    }
    return in.status() == QDataStream::Ok;
}

[[noreturn]] void readAsChild(const QString& path, TableReader read, int frames, int terminal) {
    ::dup2(terminal, STDOUT_FILENO);
    ::dup2(terminal, STDERR_FILENO);
    const auto progress = [frames](qint64 done, qint64 total) {
        QByteArray payload;
        QDataStream out(&payload, QIODevice::WriteOnly);
        out << done << total;
        sendFrame(frames, Frame::Progress, payload);
    };
    const Result<std::vector<Section>> rows = read(path, progress);
    QByteArray message;
    QDataStream messageOut(&message, QIODevice::WriteOnly);
    messageOut << rows.message();
    const bool sent =
        rows ? sendRows(frames, rows.value()) : sendFrame(frames, Frame::Failure, message);
    ::_exit(sent ? 0 : 1);
}

Error noChildProcess(const QString& path, int error) {
    return Error{
        QCoreApplication::translate("AccessReadingProcess",
                                    "The book file %1 cannot be read now: Orlenta could not start "
                                    "the process that reads old-format books (%2). Close some "
                                    "other programs and try again.")
            .arg(path, QString::fromLocal8Bit(std::strerror(error)))};
}

Error tookTooLong(const QString& path) {
    return Error{QCoreApplication::translate(
                     "AccessReadingProcess",
                     "The book file %1 cannot be read: reading it went on many times "
                     "longer than a file of its size takes, so it is taken to be "
                     "damaged.")
                     .arg(path)};
}

// Takes in what the child sends, frame by frame, and what it writes to its terminal.
class ChildListener {
  public:
    ChildListener(const QString& path, pid_t child, const ProgressCallback& progress)
        : path_(path), child_(child), progress_(progress) {}

    // Takes the frames out of what has come; an outcome ends the reading.
    void take(const QByteArray& bytes) {
        if (outcome_) {
            return;  // what comes after the outcome is not wanted
        }
        pending_ += bytes;
        while (!outcome_ && pending_.size() >= kFrameHeadBytes) {
            quint8 kind = 0;
            quint64 size = 0;
            QDataStream head(pending_.left(kFrameHeadBytes));
            head >> kind >> size;
            if (size > static_cast<quint64>(pending_.size() - kFrameHeadBytes)) {
                return;
            }
            const QByteArray payload = pending_.mid(kFrameHeadBytes, static_cast<qsizetype>(size));
            pending_.remove(0, kFrameHeadBytes + static_cast<qsizetype>(size));
            frame(kind, payload);
        }
    }

    // The child has said nothing for a while: the progress is told again where it stood.
    void quiet() {
        if (heardProgress_) {
            goOn(lastDone_, lastTotal_);
        }
    }

    void end(Error error) {
        if (!outcome_) {
            outcome_ = Result<std::vector<Section>>(std::move(error));
        }
    }

    bool ended() const { return outcome_.has_value(); }
    Result<std::vector<Section>> outcome() { return std::move(*outcome_); }

  private:
    void frame(quint8 kind, const QByteArray& payload) {
        QDataStream in(payload);
        if (kind == static_cast<quint8>(Frame::Progress)) {
            qint64 done = 0;
            qint64 total = 0;
            in >> done >> total;
            heardProgress_ = true;
            goOn(done, total);
        } else if (kind == static_cast<quint8>(Frame::Rows)) {
            if (!decodeRows(payload, rows_)) {
                giveUp(damagedFile(path_));
            } else {
                goOn(lastDone_, lastTotal_);  // every row is read; the hand-over can be cancelled
            }
        } else if (kind == static_cast<quint8>(Frame::RowsEnd)) {
            quint64 count = 0;
            in >> count;
            outcome_ = count == rows_.size() ? Result<std::vector<Section>>(std::move(rows_))
                                             : Result<std::vector<Section>>(damagedFile(path_));
        } else if (kind == static_cast<quint8>(Frame::Failure)) {
            QString message;
            in >> message;
            end(Error{message});
        } else {
            giveUp(damagedFile(path_));
        }
    }

    // Nothing more of the child is wanted: no need to let it finish.
    void giveUp(Error error) {
        ::kill(child_, SIGKILL);
        end(std::move(error));
    }

    void goOn(qint64 done, qint64 total) {
        lastDone_ = done;
        lastTotal_ = total;
        if (!progress_(done, total)) {
            giveUp(cancelledReading(path_));
        }
    }

    QString path_;
    pid_t child_;
    const ProgressCallback& progress_;
    QByteArray pending_;
    std::vector<Section> rows_;
    std::optional<Result<std::vector<Section>>> outcome_;
    qint64 lastDone_ = 0;
    qint64 lastTotal_ = 0;
    bool heardProgress_ = false;
};

enum class Drained { Some, NothingNow, Ended };

// Reads what is there on fd, keeping it in into up to keep bytes in all.
Drained drain(int fd, QByteArray& into, qsizetype keep) {
    char chunk[65536];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
        return errno == EINTR || errno == EAGAIN ? Drained::NothingNow : Drained::Ended;
    }
    if (n == 0) {
        return Drained::Ended;
    }
    into.append(chunk, std::min<qsizetype>(n, std::max<qsizetype>(0, keep - into.size())));
    return Drained::Some;
}

}  // namespace

std::chrono::milliseconds readingDeadline(qint64 fileSize) {
    constexpr qint64 kStartMs = 5'000;
    constexpr qint64 kMsPerMegabyte = 1'000;
    return std::chrono::milliseconds(kStartMs + kMsPerMegabyte * (fileSize >> 20));
}

ChildReading readInChildProcess(const QString& path, const ProgressCallback& progress,
                                TableReader read, std::chrono::milliseconds deadline) {
    int frames[2] = {-1, -1};
    int terminal[2] = {-1, -1};
    if (::pipe2(frames, O_CLOEXEC) != 0) {
        return {noChildProcess(path, errno), {}};
    }
    if (::pipe2(terminal, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(frames[0]);
        ::close(frames[1]);
        return {noChildProcess(path, error), {}};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(frames[0]);
        ::close(terminal[0]);
        readAsChild(path, read, frames[1], terminal[1]);
    }
    const int forkError = errno;
    ::close(frames[1]);
    ::close(terminal[1]);
    if (child < 0) {
        ::close(frames[0]);
        ::close(terminal[0]);
        return {noChildProcess(path, forkError), {}};
    }

    ChildListener listener(path, child, progress);
    QByteArray libraryLines;
    const auto giveUpAt = std::chrono::steady_clock::now() + deadline;
    pollfd watched[2] = {{frames[0], POLLIN, 0}, {terminal[0], POLLIN, 0}};
    bool framesOpen = true;
    // Until the child closes its end: after its outcome it only has to exit, and the deadline
    // holds for that too.
    while (framesOpen) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUpAt - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(child, SIGKILL);
            listener.end(tookTooLong(path));
            break;
        }
        const int ready =
            ::poll(watched, 2, static_cast<int>(std::min<qint64>(left.count(), kQuietTickMs)));
        if (ready < 0 && errno != EINTR) {
            ::kill(child, SIGKILL);
            break;
        }
        if (ready == 0) {
            if (!listener.ended()) {
                listener.quiet();
            }
            continue;
        }
        if (watched[1].revents != 0 &&
            drain(terminal[0], libraryLines, kLibraryLinesBytes) == Drained::Ended) {
            watched[1].fd = -1;  // poll passes over it from now on
        }
        if (watched[0].revents != 0) {
            QByteArray bytes;
            framesOpen = drain(frames[0], bytes, kBatchBytes) != Drained::Ended;
            listener.take(bytes);
        }
    }
    ::close(frames[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The child is gone; what it wrote last is taken without waiting for more.
    ::fcntl(terminal[0], F_SETFL, O_NONBLOCK);
    while (watched[1].fd >= 0 &&
           drain(terminal[0], libraryLines, kLibraryLinesBytes) == Drained::Some) {
    }
    ::close(terminal[0]);
    listener.end(damagedFile(path));  // the child ended without an outcome
    // What a child that died wrote is about its death, not about the file.
    const bool wentToItsEnd = WIFEXITED(status);
    return {listener.outcome(),
            wentToItsEnd ? QString::fromLocal8Bit(libraryLines).trimmed() : QString()};
}

}  // namespace orlenta::engine
