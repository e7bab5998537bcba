/*
 * Builds the errors with which the reading of an old-format book is refused or stopped. Each
 * function hands an English sentence and the book's path to one shared template, which looks up
 * the translation and fills the placeholders: %1 is the path throughout, %2 and %3 whatever else
 * the sentence names. A cancelled read also sets a flag on its error, so that callers can tell it
 * from a refusal.
 */
#include "engine/oldformat/AccessTableErrors.h"

#include <QCoreApplication>

namespace orlenta::engine {

namespace {

// The reason in the reader's language, naming the book file and whatever else it names.
template <typename... Names>
Error about(const char* english, const QString& path, const Names&... names) {
    // One arg call fills all placeholders in a single pass, so a path such as 100%2.mdb keeps its
    // %2 instead of having the field name put there. The context must match the one in the
    // QT_TRANSLATE_NOOP marks, or no translation is found.
    return Error{QCoreApplication::translate("AccessTable", english).arg(path, names...)};
}

}  // namespace

Error damagedFile(const QString& path) {
    return about(
        QT_TRANSLATE_NOOP("AccessTable", "The book file %1 is damaged and cannot be read."), path);
}

Error unreadableFormat(const QString& path) {
    return about(QT_TRANSLATE_NOOP("AccessTable",
                                   "The book file %1 is in an Access format that Orlenta "
                                   "cannot read, or it is damaged."),
                 path);
}

Error cancelledReading(const QString& path) {
    Error cancelled =
        about(QT_TRANSLATE_NOOP("AccessTable", "Reading the book file %1 was cancelled."), path);
    // convertAccessBook goes by this flag, not by the text, when it picks its own message for a
    // cancelled conversion.
    cancelled.cancelled = true;
    return cancelled;
}

Error incompleteFile(const QString& path) {
    return about(QT_TRANSLATE_NOOP("AccessTable",
                                   "The book file %1 is incomplete: it ends in the middle "
                                   "of a page, so it cannot be read."),
                 path);
}

Error noMainTable(const QString& path) {
    return about(QT_TRANSLATE_NOOP("AccessTable",
                                   "The file %1 holds no table tblMain, so it is not a book."),
                 path);
}

Error missingField(const QString& path, const QString& field) {
    return about(QT_TRANSLATE_NOOP("AccessTable",
                                   "The table tblMain in %1 lacks the field %2, so it is not "
                                   "a book (ID, page, roman, body, note)."),
                 path, field);
}

// Placeholders go by number, not by place in the sentence: path stays the first argument although
// %2 comes before %1 here.
Error unsuitableField(const QString& path, const QString& field) {
    return about(QT_TRANSLATE_NOOP("AccessTable",
                                   "The field %2 of tblMain in %1 holds a kind of value a "
                                   "book does not have there, so it cannot be read."),
                 path, field);
}

Error sectionWithoutId(const QString& path) {
    return about(QT_TRANSLATE_NOOP("AccessTable",
                                   "A section in the book file %1 has no ID, so the book "
                                   "cannot be read."),
                 path);
}

// The id becomes text first because the single-pass arg takes strings only.
Error pageNotNumber(const QString& path, qint64 id, const QString& page) {
    return about(QT_TRANSLATE_NOOP("AccessTable",
                                   "Section %2 in the book file %1 has the page \"%3\", "
                                   "which is not a number, so the book cannot be read."),
                 path, QString::number(id), page);
}

Error sectionTwice(const QString& path, qint64 id) {
    return about(QT_TRANSLATE_NOOP("AccessTable",
                                   "The book file %1 holds section %2 twice, so it cannot "
                                   "be read."),
                 path, QString::number(id));
}

}  // namespace orlenta::engine
