/*
 * Turns the text of an editable page box into a page number and moves the data control's record
 * set there. A click on Go runs cmdGoto_Click and then GoToTypedPage, which parses the text,
 * checks its range and searches the rows at hand. When those rows cannot settle the answer, a
 * PendingStep held in waiting_ calls GoToTypedPage again later. Success closes the dialog through
 * accept, while reject first drops the pending step. Either way the finished signal schedules the
 * dialog's deletion.
 */
#include "reader/frmGoto.h"

#include "core/AppCore.h"
#include "core/FlagScope.h"
#include "core/InputBlock.h"
#include "core/ProgramWindowWatcher.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "platform/ScreenFit.h"
#include "platform/TwipGeometry.h"
#include "platform/WaitCursor.h"
#include "reader/PageSearch.h"

#include <QComboBox>
#include <QPushButton>

#include <algorithm>

namespace orlenta::reader {
namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Far beyond any page, small enough never to overflow while digits are read.
constexpr qint64 kNumberCeiling = 1'000'000;

}  // namespace

// Skips blanks, takes at most one sign, then reads digits until the first other character. So "
// 12abc" gives 12, "-5" gives -5, and "--5" gives 0 because the second sign is no digit.
int LeadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 number = 0;
    // The digits 0 to 9 are compared directly rather than with isDigit, so digits of other scripts
    // end the number and the subtraction below stays within 0 to 9.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        // Clamping at each step keeps the product small however long the text is: after 999999
        // another 9 makes 9999999, which is cut to 1000000, and it stays there for the digits that
        // follow. The result therefore fits an int.
        number = std::min(number * 10 + (text[i].unicode() - u'0'), kNumberCeiling);
    }
    return static_cast<int>(negative ? -number : number);
}

frmGoto::frmGoto(core::AppCore& core, engine::DataControl& data, QWidget* parent)
    : QDialog(parent, kFixedDialog), core_(core), data_(data) {
    setObjectName(QStringLiteral("frmGoto"));
    setWindowTitle(tr("Go to page..."));
    setModal(false);
    const platform::Twips& twips = core_.twips;
    platform::setTwipRect(this, twips, {0, 0, 2580, 1230});
    // Reads back the size that the twip rectangle has just set, so it has to come after that call.
    setFixedSize(size());

    cmbPage = new QComboBox(this);
    cmbPage->setObjectName(QStringLiteral("cmbPage"));
    cmbPage->setAccessibleName(tr("Page"));
    cmbPage->setAccessibleDescription(
        tr("The page to go to, from %1 to %2").arg(kFirstBookPage).arg(kLastBookPage));
    cmbPage->setEditable(true);
    // The box keeps exactly what was typed: no completion, nothing added to the list.
    cmbPage->setCompleter(nullptr);
    cmbPage->setInsertPolicy(QComboBox::NoInsert);
    for (int page = kFirstBookPage; page <= kLastBookPage; ++page) {
        cmbPage->addItem(QString::number(page));
    }
    // The first page is selected from the start, so pressing Go without typing asks for
    // kFirstBookPage.
    cmbPage->setCurrentIndex(0);
    platform::setTwipRect(cmbPage, twips, {630, 210, 1275, 315});

    const std::array<const char*, 2> captions = {QT_TR_NOOP("&Go!"), QT_TR_NOOP("&Cancel")};
    const std::array<platform::TwipRect, 2> places = {platform::TwipRect{210, 735, 1065, 435},
                                                      platform::TwipRect{1365, 735, 1065, 435}};
    // The index is captured by value below, so each button keeps its own number after the loop has
    // ended.
    for (int index = 0; index < 2; ++index) {
        const auto i = static_cast<size_t>(index);
        cmdGoto[i] = new QPushButton(tr(captions[i]), this);
        cmdGoto[i]->setObjectName(QStringLiteral("cmdGoto%1").arg(index));
        platform::setTwipRect(cmdGoto[i], twips, places[i]);
        connect(cmdGoto[i], &QPushButton::clicked, this, [this, index] { cmdGoto_Click(index); });
    }
    // Makes Enter in the page box press Go.
    cmdGoto[0]->setDefault(true);
    cmbPage->setFocus();

    // Both accept and reject emit finished. Deletion waits for the event loop, so a method that
    // closes the dialog can still return normally, but a plain pointer kept elsewhere is left
    // dangling.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    new core::ProgramWindowWatcher(this, [this](QWidget*) { BackToFront(); });
    new core::InputBlock(this, parent);
    platform::ScrollWhenLargerThanScreen(*this);
    core::CenterForm(this);
}

void frmGoto::cmdGoto_Click(int index) {
    if (index == 0) {
        GoToTypedPage();
    } else {
        reject();
    }
}

void frmGoto::reject() {
    // The dialog lives on until its deferred deletion, so the pending step has to go first;
    // otherwise it could still move the record set after the reader cancelled.
    waiting_.reset();
    core_.SeekingPage = false;
    QDialog::reject();
}

// Called by the Go button and again by the pending step. Each call reads the box afresh, so a
// number typed during the wait is the one that counts.
void frmGoto::GoToTypedPage() {
    const int page = LeadingNumber(cmbPage->currentText());
    // Text without a leading number parses as 0 and gets the same range check as any other value.
    // A refused number leaves the dialog open, and an earlier wait is left as it was because
    // waiting_ is reset further down.
    if (page < kFirstBookPage || page > kLastBookPage) {
        core_.message(tr("Please enter or choose a number between %1 and %2")
                          .arg(kFirstBookPage)
                          .arg(kLastBookPage),
                      platform::MessageIcon::Information, this);
        cmbPage->setFocus();
        return;
    }
    waiting_.reset();  // the reader has asked again
    engine::RecordSet& records = data_.recordset();
    // Created before any search, while the record set is still where the reader left it, and kept
    // to the end of the method.
    const core::JumpScope jump(core_.history, records);
    core::FlagScope seeking(core_.SeekingPage);
    // Three outcomes: empty means the rows at hand cannot tell yet, false means that no section is
    // on this page, and true means that the record set has been moved to it.
    std::optional<bool> found;
    {
        // The inner block ends the wait cursor before the pending step below is given the same
        // pointer object.
        const platform::WaitCursor wait(core_.platform.pointer);
        found = FindFirstOnPageAtHand(core_, records, page);
    }
    if (!found) {
        // The page may lie anywhere in the book: the rest is waited for over this window,
        // which keeps taking keys; Cancel leaves the reader where they are.
        seeking.release();
        waiting_ = std::make_unique<core::PendingStep>(
            data_.file()->table(), this, core_.platform.pointer, core::LookingThroughTheRest(),
            [this] {
                waiting_.reset();
                GoToTypedPage();
            },
            [this] { waiting_.reset(); });
        return;
    }
    // A page on which no section begins is no error: the search goes on to the pages after it, and
    // the dialog closes as for a direct find.
    if (!*found) {
        FindFirstOnFollowingPages(core_, records, page);
    }
    seeking.release();
    accept();
}

void frmGoto::BackToFront() {
    core_.platform.beeper.beep();
    show();
    raise();
    activateWindow();
}

}  // namespace orlenta::reader
