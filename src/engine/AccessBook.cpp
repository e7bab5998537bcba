/*
 * Reads an old-format book in a forked child that sends its results back through a pipe. The child
 * sends any number of progress frames and then one frame with either the rows or a failure
 * message; the parent reads frames until it has an outcome or the pipe runs dry. Both ends must
 * write and read the fields of a payload in the same order, since nothing in the stream names
 * them. The parent reaps the child before it returns.
 */
#include "engine/AccessBook.h"

#include "engine/AccessTable.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orlenta::engine {

namespace {

// The child reports in frames: a kind, a length, and a QDataStream payload.
enum class Frame : quint8 { Progress = 1, Rows = 2, Failure = 3 };

// A pipe may take fewer bytes than offered, so the write goes on from where it stopped; a call
// interrupted by a signal is simply tried again.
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

// False on end of file as well as on an error, so a frame cut short is never taken for a whole
// one.
bool readAll(int fd, char* into, qsizetype size) {
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, static_cast<size_t>(size - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        got += n;
    }
    return true;
}

bool sendFrame(int fd, Frame kind, const QByteArray& payload) {
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    out << static_cast<quint8>(kind) << static_cast<quint64>(payload.size());
    return writeAll(fd, head) && writeAll(fd, payload);
}

// The flag goes first, so that NULL and the empty text stay apart on the other side; no text
// follows a false flag.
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

// A page that is NULL is still written, as 0 behind a false flag, so each row has the same layout
// up to its texts. The rowId is not sent and stays 0 in the parent.
QByteArray encodeRows(const std::vector<Section>& rows) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << static_cast<quint64>(rows.size());
    for (const Section& row : rows) {
        out << row.id << row.page.has_value() << row.page.value_or(0);
        writeText(out, row.roman);
        writeText(out, row.body);
        writeText(out, row.note);
    }
    return bytes;
}

std::optional<std::vector<Section>> decodeRows(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint64 count = 0;
    in >> count;
    std::vector<Section> rows;
    // The count comes from the stream, so the room set aside is bounded by the payload: 800 bytes
    // reserve at most 100 rows, whatever the count claims. A row takes more than 8 bytes, so this
    // is always enough for a sound payload.
    rows.reserve(static_cast<size_t>(std::min<quint64>(count, bytes.size() / 8)));
    for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Section row;
        bool hasPage = false;
        qint64 page = 0;
        in >> row.id >> hasPage >> page;
        row.page = hasPage ? std::optional(page) : std::nullopt;
        row.roman = readText(in);
        row.body = readText(in);
        row.note = readText(in);
        rows.push_back(std::move(row));
    }
    if (in.status() != QDataStream::Ok || rows.size() != count) {
        return std::nullopt;
    }
    return rows;
}

// Ends with _exit, which skips the exit handlers and static destructors the child inherited from
// the parent; they belong to the parent's run.
[[noreturn]] void readAsChild(const QString& path, int fd) {
    const auto progress = [fd](qint64 done, qint64 total) {
        QByteArray payload;
        QDataStream out(&payload, QIODevice::WriteOnly);
        out << done << total;
        sendFrame(fd, Frame::Progress, payload);
    };
    const Result<std::vector<Section>> rows = readAccessTable(path, progress);
    QByteArray message;
    QDataStream messageOut(&message, QIODevice::WriteOnly);
    messageOut << rows.message();
    const bool sent = rows ? sendFrame(fd, Frame::Rows, encodeRows(rows.value()))
                           : sendFrame(fd, Frame::Failure, message);
    ::_exit(sent ? 0 : 1);
}

Error damaged(const QString& path) {
    return Error{QStringLiteral("The book file %1 is damaged and cannot be read.").arg(path)};
}

}  // namespace

bool isAccessFormatFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Four bytes are skipped and the next 15 compared, hence 19; a shorter file is not of this
    // format.
    const QByteArray head = file.read(19);
    return head.size() == 19 && (head.mid(4) == QByteArrayLiteral("Standard Jet DB") ||
                                 head.mid(4) == QByteArrayLiteral("Standard ACE DB"));
}

// The library is run in a child process: if a damaged file makes it crash, only the child
// goes, and the reader is told the file is damaged.
Result<std::vector<Section>> readAccessBook(const QString& path, const ProgressCallback& progress) {
    int pipeEnds[2] = {-1, -1};
    // With no pipe or no child to be had, the book is read in this process instead, without the
    // protection of a separate one.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return readAccessTable(path, progress);
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return readAccessTable(path, progress);
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        readAsChild(path, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);

    std::optional<Result<std::vector<Section>>> outcome;
    while (!outcome) {
        // One byte of kind and eight of size, as sendFrame writes them.
        QByteArray head(9, '\0');
        // The parent has closed its own copy of the writing end, so a child that dies makes this
        // read end instead of blocking forever.
        if (!readAll(pipeEnds[0], head.data(), head.size())) {
            break;
        }
        quint8 kind = 0;
        quint64 size = 0;
        QDataStream headIn(head);
        headIn >> kind >> size;
        QByteArray payload;
        payload.resize(static_cast<qsizetype>(size));
        if (!readAll(pipeEnds[0], payload.data(), payload.size())) {
            break;
        }
        QDataStream in(payload);
        if (kind == static_cast<quint8>(Frame::Progress)) {
            qint64 done = 0;
            qint64 total = 0;
            in >> done >> total;
            if (!progress(done, total)) {
                ::kill(child, SIGKILL);  // nothing of it is wanted: no need to let it finish
                outcome = Result<std::vector<Section>>(cancelledReading(path));
            }
        } else if (kind == static_cast<quint8>(Frame::Rows)) {
            // Rows that do not decode in full count as damage; a part of the book is never handed
            // on.
            auto rows = decodeRows(payload);
            outcome = rows ? Result<std::vector<Section>>(std::move(*rows))
                           : Result<std::vector<Section>>(damaged(path));
        } else if (kind == static_cast<quint8>(Frame::Failure)) {
            QString message;
            in >> message;
            outcome = Result<std::vector<Section>>(Error{message});
        } else {
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // The reading end is closed by now, so a child that is still writing fails instead of blocking
    // on a full pipe, and this wait can end.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!outcome) {
        return damaged(path);
    }
    return std::move(*outcome);
}

}  // namespace orlenta::engine
