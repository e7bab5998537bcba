/*
 * Stores the current section as a bookmark under a typed description. The constructor builds the
 * dialog and titles it from the record set, and OK leads through cmdAddBookMark_Click to
 * AddBookmark. That method looks for a free slot in core_.bookmarks, fills its four parts, runs
 * onAdded_ and closes the dialog. An empty description, a full set of slots or a missing current
 * section ends it early, with no slot changed and the dialog still open.
 */
#include "notes/frmAddBookMark.h"

#include "core/AppCore.h"
#include "engine/records/RecordSet.h"
#include "platform/ScreenFit.h"
#include "platform/TwipGeometry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace orlenta::notes {
namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// The same count as frmBookMark::kRows, so that each slot filled here has a row in that dialog;
// change the two together.
constexpr int kBookmarkSlots = 9;

// A field that cannot be read gives an empty text, so callers cannot tell a failure from an empty
// field.
QString fieldText(const engine::RecordSet& records, QStringView name) {
    const engine::Result<QVariant> value = records.field(name);
    return value ? value.value().toString() : QString();
}

}  // namespace

frmAddBookMark::frmAddBookMark(core::AppCore& core, engine::DataControl& data, QWidget* parent,
                               std::function<void(int slot)> onAdded)
    : QDialog(parent, kFixedDialog), core_(core), data_(data), onAdded_(std::move(onAdded)) {
    setObjectName(QStringLiteral("frmAddBookMark"));
    setModal(false);
    const platform::Twips& twips = core_.twips;
    platform::setTwipRect(this, twips, {0, 0, 6600, 1770});
    setFixedSize(size());

    famAddBookMark = new QGroupBox(tr("Describe your bookmark"), this);
    famAddBookMark->setObjectName(QStringLiteral("famAddBookMark"));
    platform::setTwipRect(famAddBookMark, twips, {120, 60, 6360, 855});
    txtAddBookMark = new QLineEdit(famAddBookMark);
    txtAddBookMark->setObjectName(QStringLiteral("txtAddBookMark"));
    platform::setTwipRect(txtAddBookMark, twips, {120, 360, 6120, 345});

    // The position in both arrays is the button's number in the Button enum, and the click handler
    // gets that same number.
    const std::array<const char*, 2> captions = {QT_TR_NOOP("&Ok"), QT_TR_NOOP("&Cancel")};
    const std::array<double, 2> lefts = {4080, 5385};
    for (int index = 0; index < 2; ++index) {
        const auto i = static_cast<size_t>(index);
        cmdAddBookMark[i] = new QPushButton(tr(captions[i]), this);
        cmdAddBookMark[i]->setObjectName(QStringLiteral("cmdAddBookMark%1").arg(index));
        platform::setTwipRect(cmdAddBookMark[i], twips, {lefts[i], 1140, 1095, 375});
        connect(cmdAddBookMark[i], &QPushButton::clicked, this,
                [this, index] { cmdAddBookMark_Click(index); });
    }
    cmdAddBookMark[Ok]->setDefault(true);
    txtAddBookMark->setFocus();
    // Both accept and reject emit finished, so the dialog frees itself either way; a caller that
    // keeps a pointer needs one that notices the deletion.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);

    platform::ScrollWhenLargerThanScreen(*this);
    core::CenterForm(this);
    const engine::RecordSet& records = data_.recordset();
    // The title is set once and keeps naming the section that was current at opening, even if the
    // record set moves on.
    setWindowTitle(tr("Add BookMark to Section: %1, page %2")
                       .arg(core::TrimBlanks(fieldText(records, u"roman")),
                            core::TrimBlanks(fieldText(records, u"page"))));
}

void frmAddBookMark::cmdAddBookMark_Click(int index) {
    if (index == Ok) {
        AddBookmark();
    } else {
        reject();
    }
}

void frmAddBookMark::AddBookmark() {
    if (txtAddBookMark->text().isEmpty()) {
        core_.message(tr("Please enter a description for this section's bookmark."),
                      platform::MessageIcon::Information, this);
        return;
    }
    core::BookmarkSlots& marks = core_.bookmarks;
    int free = -1;
    // The scan stops at the first slot without a description: with slots 0 and 1 taken, free
    // becomes 2. It stays -1 when all are taken.
    for (int k = 0; k < kBookmarkSlots && free < 0; ++k) {
        if (marks.text[static_cast<size_t>(k)].isEmpty()) {
            free = k;
        }
    }
    if (free < 0) {
        core_.message(tr("There are no more free spaces for your bookmarks. Use the "
                         "BOOKMARK menu to delete one."),
                      platform::MessageIcon::Information, this);
        return;
    }
    // The section current now, which the reader may have moved to since the dialog opened.
    const engine::RecordSet& records = data_.recordset();
    const engine::Section* section = records.current();
    if (!section) {
        return;
    }
    const auto slot = static_cast<size_t>(free);
    marks.text[slot] = core::TrimBlanks(txtAddBookMark->text());
    marks.page[slot] = fieldText(records, u"page");
    // A section without a roman text is stored as a single blank, so the slot's section text is
    // not empty.
    marks.section[slot] = section->roman ? core::TrimBlanks(*section->roman) : QStringLiteral(" ");
    marks.id[slot] = QVariant::fromValue(section->id);
    // The slot is complete by now, so the callback can read all its parts.
    if (onAdded_) {
        onAdded_(free);
    }
    accept();
}

}  // namespace orlenta::notes
