/*
 * Reads the loosely typed ids of bookmark slots and builds the criteria and menu captions that go
 * with them. Text ids are read leniently through LeadingValue, while FollowCriterion takes a plain
 * number and nothing else, so a slot may count as in use and still give no criterion.
 */
#include "notes/BookmarkValues.h"

#include "core/AppCore.h"

#include <QRegularExpression>

#include <cmath>

namespace orlenta::notes {
namespace {

// Takes the number at the start and ignores what follows: "12 abc" gives 12, "abc" gives 0, and so
// does "1e999", which overflows to infinity.
double LeadingValue(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t\r\n]*([+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) {
        return 0;
    }
    const double value = match.captured(1).toDouble();
    return std::isfinite(value) ? value : 0;
}

}  // namespace

double SlotIdValue(const QVariant& id) {
    if (id.typeId() == QMetaType::QString || !id.isValid()) {
        return LeadingValue(id.toString());
    }
    bool ok = false;
    const double value = id.toDouble(&ok);
    return ok ? value : 0;
}

bool SlotInUse(const QVariant& id) {
    return SlotIdValue(id) > 0;
}

std::optional<QString> FollowCriterion(const QVariant& id) {
    // Only the forms the criteria reader takes as a number literal.
    static const QRegularExpression plainNumber(QStringLiteral(R"(^[+-]?\d+(?:\.\d+)?$)"));
    const QString text = core::TrimBlanks(id.toString());
    if (!plainNumber.match(text).hasMatch()) {
        return std::nullopt;
    }
    return QStringLiteral("ID = ") + text;
}

QString BookmarkCaption(const QString& section, const QString& description) {
    // The pair \r\n is tried first so that it becomes one space, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString shown = section + QLatin1Char(' ') + description;
    shown.replace(lineBreak, QStringLiteral(" "));
    // A menu reads a lone ampersand as the mark of a key letter, in the label as in the
    // description.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return shown;
}

QVariant IdFromLabel(const QString& label) {
    const double value = LeadingValue(label);
    // Below 9.0e15 a double holds every whole number exactly, so the cast loses nothing; 2.5 stays
    // a double.
    if (value == std::floor(value) && std::abs(value) < 9.0e15) {
        return QVariant::fromValue(static_cast<qint64>(value));
    }
    return value;
}

}  // namespace orlenta::notes
