// Times the conversion of old-format books of about 3 MB and 100 MB, built from the sample
// book's rows, against reading the same rows from an SQLite book (the peer).
#include "JetFile.h"
#include "sample_book/SampleBook.h"

#include "engine/book/BookFile.h"
#include "engine/oldformat/BookConversion.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>

using namespace orlenta;

namespace {

// Turns a size in megabytes into an old-format file, converts it and compares that time with
// opening the result. main first builds the book once at scale one, only to learn its bytes and
// section count; each measure call derives from these how many copies or sections to write. Both
// files go into the temporary directory that main owns, so they last until main returns.
QByteArray oldBook(int scale, size_t sectionLimit = SIZE_MAX) {
    testing::JetTable table = testing::jetBookTable();
    tools::SampleBookOptions options;
    options.scale = scale;
    std::vector<tools::SampleSection> sections = tools::generateSampleSections(options);
    // The limit can only shorten the list: SIZE_MAX, the default, keeps every section, where
    // passing it straight to resize would throw.
    sections.resize(std::min(sections.size(), sectionLimit));
    for (const tools::SampleSection& s : sections) {
        table.rows.push_back({s.id, s.page,
                              s.roman ? testing::JetValue(*s.roman) : testing::JetValue(), s.body,
                              s.note ? testing::JetValue(*s.note) : testing::JetValue()});
    }
    return testing::buildJetFile(table);
}

void measure(const QTemporaryDir& dir, double megabytes, qint64 bytesAtScaleOne,
             size_t sectionsAtScaleOne) {
    // With 5,000,000 bytes at scale one, 3 MB gives 0.6, so scale 1 and a limit of 60% of the
    // sections, while 100 MB gives 20 whole copies and no limit.
    const double times = megabytes * 1e6 / static_cast<double>(bytesAtScaleOne);
    const int scale = std::max(1, static_cast<int>(times + 0.5));
    // Below one whole sample book, only its first sections are taken.
    const size_t limit =
        times < 1 ? static_cast<size_t>(times * static_cast<double>(sectionsAtScaleOne)) : SIZE_MAX;
    const QString old = dir.filePath(QStringLiteral("old-%1.mdb").arg(scale));
    const QString converted = dir.filePath(QStringLiteral("new-%1.mdb").arg(scale));
    {
        // The block closes the file before the conversion starts, so buffered bytes have reached
        // it by then. Building the book also stays outside the timed part.
        QFile file(old);
        if (!file.open(QIODevice::WriteOnly) || file.write(oldBook(scale, limit)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(old));
            return;
        }
    }
    QElapsedTimer timer;
    timer.start();
    const engine::Result<void> done = engine::convertAccessBook(old, converted);
    const qint64 convertMs = timer.elapsed();
    if (!done) {
        std::fprintf(stderr, "%s\n", qPrintable(done.message()));
        return;
    }
    timer.restart();
    auto opened = engine::BookFile::open(converted);
    const qint64 openMs = timer.elapsed();
    // A failed open shows up as -1 sections in the printed line.
    const int sections = std::holds_alternative<std::unique_ptr<engine::BookFile>>(opened)
                             ? std::get<std::unique_ptr<engine::BookFile>>(opened)->table().size()
                             : -1;
    std::printf(
        "old-format book %.1f MB (%d sections): converted in %lld ms; "
        "the SQLite copy (%.1f MB) opens in %lld ms (ratio %.1f)\n",
        QFileInfo(old).size() / 1e6, sections, static_cast<long long>(convertMs),
        QFileInfo(converted).size() / 1e6, static_cast<long long>(openMs),
        openMs > 0 ? static_cast<double>(convertMs) / static_cast<double>(openMs) : 0.0);
}

}  // namespace

int main() {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        return 1;
    }
    const qint64 bytesAtScaleOne = oldBook(1).size();
    const size_t sectionsAtScaleOne = tools::generateSampleSections({}).size();
    measure(dir, 3, bytesAtScaleOne, sectionsAtScaleOne);
    measure(dir, 100, bytesAtScaleOne, sectionsAtScaleOne);
    return 0;
}
