#include "search/frmHeaders.h"

#include "core/AppCore.h"
#include "core/FlagScope.h"
#include "core/InputBlock.h"
#include "core/ProgramWindowWatcher.h"
#include "core/WholeBook.h"
#include "engine/records/RecordSet.h"
#include "platform/ScreenFit.h"
#include "platform/TwipGeometry.h"
#include "platform/WaitCursor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <limits>

namespace orlenta::search {
namespace {

constexpr int kHeaderTextLength = 70;

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both have to count.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

QString HeaderLine(const QVariant& page, const QVariant& body) {
    QString start = core::TrimBlanks(body.toString()).left(kHeaderTextLength);
    // One line per section: a line break inside the first words shows as a blank.
    start.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QCoreApplication::translate("orlenta::search::frmHeaders", " Page: %1  %2...")
        .arg(page.toString(), start);
}

frmHeaders::frmHeaders(core::AppCore& core, engine::DataControl& data, QWidget& window)
    : QDialog(&window, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      core_(core),
      data_(data) {
    setObjectName(QStringLiteral("frmHeaders"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("All Headers"));
    const platform::Twips& twips = core_.twips;
    setFixedSize(twips.toPixelsX(7560), twips.toPixelsY(5280));

    famList = new QGroupBox(tr("Double-Click the Paragraph to View"), this);
    platform::setTwipRect(famList, twips, {120, 120, 7320, 4320});
    lstAll = new QListWidget(famList);
    lstAll->setObjectName(QStringLiteral("lstAll"));
    lstAll->setAccessibleName(tr("Sections"));
    lstAll->setAccessibleDescription(famList->title());
    lstAll->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::setTwipRect(lstAll, twips, {120, 300, 7080, 3900});
    lstAll->installEventFilter(this);

    cmdOk = new QPushButton(tr("&Go to this text"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    platform::setTwipRect(cmdOk, twips, {120, 4620, 2400, 420});
    cmdAll = new QPushButton(tr("&Close"), this);
    cmdAll->setObjectName(QStringLiteral("cmdAll"));
    platform::setTwipRect(cmdAll, twips, {5040, 4620, 2400, 420});

    connect(cmdOk, &QPushButton::clicked, this, &frmHeaders::ChooseSelectedLine);
    connect(cmdAll, &QPushButton::clicked, this, &QWidget::close);
    connect(lstAll, &QListWidget::itemDoubleClicked, this, &frmHeaders::ChooseSelectedLine);
    platform::ScrollWhenLargerThanScreen(*this);
    new core::ProgramWindowWatcher(this, [this](QWidget*) { KeepInFront(); });
    new core::InputBlock(this, &window);
}

void frmHeaders::Load() {
    const platform::WaitCursor wait(core_.platform.pointer);
    SetupScreen();
}

void frmHeaders::SetupScreen() {
    // Both flags are down by now, before the book is shown again or a line is chosen.
    switch (ListSections()) {
        case Listing::Listed:
            lstAll->setCurrentRow(0);
            break;
        case Listing::NothingAhead:
            break;
        case Listing::PlaceLost:
            RestoreWholeBook();
            break;
    }
}

frmHeaders::Listing frmHeaders::ListSections() {
    engine::RecordSet& records = data_.recordset();

    // The walk moves the record set; no page may be composed while it does.
    const core::FlagScope writing(core_.WritingPage);
    const bool onASection = records.hasCurrent();
    const engine::Bookmark saved = records.bookmark();
    core::CenterForm(this);
    core::FlagScope filling(core_.FillingCombo);
    if (!onASection) {
        return Listing::PlaceLost;  // no position to come back to
    }
    if (core_.InQuery) {
        records.moveFirst();
    }
    if (records.eof()) {
        return records.setBookmark(saved).ok() ? Listing::NothingAhead : Listing::PlaceLost;
    }
    if (!WalkSections()) {
        return Listing::PlaceLost;
    }
    filling.release();
    records.moveFirst();
    if (!records.setBookmark(saved)) {
        return Listing::PlaceLost;
    }

    const int count = lstAll->count();
    setWindowTitle(core_.InQuery
                       ? tr("Headers from your 'Query' (%1 displayed)").arg(count)
                       : tr("All headers from current page onward (%1 displayed)").arg(count));
    return Listing::Listed;
}

// Adds a line and its ID in the same turn, which keeps row i and HeaderIDs[i] about the same
// section. It starts at the current record and leaves the set after the last one listed. One
// unreadable field or unusable ID gives up the whole walk with false; reaching 500 lines or the
// end of the set is success.
bool frmHeaders::WalkSections() {
    engine::RecordSet& records = data_.recordset();
    int lines = 0;
    // The limit also guards the array: the highest index written is 499.
    while (lines < kMaxHeaderLines && !records.eof()) {
        const engine::Result<QVariant> id = records.field(u"ID");
        const engine::Result<QVariant> page = records.field(u"page");
        const engine::Result<QVariant> body = records.field(u"body");
        if (!id || !page || !body) {
            return false;
        }
        bool isNumber = false;
        // Read in 64 bits so that an ID such as 3000000000 is seen to be out of range instead of
        // wrapping to another section's number.
        const qint64 value = id.value().toLongLong(&isNumber);
        // The identifiers are kept in 32 bits, the width of the book's ID field; a section
        // beyond that cannot be jumped to, so it is not listed either.
        if (!isNumber || value < std::numeric_limits<qint32>::min() ||
            value > std::numeric_limits<qint32>::max()) {
            return false;
        }
        lstAll->addItem(HeaderLine(page.value(), body.value()));
        HeaderIDs[static_cast<size_t>(lines)] = static_cast<qint32>(value);
        records.moveNext();
        ++lines;
    }
    return true;
}

// What UnQuery does: the whole book again, from its first page.
void frmHeaders::RestoreWholeBook() {
    lstAll->setCurrentItem(nullptr);
    lstAll->clearSelection();
    core::ShowWholeBook(core_, data_);
}

void frmHeaders::ChooseSelectedLine() {
    const int row = lstAll->currentRow();
    if (chosen_ || row < 0 || !lstAll->item(row)->isSelected()) {
        return;
    }
    chosen_ = true;
    const core::JumpScope jump(core_.history, data_.recordset());
    data_.recordset().findFirst(QStringLiteral("ID = %1").arg(HeaderIDs[static_cast<size_t>(row)]));
    close();
}

void frmHeaders::KeepInFront() {
    show();
    raise();
    activateWindow();
    core_.platform.beeper.beep();
}

// Escape reaches a dialog as reject(). Passing it to close() makes it end the same way as the
// Close button.
void frmHeaders::reject() {
    close();
}

// Not the dialog's own close handling, which would call reject(), which closes.
void frmHeaders::closeEvent(QCloseEvent* event) {
    event->accept();
}

bool frmHeaders::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstAll &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            // The line is chosen when Enter comes up; going down it must not also press
            // the default button. An Enter that went down elsewhere (the query dialog's,
            // which opened this window) chooses nothing.
            if (event->type() == QEvent::KeyPress) {
                enterWentDownHere_ = true;
            } else if (!key->isAutoRepeat() && enterWentDownHere_) {
                // Releases that a held key repeats do not get here, so holding Enter down chooses
                // one line, when the key finally comes up.
                enterWentDownHere_ = false;
                ChooseSelectedLine();
            }
            // Press and release are both swallowed, so neither the list nor the dialog acts on
            // Enter a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orlenta::search
