/*
 * Offers the sections in a record set as lines of a list and turns the chosen ones into passage
 * blocks in a string list the caller owns. The constructor only builds the controls, so Load must
 * run before there is anything to choose. Filling the list also fills FeastIDs, row for row, and
 * that pairing leads from a selected line back to its record when Ok is pressed. The record set is
 * held by reference and its position is moved both while filling and while collecting.
 */
#include "wizard/frmFeastSelect.h"

#include "core/AppCore.h"
#include "engine/records/RecordSet.h"
#include "platform/ScreenFit.h"
#include "platform/TwipGeometry.h"
#include "wizard/FeastWritings.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace orlenta::wizard {

frmFeastSelect::frmFeastSelect(core::AppCore& core, engine::RecordSet& records, QString heading,
                               QStringList& writings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      core_(core),
      FeastWritings(writings),
      records_(records),
      heading_(std::move(heading)) {
    setObjectName(QStringLiteral("frmFeastSelect"));
    setWindowTitle(tr("Select those Writtings for your Feast"));
    const platform::Twips& twips = core_.twips;
    // Sizes are in twips, 1440 to the inch: at 96 dpi, 7800 by 5010 comes to 520 by 334 pixels.
    setFixedSize(twips.toPixelsX(7800), twips.toPixelsY(5010));

    famFeastSelect = new QGroupBox(tr("Click on those Writings you would like."), this);
    platform::setTwipRect(famFeastSelect, twips, {120, 120, 7560, 4140});
    lstFeast = new QListWidget(famFeastSelect);
    lstFeast->setObjectName(QStringLiteral("lstFeast"));
    lstFeast->setAccessibleName(tr("Writings found"));
    lstFeast->setAccessibleDescription(famFeastSelect->title());
    lstFeast->setSelectionMode(QAbstractItemView::MultiSelection);
    platform::setTwipRect(lstFeast, twips, {120, 300, 7320, 3720});

    cmdFeastSelect[0] = new QPushButton(tr("&Cancel"), this);
    cmdFeastSelect[0]->setObjectName(QStringLiteral("cmdFeastSelect0"));
    // Without this, Cancel would become the default button on taking the focus, and Enter would no
    // longer belong to Ok.
    cmdFeastSelect[0]->setAutoDefault(false);
    platform::setTwipRect(cmdFeastSelect[0], twips, {5880, 4440, 1800, 435});
    cmdFeastSelect[1] = new QPushButton(tr("&Ok"), this);
    cmdFeastSelect[1]->setObjectName(QStringLiteral("cmdFeastSelect1"));
    cmdFeastSelect[1]->setDefault(true);
    platform::setTwipRect(cmdFeastSelect[1], twips, {120, 4440, 1800, 435});
    platform::ScrollWhenLargerThanScreen(*this);

    connect(cmdFeastSelect[0], &QPushButton::clicked, this, &frmFeastSelect::reject);
    connect(cmdFeastSelect[1], &QPushButton::clicked, this, &frmFeastSelect::TakeChosen);
}

void frmFeastSelect::Load() {
    core::CenterForm(this);
    SetupFeastSelect();
}

void frmFeastSelect::SetupFeastSelect() {
    // Both are emptied together, since row n of the list must stay matched to FeastIDs[n].
    lstFeast->clear();
    FeastIDs.clear();
    records_.moveFirst();
    while (!records_.eof()) {
        const engine::Result<QVariant> id = records_.field(u"ID");
        const engine::Result<QVariant> page = records_.field(u"page");
        const engine::Result<QVariant> body = records_.field(u"body");
        // An unreadable field ends the filling; the lines added so far stay and can be chosen.
        if (!id || !page || !body) {
            break;
        }
        lstFeast->addItem(ChoosingLine(page.value(), body.value()));
        FeastIDs.push_back(id.value().toLongLong());
        // Tested after the add, so the 500th line is kept and no further record is read.
        if (lstFeast->count() == kMaxChoosingLines) {
            setWindowTitle(tr("Only 500 headers can be shown"));
            break;
        }
        records_.moveNext();
    }
}

void frmFeastSelect::reject() {
    // Emptied before the base call, so the caller's list is already clear when the dialog reports
    // its result.
    FeastWritings.clear();
    QDialog::reject();
}

void frmFeastSelect::TakeChosen() {
    FeastWritings.clear();
    if (lstFeast->selectedItems().isEmpty()) {
        core_.message(tr("Please select at least one item please."),
                      platform::MessageIcon::Information, this);
        // The dialog stays open for another try, with the caller's list already emptied.
        return;
    }
    for (int line = 0; line < lstFeast->count(); ++line) {
        if (!lstFeast->item(line)->isSelected()) {
            continue;
        }
        const qint64 id = FeastIDs[static_cast<size_t>(line)];
        // Looked up by ID because filling left the record set at some other position. A section no
        // longer found is passed over and the rest still go in.
        if (!records_.findFirst(QStringLiteral("ID = %1").arg(id)) || records_.noMatch()) {
            continue;
        }
        const engine::Result<QVariant> roman = records_.field(u"roman");
        const engine::Result<QVariant> body = records_.field(u"body");
        const engine::Result<QVariant> page = records_.field(u"page");
        if (roman && body && page) {
            FeastWritings.append(PassageBlock(heading_, roman.value(), body.value(), page.value()));
        }
    }
    accept();
}

}  // namespace orlenta::wizard
