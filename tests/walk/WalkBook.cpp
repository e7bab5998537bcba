/*
 * Makes a test book whose text, titles, pages and notes follow from the section number by plain
 * arithmetic, with no random draw, so that runs read the same content. The rows go either to the
 * harness as they are, or into a Jet table whose bytes replace the file the harness placed. In the
 * second case the bytes are also returned, so that the caller can compare the file with them
 * later.
 */
#include "walk/WalkBook.h"

#include "AppHarness.h"
#include "JetFile.h"

#include "core/DivisionHeadings.h"

#include <QFile>

namespace orlenta::walk {
namespace {

// Has to be at least 91 for the eleventh division title to find its section.
constexpr int kSections = 100;

QString body(int section) {
    const QStringList& words = walkWords();
    QString text;
    // Sections 17, 34, 51, 68 and 85 get 120 sentences, the others 2 to 5.
    const int sentences = section % 17 == 0 ? 120 : 2 + section % 4;
    for (int s = 0; s < sentences; ++s) {
        QStringList sentence;
        for (int w = 0; w < 6 + (s + section) % 5; ++w) {
            // The first sentence of section 1 starts at word 7 and steps by 5: "Night it's Ünal
            // garden door of river". As 5 and the 18 words share no factor, a sentence of up to 10
            // words repeats none; another list length could break that.
            sentence << words.at((section * 7 + s * 3 + w * 5) % words.size());
        }
        sentence.first()[0] = sentence.first().at(0).toUpper();
        text += sentence.join(QLatin1Char(' ')) + QStringLiteral(". ");
        if (section % 5 == 0 && s == 0) {
            text += QStringLiteral("\r\n");
        }
    }
    return text.trimmed();
}

}  // namespace

QString describe(BookKind kind) {
    switch (kind) {
        case BookKind::Writable:
            return QStringLiteral("a book in the program's own format");
        case BookKind::OldFormatJet3:
            return QStringLiteral("an old-format (Jet 3) book kept as it is");
        case BookKind::OldFormatJet4:
            return QStringLiteral("an old-format (Jet 4) book kept as it is");
    }
    return QString();
}

const QStringList& walkWords() {
    static const QStringList words = {
        QStringLiteral("light"),  QStringLiteral("river"),      QStringLiteral("lamp"),
        QStringLiteral("the"),    QStringLiteral("garden"),     QStringLiteral("patience"),
        QStringLiteral("window"), QStringLiteral("night"),      QStringLiteral("mercy"),
        QStringLiteral("door"),   QStringLiteral("prayer"),     QStringLiteral("café"),
        QStringLiteral("it's"),   QStringLiteral("\"word\""),   QStringLiteral("of"),
        QStringLiteral("and"),    QStringLiteral("fellowship"), QStringLiteral("Ünal"),
    };
    return words;
}

std::vector<testing::FixtureRow> walkBookRows() {
    std::vector<testing::FixtureRow> rows;
    for (int i = 1; i <= kSections; ++i) {
        testing::FixtureRow row;
        row.id = 3 * i;  // IDs are not row numbers
        // Section 1 falls on page 3, section 2 on 3 + 203 / 99 = 5 and section 100 on 206. The
        // steps are 2 or 3 pages, so no two sections share a page.
        row.page = 3 + ((i - 1) * 203) / (kSections - 1);
        // Titles go to sections 1, 10 and so on up to 91. Section 100 would give index 11, one
        // past the eleven used here, and the second test holds it back.
        if ((i - 1) % 9 == 0 && (i - 1) / 9 < 11) {
            row.roman = QString::fromUtf8(core::kDivisionTitles[static_cast<size_t>((i - 1) / 9)]);
        } else if (i % 3 == 0) {
            row.roman = QStringLiteral("Verse %1").arg(i);
        }
        row.body = body(i);
        if (i % 11 == 4) {
            row.note = QStringLiteral("Earlier note on %1.").arg(i);
        }
        rows.push_back(row);
    }
    return rows;
}

QByteArray placeWalkBook(testing::AppHarness& app, BookKind kind) {
    const std::vector<testing::FixtureRow> rows = walkBookRows();
    if (kind == BookKind::Writable) {
        app.placeBook(rows, testing::AppHarness::Place::Home);
        return QByteArray();
    }
    testing::JetTable table = testing::jetBookTable();
    table.version =
        kind == BookKind::OldFormatJet3 ? testing::JetVersion::Jet3 : testing::JetVersion::Jet4;
    for (const testing::FixtureRow& row : rows) {
        const auto text = [](const std::optional<QString>& value) -> testing::JetValue {
            if (value) {
                return *value;
            }
            return std::monostate{};
        };
        table.rows.push_back({row.id, *row.page, text(row.roman), text(row.body), text(row.note)});
    }
    // The start folder, where a reader who keeps the old file as it is has it.
    const QString path = app.placeBook({}, testing::AppHarness::Place::CurrentDir);
    const QByteArray bytes = testing::buildJetFile(table);
    QFile file(path);
    // Truncate discards what placeBook left in the file. A failed open or a short write gives
    // empty bytes, so for an old format an empty result means failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        return QByteArray();
    }
    return bytes;
}

}  // namespace orlenta::walk
