// The old-format reader as the program runs it: in its child process, on any file, with the
// deadline the program gives. Reference check against what the child itself read: a book
// that reads comes over whole (the same rows, in ascending ID, none twice), a refusal is the
// child's own (or says the file is protected with a password), names the file, and leaves no
// child and no pipe behind. A memory error in the child stops the run like one
// here; a crash of the library there is what the child is for.
#include "FuzzSupport.h"
#include "engine/oldformat/AccessBook.h"
#include "engine/oldformat/AccessHeader.h"
#include "engine/oldformat/AccessReadingProcess.h"
#include "engine/oldformat/AccessTable.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace orlenta;

// What the child tells the parent, in memory both share.
struct ChildReport {
    bool read = false;  // the reader returned
    bool rowsOk = false;
    bool memoryError = false;
    std::uint64_t rows = 0;
    char digest[32] = {};
    char message[1024] = {};
};

ChildReport* report = nullptr;
std::uint8_t* childCounters = nullptr;

// The coverage counters of this program, found by their section in its own file: the
// child's are copied back, so that what the reading reaches there guides the fuzzing here.
// (Naming the section's bounds in the code would keep libFuzzer from finding them.)
struct Counters {
    std::uint8_t* start = nullptr;
    std::size_t size = 0;
};

Counters findCounters() {
    QFile self(QStringLiteral("/proc/self/exe"));
    if (!self.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray elf = self.readAll();
    Elf64_Ehdr head{};
    if (elf.size() < static_cast<qsizetype>(sizeof head)) {
        return {};
    }
    std::memcpy(&head, elf.constData(), sizeof head);
    const auto section = [&](int index) {
        Elf64_Shdr shdr{};
        const auto at = static_cast<qsizetype>(head.e_shoff + index * sizeof shdr);
        if (at + static_cast<qsizetype>(sizeof shdr) <= elf.size()) {
            std::memcpy(&shdr, elf.constData() + at, sizeof shdr);
        }
        return shdr;
    };
    const Elf64_Shdr names = section(head.e_shstrndx);
    for (int i = 0; i < head.e_shnum; ++i) {
        const Elf64_Shdr shdr = section(i);
        const auto nameAt = static_cast<qsizetype>(names.sh_offset + shdr.sh_name);
        if (nameAt < elf.size() && std::strcmp(elf.constData() + nameAt, "__sancov_cntrs") == 0) {
            // The program is position-independent: its first loaded object says where it is.
            ElfW(Addr) base = 0;
            dl_iterate_phdr(
                [](dl_phdr_info* info, size_t, void* into) {
                    *static_cast<ElfW(Addr)*>(into) = info->dlpi_addr;
                    return 1;
                },
                &base);
            return {reinterpret_cast<std::uint8_t*>(base + shdr.sh_addr), shdr.sh_size};
        }
    }
    return {};
}

const Counters& counters() {
    static const Counters found = findCounters();
    return found;
}

std::size_t counterCount() {
    return counters().size;
}

void shareWithChildren() {
    const std::size_t size = sizeof(ChildReport) + counterCount();
    void* shared = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::abort();
    }
    report = static_cast<ChildReport*>(shared);
    childCounters = static_cast<std::uint8_t*>(shared) + sizeof(ChildReport);
}

QByteArray digestOf(const std::vector<engine::Section>& rows) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const engine::Section& row : rows) {
        out << row.rowId << row.id << row.page.has_value() << row.page.value_or(0);
        out << row.roman.has_value() << row.roman.value_or(QString());
        out << row.body.has_value() << row.body.value_or(QString());
        out << row.note.has_value() << row.note.value_or(QString());
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

extern "C" void markMemoryError() {
    report->memoryError = true;
}

// Runs in the child. A memory error the sanitizer finds is marked for the parent; other
// deadly signals end the child as they would in the program, with nothing recorded.
engine::Result<std::vector<engine::Section>> readAndReport(
    const QString& path, const engine::ProgressCallback& progress) {
    __sanitizer_set_death_callback(markMemoryError);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(signal, SIG_DFL);
    }
    auto rows = engine::readAccessTable(path, progress);
    report->rowsOk = rows.ok();
    if (rows) {
        report->rows = rows.value().size();
        const QByteArray digest = digestOf(rows.value());
        std::memcpy(report->digest, digest.constData(), sizeof report->digest);
    } else {
        const QByteArray message = rows.message().toUtf8().left(sizeof report->message - 1);
        std::memcpy(report->message, message.constData(), static_cast<size_t>(message.size()));
    }
    report->read = true;
    std::memcpy(childCounters, counters().start, counterCount());
    return rows;
}

// Pipes this process holds: those to a child must all be closed again. (Other descriptors
// come and go: libFuzzer's own thread reads files now and then.)
int openPipes() {
    int count = 0;
    if (DIR* fds = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(fds)) {
            char target[64] = {};
            const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + entry->d_name;
            if (::readlink(link.constData(), target, sizeof target - 1) > 0 &&
                std::strncmp(target, "pipe:", 5) == 0) {
                ++count;
            }
        }
        ::closedir(fds);
    }
    return count;
}

}  // namespace

// libFuzzer names each newly reached function through a symbolizer it keeps running as a
// child, with pipes to it: that would look like a reading process left behind.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments(*argv, *argv + *argc);
    static char noFunctionNames[] = "-print_funcs=0";
    arguments.push_back(noFunctionNames);
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path =
        fuzz::scratchFolder() + QStringLiteral("/orlenta-fuzz-access-%1/tavi.mdb").arg(::getpid());
    if (report == nullptr) {
        shareWithChildren();
        QDir().mkpath(QFileInfo(path).path());
    }
    {
        QFile file(path);
        const auto length = static_cast<qint64>(size);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), length) != length) {
            return 0;
        }
    }
    *report = ChildReport{};
    std::memset(childCounters, 0, counterCount());
    const int pipes = openPipes();
    const engine::ChildReading reading = engine::readInChildProcess(
        path, {}, readAndReport, engine::readingDeadline(static_cast<qint64>(size)));
    for (std::size_t i = 0; i < counterCount(); ++i) {
        counters().start[i] = std::max(counters().start[i], childCounters[i]);
    }

    if (report->memoryError) {
        fuzz::mismatch("the reading process met a memory error", path);
    }
    if (::waitpid(-1, nullptr, WNOHANG) != -1) {
        fuzz::mismatch("a child was left behind", path);
    }
    if (openPipes() != pipes) {
        fuzz::mismatch("a pipe to a child was left open", path);
    }
    if (reading.rows) {
        const std::vector<engine::Section>& rows = reading.rows.value();
        if (!report->read || !report->rowsOk || report->rows != rows.size() ||
            digestOf(rows) != QByteArray(report->digest, sizeof report->digest)) {
            fuzz::mismatch("the rows handed over are not the rows read", path);
        }
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i - 1].id >= rows[i].id) {
                fuzz::mismatch("the rows are not in ascending ID, each once", path);
            }
        }
        return 0;
    }
    const QString message = reading.rows.message();
    if (!message.contains(path)) {
        fuzz::mismatch("a refusal that does not name the file", path);
    }
    if (report->read && report->rowsOk) {
        fuzz::mismatch("rows that were read were not handed over", path);
    }
    const QString childMessage = QString::fromUtf8(report->message);
    if (report->read && !message.startsWith(childMessage) &&
        !(engine::isPasswordProtectedAceFile(path) &&
          message.contains(QStringLiteral("password")))) {
        fuzz::mismatch("the refusal is not the one the reading process gave", path);
    }
    return 0;
}
