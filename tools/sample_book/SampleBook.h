#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orlenta::tools {

// The printed pages the sample book spans, as the real book does.
inline constexpr int kSampleFirstPage = 3;
inline constexpr int kSampleLastPage = 206;

struct SampleBookOptions {
    int scale = 1;           // the same book this many times over, IDs running on
    bool overwrite = false;  // replace a file that is already there
};

// One tblMain row of the sample book. NULL is kept apart from the empty text.
struct SampleSection {
    qint64 id = 0;
    qint64 page = 0;
    std::optional<QString> roman;
    QString body;
    std::optional<QString> note;
    bool operator==(const SampleSection&) const = default;
};

struct SampleBookSummary {
    qint64 sections = 0;
    qint64 bodyCharacters = 0;
};

// The rows of the book in ID order. The same options always give the same rows.
std::vector<SampleSection> generateSampleSections(const SampleBookOptions& options);

// Writes the book as an SQLite tavi.mdb at path, all rows in one transaction. Returns an
// empty string on success, otherwise what went wrong; a failed write leaves path as it was.
QString writeSampleBook(const QString& path, const SampleBookOptions& options,
                        SampleBookSummary* summary = nullptr);

}  // namespace orlenta::tools
