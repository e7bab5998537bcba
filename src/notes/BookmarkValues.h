#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace orlenta::notes {

// The numeric value of a slot's ID: the number itself, or the number its text begins
// with (blanks before it skipped); 0 when there is none, empty text included.
double SlotIdValue(const QVariant& id);

// The edit dialog lists a slot only when its ID is a section number above 0.
bool SlotInUse(const QVariant& id);

// "ID = 12" for an ID that is a number, its surrounding spaces removed; nothing for any
// other ID, so that no stored text but a plain number ever reaches the criterion.
std::optional<QString> FollowCriterion(const QVariant& id);

// A BookMark menu caption: the section label, one space and the description, with any
// line break pasted into the description shown as one space so the item keeps one line,
// and an ampersand in either shown as itself rather than as a key letter.
QString BookmarkCaption(const QString& section, const QString& description);

// The value the edit dialog stores from its hidden ID label: a whole number when the
// label begins with one, as the slot held it after an add.
QVariant IdFromLabel(const QString& label);

}  // namespace orlenta::notes
