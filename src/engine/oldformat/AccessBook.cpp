#include "engine/oldformat/AccessBook.h"

#include "engine/oldformat/AccessTable.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orlenta::engine {

namespace {

// The child reports in frames: a kind, a length, and a QDataStream payload. The rows come
// over in batches, then a frame with their count, so that a cancel is taken in between.
enum class Frame : quint8 { Progress = 1, Rows = 2, Failure = 3, RowsEnd = 4 };

// About this many bytes of rows go in one frame.
constexpr qsizetype kBatchBytes = 1 << 20;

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
    const bool sent = rows ? sendRows(fd, rows.value()) : sendFrame(fd, Frame::Failure, message);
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
    const QByteArray head = file.read(19);
    return head.size() == 19 && (head.mid(4) == QByteArrayLiteral("Standard Jet DB") ||
                                 head.mid(4) == QByteArrayLiteral("Standard ACE DB"));
}

// The library is run in a child process: if a damaged file makes it crash, only the child
// goes, and the reader is told the file is damaged.
Result<std::vector<Section>> readAccessBook(const QString& path, const ProgressCallback& progress) {
    int pipeEnds[2] = {-1, -1};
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
    std::vector<Section> rows;
    qint64 lastDone = 0;
    qint64 lastTotal = 0;
    const auto goOn = [&](qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
        if (progress(done, total)) {
            return true;
        }
        ::kill(child, SIGKILL);  // nothing of it is wanted: no need to let it finish
        outcome = Result<std::vector<Section>>(cancelledReading(path));
        return false;
    };
    while (!outcome) {
        QByteArray head(9, '\0');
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
            goOn(done, total);
        } else if (kind == static_cast<quint8>(Frame::Rows)) {
            if (!decodeRows(payload, rows)) {
                outcome = Result<std::vector<Section>>(damaged(path));
            } else {
                goOn(lastDone, lastTotal);  // every row is read; the hand-over can be cancelled
            }
        } else if (kind == static_cast<quint8>(Frame::RowsEnd)) {
            quint64 count = 0;
            in >> count;
            outcome = count == rows.size() ? Result<std::vector<Section>>(std::move(rows))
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
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!outcome) {
        return damaged(path);
    }
    return std::move(*outcome);
}

}  // namespace orlenta::engine
