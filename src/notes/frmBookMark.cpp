/*
 * Shows the bookmark slots as editable rows and writes the remaining ones back on OK. ShowSlot
 * copies a slot from core_.bookmarks into the widgets of its row, and edits and clears then touch
 * the widgets alone. OK runs StoreRows, which rebuilds the slots from the widgets, then
 * onChanged_, then closes; Cancel leaves the slots as they are. An empty description is what marks
 * a row as removed.
 */
#include "notes/frmBookMark.h"

#include "core/AppCore.h"
#include "notes/BookmarkValues.h"
#include "platform/ScreenFit.h"
#include "platform/TwipGeometry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orlenta::notes {
namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// In twips, from the top of the group box. Row 0 sits at 600 and row 8 at 600 + 8 * 420 = 3960;
// with a height of 315 it ends at 4275, inside the box's 4500. A larger step or more rows needs a
// taller box.
constexpr double kFirstRowTop = 600;
constexpr double kRowStep = 420;

QLabel* makeLabel(QWidget* parent, const QString& name, const platform::Twips& twips,
                  platform::TwipRect rect) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    platform::setTwipRect(label, twips, rect);
    return label;
}

}  // namespace

frmBookMark::frmBookMark(core::AppCore& core, QWidget* parent, std::function<void()> onChanged)
    : QDialog(parent, kFixedDialog), core_(core), onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("frmBookMark"));
    setWindowTitle(tr("Bookmarks"));
    setModal(false);
    const platform::Twips& twips = core_.twips;
    platform::setTwipRect(this, twips, {0, 0, 8340, 5340});
    setFixedSize(size());

    famBookMark = new QGroupBox(tr("Edit/Remove your bookmark"), this);
    famBookMark->setObjectName(QStringLiteral("famBookMark"));
    platform::setTwipRect(famBookMark, twips, {120, 60, 8100, 4500});

    const std::array<const char*, 3> headings = {QT_TR_NOOP("Section"), QT_TR_NOOP("Page"),
                                                 QT_TR_NOOP("Description:")};
    const std::array<platform::TwipRect, 3> headingPlaces = {
        platform::TwipRect{120, 300, 2280, 255}, platform::TwipRect{2520, 300, 600, 255},
        platform::TwipRect{3240, 300, 3600, 255}};
    for (size_t i = 0; i < headings.size(); ++i) {
        lblTitleSection[i] = makeLabel(famBookMark, QStringLiteral("lblTitleSection%1").arg(i),
                                       twips, headingPlaces[i]);
        lblTitleSection[i]->setText(tr(headings[i]));
    }

    for (int index = 0; index < kRows; ++index) {
        const auto r = static_cast<size_t>(index);
        const double top = kFirstRowTop + index * kRowStep;
        lblSection[r] = makeLabel(famBookMark, QStringLiteral("lblSection%1").arg(index), twips,
                                  {120, top, 2280, 315});
        QFont bold = lblSection[r]->font();
        bold.setBold(true);
        lblSection[r]->setFont(bold);
        QPalette red = lblSection[r]->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        lblSection[r]->setPalette(red);
        Label1[r] = makeLabel(famBookMark, QStringLiteral("Label1%1").arg(index), twips,
                              {2520, top, 600, 315});
        txtBookmark[r] = new QLineEdit(famBookMark);
        txtBookmark[r]->setObjectName(QStringLiteral("txtBookmark%1").arg(index));
        // Nine rows alike: what a screen reader hears says which bookmark each belongs to.
        txtBookmark[r]->setAccessibleName(tr("Description of bookmark %1").arg(index + 1));
        platform::setTwipRect(txtBookmark[r], twips, {3240, top, 3600, 315});
        cmdClear[r] = new QPushButton(tr("Clear"), famBookMark);
        cmdClear[r]->setObjectName(QStringLiteral("cmdClear%1").arg(index));
        cmdClear[r]->setAccessibleName(tr("Clear bookmark %1").arg(index + 1));
        platform::setTwipRect(cmdClear[r], twips, {6960, top, 960, 315});
        // The index is captured by value, as the loop variable is gone by the time a button is
        // clicked.
        connect(cmdClear[r], &QPushButton::clicked, this, [this, index] { cmdClear_Click(index); });
    }
    // These labels are never shown. They carry each bookmark's section ID as text from ShowSlot to
    // StoreRows; the rows use the first kRows of them.
    for (size_t i = 0; i < txtID.size(); ++i) {
        txtID[i] = makeLabel(this, QStringLiteral("txtID%1").arg(i), twips, {0, 0, 600, 255});
        txtID[i]->setVisible(false);
    }

    // Here Cancel comes first, following the Button enum of this dialog, although it stands to the
    // right of OK: 7125 against 5910.
    const std::array<const char*, 2> captions = {QT_TR_NOOP("&Cancel"), QT_TR_NOOP("&Ok")};
    const std::array<double, 2> lefts = {7125, 5910};
    for (int index = 0; index < 2; ++index) {
        const auto i = static_cast<size_t>(index);
        cmdBookmark[i] = new QPushButton(tr(captions[i]), this);
        cmdBookmark[i]->setObjectName(QStringLiteral("cmdBookmark%1").arg(index));
        platform::setTwipRect(cmdBookmark[i], twips, {lefts[i], 4740, 1095, 375});
        connect(cmdBookmark[i], &QPushButton::clicked, this,
                [this, index] { cmdBookmark_Click(index); });
    }
    cmdBookmark[Ok]->setDefault(true);
    // Tab reaches the buttons as they stand, OK on the left before Cancel.
    setTabOrder(cmdBookmark[Ok], cmdBookmark[Cancel]);
    // The dialog deletes itself after OK and Cancel alike, so its pointer must not be used once it
    // has finished.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);

    core::CenterForm(this);
    platform::ScrollWhenLargerThanScreen(*this);
    // Each row is made visible first, and ShowSlot then hides those whose slot is not in use.
    // anyInUse_ is settled here and does not follow later clears or additions.
    for (int row = 0; row < kRows; ++row) {
        SetRowVisible(static_cast<size_t>(row), true);
        ShowSlot(row);
        anyInUse_ = anyInUse_ || SlotInUse(core_.bookmarks.id[static_cast<size_t>(row)]);
    }
}

