#include "notes/frmYourNotes.h"

#include "core/AppCore.h"
#include "core/PageHistory.h"
#include "core/WholeBook.h"
#include "engine/records/RecordSet.h"
#include "notes/NoteBinding.h"
#include "platform/TextBox.h"
#include "platform/WaitCursor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace orlenta::notes {

frmYourNotes::frmYourNotes(core::AppCore& core, engine::DataControl& data,
                           const NoteBinding& binding, platform::TextBox& txtNote, QWidget& window,
                           std::function<void()> showNotePane)
    // A dialog of the main window stays in front of it while the reader reads on.
    : QDialog(&window, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      core_(core),
      data_(data),
      binding_(binding),
      txtNote_(txtNote),
      window_(window),
      showNotePane_(std::move(showNotePane)) {
    setObjectName(QStringLiteral("frmYourNotes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tr("Your Notes"));

    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setAccessibleName(tr("Filter your notes"));
    txtFilter->setAccessibleDescription(tr("Only the notes holding this text are listed"));
    lstNotes = new QTreeView(this);
    lstNotes->setObjectName(QStringLiteral("lstNotes"));
    lstNotes->setAccessibleName(tr("Your notes"));
    lstNotes->setRootIsDecorated(false);
    lstNotes->setUniformRowHeights(true);  // so that 20,000 rows cost no more than a screenful
    lstNotes->setAllColumnsShowFocus(true);
    lstNotes->setModel(&model_);
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtFilter);
    layout->addWidget(lstNotes);
    layout->addWidget(lblCount);
    resize(640, 420);

    connect(txtFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.setAccentRule(core_.accentRule());
        model_.setFilter(text);
        ShowCount();
    });
    connect(lstNotes, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { Follow(index.row()); });
    connect(&txtNote_, &platform::TextBox::changed, this, [this] { PaneChanged(); });
    txtFilter->installEventFilter(this);
    lstNotes->installEventFilter(this);

    LoadNotes();
    lstNotes->header()->resizeSection(YourNotesModel::Label, 150);
    lstNotes->header()->resizeSection(YourNotesModel::Page, 60);
    txtFilter->setFocus();
}

void frmYourNotes::LoadNotes() {
    const engine::BookFile* file = data_.file();
    std::vector<YourNotesModel::Entry> entries;
    if (file && !core::RestOfBookWithin(file->table())) {
        // The list is of the whole book: it is filled once the rest is in, the windows
        // taking the reader's input meanwhile. Cancel closes the list, which has nothing.
        waiting_ = std::make_unique<core::PendingStep>(
            file->table(), this, core_.platform.pointer, core::LookingThroughTheRest(),
            [this] {
                waiting_.reset();
                LoadNotes();
            },
            [this] {
                waiting_.reset();
                close();
            });
    } else if (file) {
        const platform::WaitCursor wait(core_.platform.pointer);
        const engine::BookTable& table = file->table();
        const int size = table.size();
        for (int row = 0; row < size; ++row) {
            const engine::Section& section = table.at(row);
            if (auto entry = YourNotesModel::entryFor(row, section, binding_.NewerNote(section))) {
                entries.push_back(std::move(*entry));
            }
        }
    }
    model_.setAccentRule(core_.accentRule());
    // Only a list filled from the whole book reads its notes; while waiting, it has none.
    model_.setBook(entries.empty() ? nullptr : data_.sharedFile());
    model_.setEntries(std::move(entries));
    ShowCount();
}

void frmYourNotes::ShowCount() {
    lblCount->setText(NoteCountText(model_.rowCount()));
}

void frmYourNotes::PaneChanged() {
    const engine::RecordSet& records = data_.recordset();
    const engine::Section* section = records.current();
    if (!section) {
        return;
    }
    model_.noteChanged(records.currentRow(), *section, txtNote_.text());
    ShowCount();
}

void frmYourNotes::Follow(int listRow) {
    if (listRow < 0 || listRow >= model_.rowCount()) {
        return;
    }
    const YourNotesModel::Entry entry = model_.shown(listRow);
    // One jump, from the page the reader was on, even when the query is left on the way.
    const core::JumpScope jump(core_.history, data_.recordset());
    if (core_.InQuery && !data_.recordset().holdsRow(entry.row)) {
        core::ShowWholeBook(core_, data_);  // as UnQuery does
    }
    // Found as a note search's result is found, and shown by the reposition handling.
    const engine::Result<void> found =
        data_.recordset().findFirst(QStringLiteral("ID = %1").arg(entry.id));
    if (!found || !data_.recordset().lastFindMatched()) {
        return;
    }
    if (showNotePane_) {
        showNotePane_();
    }
    window_.activateWindow();
    txtNote_.setFocus();
}

bool frmYourNotes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtFilter) {
                Follow(0);
                return true;
            }
            if (watched == lstNotes && lstNotes->currentIndex().isValid()) {
                Follow(lstNotes->currentIndex().row());
                return true;
            }
        }
        // Down from the filter goes into the list, to choose with Enter.
        if (watched == txtFilter && key == Qt::Key_Down && model_.rowCount() > 0) {
            lstNotes->setFocus();
            lstNotes->setCurrentIndex(model_.index(0, 0));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orlenta::notes
