#include "notes/frmNoteSearch.h"

#include "core/AppCore.h"
#include "core/TypedPattern.h"
#include "engine/records/RecordSet.h"
#include "notes/NoteBinding.h"
#include "platform/ScreenFit.h"
#include "platform/TextBox.h"
#include "platform/TwipGeometry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace orlenta::notes {
namespace {

constexpr platform::TwipRect kFormSize{0, 0, 5400, 1140};

}  // namespace

QString NoteCriterion(const QString& text) {
    return engine::ContainsCriterion(QStringLiteral("note"), text);
}

frmNoteSearch::frmNoteSearch(core::AppCore& core, engine::DataControl& data, NoteBinding& binding,
                             platform::TextBox& txtNote, QWidget& window,
                             std::function<void()> showNotePane)
    // A tool window has no task-bar button; without the system menu hint it has no
    // control box and no minimise or maximise box either.
    : QDialog(&window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      core_(core),
      data_(data),
      binding_(binding),
      txtNote_(txtNote),
      window_(window),
      showNotePane_(std::move(showNotePane)) {
    setObjectName(QStringLiteral("frmNoteSearch"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Search Notes"));
    const platform::Twips& twips = core_.twips;

    lblNoteSearch = new QLabel(tr("Find what:"), this);
    lblNoteSearch->setObjectName(QStringLiteral("lblNoteSearch"));
    setTwipRect(lblNoteSearch, twips, {120, 150, 960, 255});
    txtNoteSearch = new QLineEdit(this);
    txtNoteSearch->setObjectName(QStringLiteral("txtNoteSearch"));
    setTwipRect(txtNoteSearch, twips, {1140, 105, 4140, 315});
    lblNoteSearch->setBuddy(txtNoteSearch);

    const std::array<const char*, 4> captions = {QT_TR_NOOP("Find &First"), QT_TR_NOOP("&Close"),
                                                 QT_TR_NOOP("Find &Next"),
                                                 QT_TR_NOOP("Find &Previous")};
    const std::array<double, 4> lefts = {120, 4080, 1440, 2760};
    for (size_t i = 0; i < cmdNoteSearch.size(); ++i) {
        QPushButton* button = new QPushButton(tr(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdNoteSearch%1").arg(i));
        setTwipRect(button, twips, {lefts[i], 600, 1200, 375});
        connect(button, &QPushButton::clicked, this,
                [this, i] { cmdNoteSearch_Click(static_cast<int>(i)); });
        cmdNoteSearch[i] = button;
    }
    // Esc needs no wiring: the dialog's own reject closes it, as "&Close" does.
    cmdNoteSearch[FindFirst]->setDefault(true);

    setFixedSize(twips.toPixelsX(kFormSize.width), twips.toPixelsY(kFormSize.height));
    platform::ScrollWhenLargerThanScreen(*this);
    PlaceTopRight();
    txtNoteSearch->setFocus();
}

void frmNoteSearch::PlaceTopRight() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // By the frame, so that the border too stays on the screen.
        const QRect area = screen->geometry();
        move(area.x() + area.width() - frameGeometry().width(), area.y());
    }
}

void frmNoteSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceTopRight();  // the frame is known once the window is shown
}

void frmNoteSearch::cmdNoteSearch_Click(int index) {
    if (index == Close) {
        close();
        return;
    }
    const QString text = txtNoteSearch->text();
    if (text.isEmpty()) {
        core_.message(tr("Please enter text to search for."), platform::MessageIcon::Information,
                      this);
        txtNoteSearch->setFocus();
        return;
    }
    // A text the matcher cannot take is the reader's to mend, not a failure of the book.
    if (const auto problem = core::TypedPatternProblem(text, core::SearchedAs::Typed)) {
        core_.message(*problem, platform::MessageIcon::Exclamation, this);
        txtNoteSearch->setFocus();
        return;
    }
    if (!Search(index, text)) {
        close();
    }
}

bool frmNoteSearch::Search(int index, const QString& text) {
    // What the reader is typing in the note pane belongs to the notes searched.
    binding_.Leave();
    const engine::Bookmark before = data_.recordset().bookmark();
    const QString criterion = NoteCriterion(text);

    engine::RecordSet& records = data_.recordset();
    data_.setAccentRule(core_.accentRule());
    const core::JumpScope jump(core_.history, records);
    waiting_.reset();  // searched again
    if (const engine::BookFile* file = data_.file()) {
        core::RestOfBookWithin(file->table());  // a book nearly in is searched whole
    }
    const engine::Result<engine::RecordSet::AtHand> searched =
        records.findAtHand(index == FindFirst  ? engine::RecordSet::FindKind::First
                           : index == FindNext ? engine::RecordSet::FindKind::Next
                                               : engine::RecordSet::FindKind::Previous,
                           criterion, core::RecordsReadPastPageStart(core_.displaySettings));
    if (!searched) {
        return false;
    }
    if (searched.value() == engine::RecordSet::AtHand::NeedsRest) {
        waiting_ = std::make_unique<core::PendingStep>(
            data_.file()->table(), this, core_.platform.pointer, core::LookingThroughTheRest(),
            [this, index] {
                waiting_.reset();
                cmdNoteSearch_Click(index);
            },
            [this] {
                waiting_.reset();
                txtNoteSearch->setFocus();
            },
            core::StillWhereAsked(data_));
        return true;
    }

    if (!data_.recordset().lastFindMatched()) {
        core_.message(tr("No more notes contain the text: ") + QStringLiteral("\n\n") + text,
                      platform::MessageIcon::Information, this);
        return static_cast<bool>(data_.recordset().setBookmark(before));
    }

    // The reader may have hidden the pane since the dialog opened; the note found is shown.
    if (showNotePane_) {
        showNotePane_();
    }
    window_.activateWindow();
    txtNote_.setFocus();
    const qsizetype found = txtNote_.text().indexOf(text, 0, Qt::CaseSensitive);
    const int p = found < 0 ? 1 : static_cast<int>(found) + 1;
    txtNote_.setSelStart(p - 1);
    txtNote_.setSelLength(static_cast<int>(text.size()));
    return true;
}

}  // namespace orlenta::notes