void frmBookMark::SetRowVisible(size_t row, bool visible) {
    txtBookmark[row]->setVisible(visible);
    lblSection[row]->setVisible(visible);
    Label1[row]->setVisible(visible);
    cmdClear[row]->setVisible(visible);
}

// The ID decides whether the slot is in use. Calling this for a row already listed replaces what
// was typed there with the slot's text.
void frmBookMark::ShowSlot(int row) {
    const auto r = static_cast<size_t>(row);
    const core::BookmarkSlots& marks = core_.bookmarks;
    if (SlotInUse(marks.id[r])) {
        txtBookmark[r]->setText(marks.text[r]);
        lblSection[r]->setText(marks.section[r]);
        Label1[r]->setText(marks.page[r]);
        txtID[r]->setText(marks.id[r].toString());
        SetRowVisible(r, true);
    } else {
        SetRowVisible(r, false);
    }
}

void frmBookMark::cmdClear_Click(int row) {
    const auto r = static_cast<size_t>(row);
    // Read before anything is hidden, since Qt takes the focus away from a widget that is hidden.
    const bool focusInRow = cmdClear[r]->hasFocus() || txtBookmark[r]->hasFocus();
    // The emptied description makes StoreRows drop this row. The slot itself stays untouched until
    // OK, so Cancel still brings the bookmark back at the next opening.
    txtBookmark[r]->clear();
    txtBookmark[r]->setVisible(false);
    cmdClear[r]->setVisible(false);
    lblSection[r]->clear();
    Label1[r]->clear();
    txtID[r]->clear();
    if (focusInRow) {
        FocusAfterClear(r);
    }
}

// The focus goes on to the next row still listed, or to OK below the last: wherever it
// lands, Enter then applies the removal rather than cancelling it.
void frmBookMark::FocusAfterClear(size_t row) {
    // Rows cleared or not in use have a hidden text box and are passed over. With rows 0 to 3
    // listed, clearing row 1 moves to row 2, and clearing row 3 moves to OK, as rows above are not
    // tried.
    for (size_t next = row + 1; next < static_cast<size_t>(kRows); ++next) {
        if (txtBookmark[next]->isVisible()) {
            txtBookmark[next]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    cmdBookmark[Ok]->setFocus(Qt::TabFocusReason);
}

void frmBookMark::cmdBookmark_Click(int index) {
    if (index == Ok) {
        // The slots are rewritten before the callback, so it sees the packed list.
        StoreRows();
        if (onChanged_) {
            onChanged_();
        }
        accept();
    } else {
        reject();
    }
}

void frmBookMark::StoreRows() {
    core::BookmarkSlots& marks = core_.bookmarks;
    // j is the next slot to fill and r the row being read. If row 1 of rows 0 to 2 was cleared,
    // row 0 goes to slot 0, row 1 leaves j at 1, and row 2 goes to slot 1, while slot 2 stays
    // empty with ID -1.
    size_t j = 0;
    for (size_t r = 0; r < static_cast<size_t>(kRows); ++r) {
        // Slot r is cleared before it can be filled: j never passes r.
        marks.text[r].clear();
        marks.section[r].clear();
        marks.page[r].clear();
        marks.id[r] = QVariant::fromValue(qint64(-1));
        // The values come from the widgets, so clearing slot r above loses nothing. A description
        // emptied by hand removes the bookmark just as Clear does.
        if (!txtBookmark[r]->text().isEmpty()) {
            marks.text[j] = txtBookmark[r]->text();
            marks.page[j] = Label1[r]->text();
            marks.section[j] = lblSection[r]->text();
            marks.id[j] = IdFromLabel(txtID[r]->text());
            ++j;
        }
    }
}

}  // namespace orlenta::notes
