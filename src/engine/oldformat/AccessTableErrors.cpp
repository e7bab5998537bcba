#include "engine/oldformat/AccessTableErrors.h"

#include <QCoreApplication>

namespace orlenta::engine {

namespace {

QString text(const char* english) {
    return QCoreApplication::translate("AccessTable", english);
}

}  // namespace

Error damagedFile(const QString& path) {
    return Error{
        text(QT_TRANSLATE_NOOP("AccessTable", "The book file %1 is damaged and cannot be read."))
            .arg(path)};
}

Error unreadableFormat(const QString& path) {
    return Error{text(QT_TRANSLATE_NOOP("AccessTable",
                                        "The book file %1 is in an Access format that Orlenta "
                                        "cannot read, or it is damaged."))
                     .arg(path)};
}

Error cancelledReading(const QString& path) {
    return Error{
        text(QT_TRANSLATE_NOOP("AccessTable", "Reading the book file %1 was cancelled.")).arg(path),
        true};
}

Error incompleteFile(const QString& path) {
    return Error{text(QT_TRANSLATE_NOOP("AccessTable",
                                        "The book file %1 is incomplete: it ends in the middle "
                                        "of a page, so it cannot be read."))
                     .arg(path)};
}

Error noMainTable(const QString& path) {
    return Error{text(QT_TRANSLATE_NOOP("AccessTable",
                                        "The file %1 holds no table tblMain, so it is not a book."))
                     .arg(path)};
}

Error missingField(const QString& path, const QString& field) {
    return Error{text(QT_TRANSLATE_NOOP("AccessTable",
                                        "The table tblMain in %1 lacks the field %2, so it is not "
                                        "a book (ID, page, roman, body, note)."))
                     .arg(path, field)};
}

Error unsuitableField(const QString& path, const QString& field) {
    return Error{text(QT_TRANSLATE_NOOP("AccessTable",
                                        "The field %2 of tblMain in %1 holds a kind of value a "
                                        "book does not have there, so it cannot be read."))
                     .arg(path, field)};
}

Error sectionWithoutId(const QString& path) {
    return Error{text(QT_TRANSLATE_NOOP("AccessTable",
                                        "A section in the book file %1 has no ID, so the book "
                                        "cannot be read."))
                     .arg(path)};
}

Error pageNotNumber(const QString& path, qint64 id, const QString& page) {
    return Error{text(QT_TRANSLATE_NOOP("AccessTable",
                                        "Section %2 in the book file %1 has the page \"%3\", "
                                        "which is not a number, so the book cannot be read."))
                     .arg(path, QString::number(id), page)};
}

Error sectionTwice(const QString& path, qint64 id) {
    return Error{text(QT_TRANSLATE_NOOP("AccessTable",
                                        "The book file %1 holds section %2 twice, so it cannot "
                                        "be read."))
                     .arg(path, QString::number(id))};
}

}  // namespace orlenta::engine
