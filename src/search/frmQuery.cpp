/*
 * Lets the reader pick out the sections that hold up to seven terms joined by AND or OR, and turns
 * the main record set into that selection. A press of OK builds the SQL from the boxes, waits if
 * the rest of the book is still loading, checks the terms as patterns, then searches a large book
 * on a SelectionWorker and a smaller one in place. Both ways end in ShowSelection, which refreshes
 * the record set, reports the count or opens the headers index, and closes the dialog. Query mode
 * is the shared flag core_.InQuery, which has to be up before the refresh. The terms outlive the
 * dialog in commands_.QueryTerms.
 */
#include "search/frmQuery.h"

#include "core/AppCore.h"
#include "core/InputBlock.h"
#include "core/ProgramWindowWatcher.h"
#include "core/RestOfBookArrival.h"
#include "core/TypedPattern.h"
#include "core/WaitNotice.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"
#include "platform/ScreenFit.h"
#include "platform/TwipGeometry.h"
#include "platform/WaitCursor.h"
#include "search/QueryCommands.h"
#include "search/SelectionWorker.h"
#include "search/frmHeaders.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace orlenta::search {
namespace {

// Positions in the lists BuildControls fills with "AND" then "OR"; a change in that order has to
// be made here too.
constexpr int kAndItem = 0;
constexpr int kOrItem = 1;

}  // namespace

frmQuery::frmQuery(core::AppCore& core, engine::DataControl& data, QLineEdit& txtFind,
                   QWidget& window, std::function<void()> composePage, QueryCommands& commands)
    : QDialog(&window, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint),
      core_(core),
      data_(data),
      txtFind_(txtFind),
      window_(window),
      composePage_(std::move(composePage)),
      commands_(commands) {
    setObjectName(QStringLiteral("frmQuery"));
    // close() therefore ends the object's life: it has to be made with new, and nothing may use it
    // once control is back in the event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Query to view only certain paragraphs"));
    BuildControls();

    connect(cmdQuery[QueryDialogButton::Ok], &QPushButton::clicked, this,
            &frmQuery::DisplaySQLResults);
    connect(cmdQuery[QueryDialogButton::ClearForm], &QPushButton::clicked, this,
            &frmQuery::ClearForm);
    connect(cmdQuery[QueryDialogButton::Cancel], &QPushButton::clicked, this, &frmQuery::Cancel);
    platform::ScrollWhenLargerThanScreen(*this);
    new core::ProgramWindowWatcher(this, [this](QWidget*) { Reload(); });
    new core::InputBlock(this, &window);
}

// Defined where core::RestOfBookArrival is a complete type, which a std::unique_ptr needs to
// destroy what it holds.
frmQuery::~frmQuery() = default;

void frmQuery::BuildControls() {
    const platform::Twips& twips = core_.twips;
    setFixedSize(twips.toPixelsX(6240), twips.toPixelsY(4560));

    famQuery = new QGroupBox(tr("Enter text(s) to search for"), this);
    famQuery->setObjectName(QStringLiteral("famQuery"));
    platform::setTwipRect(famQuery, twips, {120, 120, 6000, 3480});
    for (size_t i = 0; i < txtQuery.size(); ++i) {
        // Rows are 450 twips apart. The seventh (i = 6) starts at 300 + 2700 = 3000 and ends at
        // 3315, still inside the frame's 3480.
        const double top = 300 + 450.0 * static_cast<double>(i);
        txtQuery[i] = new QLineEdit(famQuery);
        txtQuery[i]->setObjectName(QStringLiteral("txtQuery%1").arg(i));
        txtQuery[i]->setAccessibleName(tr("Term %1").arg(i + 1));
        platform::setTwipRect(txtQuery[i], twips, {1140, top, 4740, 315});
        txtQuery[i]->installEventFilter(this);
        if (i == 0) {
            continue;  // the first term is joined to nothing
        }
        QComboBox* join = new QComboBox(famQuery);
        join->setObjectName(QStringLiteral("cboAndOr%1").arg(i - 1));
        join->setEditable(false);
        // A list is heard by the word it shows; what it joins tells the six apart.
        join->setAccessibleName(tr("Join of term %1").arg(i + 1));
        join->setAccessibleDescription(tr("Joins term %1 to the terms above it").arg(i + 1));
        join->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
        platform::setTwipRect(join, twips, {120, top, 900, 315});
        // The list beside term i is kept at i - 1, so cboAndOr[0] joins txtQuery[1] to
        // txtQuery[0].
        cboAndOr[i - 1] = join;
    }
    // Tab runs down the rows: each list before the term it joins.
    QWidget* previous = txtQuery[0];
    for (size_t i = 1; i < txtQuery.size(); ++i) {
        setTabOrder(previous, cboAndOr[i - 1]);
        setTabOrder(cboAndOr[i - 1], txtQuery[i]);
        previous = txtQuery[i];
    }

    chkHeader = new QCheckBox(tr("View results in a header index (Like a list)"), this);
    chkHeader->setObjectName(QStringLiteral("chkHeader"));
    platform::setTwipRect(chkHeader, twips, {120, 3690, 6000, 285});

    // The order has to follow the values of QueryDialogButton, by which the constructor connects
    // the buttons. The captions are only marked for translation here; tr() below looks them up.
    const std::array<const char*, 3> captions = {QT_TR_NOOP("&OK"), QT_TR_NOOP("Clear &Form"),
                                                 QT_TR_NOOP("&Cancel")};
    for (size_t i = 0; i < cmdQuery.size(); ++i) {
        cmdQuery[i] = new QPushButton(tr(captions[i]), this);
        cmdQuery[i]->setObjectName(QStringLiteral("cmdQuery%1").arg(i));
        platform::setTwipRect(cmdQuery[i], twips,
                              {120 + 2040.0 * static_cast<double>(i), 4080, 1800, 375});
    }
    cmdQuery[QueryDialogButton::Ok]->setDefault(true);
}

// Only the terms are remembered between showings: the joins start at AND and the index box
// unticked each time.
void frmQuery::Load() {
    core::CenterForm(this);
    for (QComboBox* join : cboAndOr) {
        join->setCurrentIndex(kAndItem);
    }
    for (size_t i = 0; i < txtQuery.size(); ++i) {
        txtQuery[i]->setText(commands_.QueryTerms[i]);
    }
    chkHeader->setChecked(false);
}

void frmQuery::RememberTerms() {
    for (size_t i = 0; i < txtQuery.size(); ++i) {
        commands_.QueryTerms[i] = txtQuery[i]->text();
    }
}

// Joins are passed on by the word shown, joins[k] standing between terms k and k + 1. When
// BuildQuerySql gives nothing back, the reader is told here, so the caller simply stops.
std::optional<QString> frmQuery::MakeSQLString() {
    std::array<QString, kQueryTermCount> terms;
    std::array<QString, kQueryTermCount - 1> joins;
    for (size_t i = 0; i < terms.size(); ++i) {
        terms[i] = txtQuery[i]->text();
    }
    for (size_t k = 0; k < joins.size(); ++k) {
        joins[k] = cboAndOr[k]->currentText();
    }
    std::optional<QString> sql = BuildQuerySql(terms, joins);
    if (!sql) {
        core_.message(tr("Please enter some text to look for in at least the first text box."),
                      platform::MessageIcon::Information, this);
        txtQuery[0]->setFocus();
    }
    return sql;
}

// True means a wait has begun and the caller must stop: the arrival presses OK again by itself.
// False means the search can go ahead now, or that there is no book to wait for.
bool frmQuery::WaitForRestOfBook() {
    // A second OK during a wait replaces that wait, so two arrivals never both start a search.
    DropWait();
    const engine::BookFile* book = data_.file();
    if (!book || book->table().isLoaded()) {
        return false;
    }
    restNotice_ = new core::WaitNotice(this, core_.platform.pointer,
                                       tr("Looking through the rest of the book..."));
    connect(restNotice_->cmdCancel, &QPushButton::clicked, this, [this] {
        DropWait();
        txtQuery[0]->setFocus();
    });
    // The arrival goes through DisplaySQLResults from the top, so the terms searched for are those
    // in the boxes by then, not those at the first press.
    restArrival_ = std::make_unique<core::RestOfBookArrival>(book->table(), [this] {
        DropWait();
        DisplaySQLResults();
    });
    return true;
}

// Both steps do nothing when no wait is open, so this can be called ahead of any new one.
void frmQuery::DropWait() {
    restArrival_.reset();
    delete restNotice_.data();
}

void frmQuery::DisplaySQLResults() {
    const std::optional<QString> sql = MakeSQLString();
    if (!sql || WaitForRestOfBook()) {
        return;
    }
    DropSelection();  // OK again: the terms now in the boxes

    // Read before the flag goes up, for the Cancel of the worker's notice to put back.
    const bool wasInQuery = core_.InQuery;
    core_.InQuery = true;
    {
        // The block ends the hourglass before the search: ShowSelection sets its own, and a search
        // on the worker runs under a notice instead.
        const platform::WaitCursor wait(core_.platform.pointer);
        // Each term is checked as typed, so that a message counts the characters of the
        // term; the focus then goes to that term, as the message cannot say which of the
        // seven it is.
        for (QLineEdit* term : txtQuery) {
            if (const auto problem =
                    core::TypedPatternProblem(term->text(), core::SearchedAs::Typed)) {
                core_.message(tr("Error in Displaying Query: ") + QStringLiteral("\n\n") + *problem,
                              platform::MessageIcon::None, this);
                term->setFocus();
                return;
            }
        }
    }
    // Copied now because a worker's rows come later, when the box may hold something else.
    const QString firstTerm = txtQuery[0]->text();
    if (!SelectOnWorker(*sql, firstTerm, wasInQuery)) {
        ShowSelection(*sql, firstTerm, std::nullopt);
    }
}

// Returns true once the search is handed over, false when the caller has to run it in place. A
// book of 16383 sections is searched in place, one of 16384 on the worker.
bool frmQuery::SelectOnWorker(const QString& sql, const QString& firstTerm, bool wasInQuery) {
    const std::shared_ptr<const engine::BookFile> book = data_.sharedFile();
    if (!book || book->table().size() < kSectionsWorthAWorker) {
        return false;
    }
    engine::Result<engine::RecordSource> source =
        engine::parseRecordSource(sql, core_.accentRule());
    if (!source || !source.value().where) {
        return false;  // the refresh tells what is wrong with it
    }
    // Kept only to compare addresses when the rows arrive; it is never dereferenced.
    const engine::BookFile* searched = book.get();
    selectionNotice_ =
        new core::WaitNotice(this, core_.platform.pointer, tr("Looking through the book..."));
    // The record set has not been touched yet at this point, so putting the flag back is enough to
    // leave the reader where they were.
    connect(selectionNotice_->cmdCancel, &QPushButton::clicked, this, [this, wasInQuery] {
        DropSelection();
        core_.InQuery = wasInQuery;
        txtQuery[0]->setFocus();
    });
    // As the worker's parent, the dialog cannot go while the scan runs without waiting for it, so
    // the callback never meets a deleted dialog. The rows come from a timer, after this assignment
    // is done.
    selection_ = new SelectionWorker(
        book, std::move(*source.value().where),
        [this, sql, firstTerm, searched](std::vector<int> rows) {
            // The worker has finished and deletes itself, so it is forgotten first and
            // DropSelection has only the notice left to finish.
            selection_.clear();
            DropSelection();
            // Rows found in a book that has since been replaced are looked for again.
            ShowSelection(sql, firstTerm,
                          data_.file() == searched ? std::optional(std::move(rows)) : std::nullopt);
        },
        this);
    return true;
}

// Abandoning does not stop the scan: it runs to its end, its rows go nowhere, and the worker then
// deletes itself.
void frmQuery::DropSelection() {
    if (selection_) {
        selection_->abandon();
        selection_.clear();
    }
    if (selectionNotice_) {
        selectionNotice_->finish();
        selectionNotice_.clear();
    }
}

// Without rows the refresh does the searching itself. An empty vector still counts as rows: it
// says the worker found nothing, and no second search is made.
void frmQuery::ShowSelection(const QString& sql, const QString& firstTerm,
                             std::optional<std::vector<int>> rows) {
    // Raised before the refresh, because the reposition handling lowers it when the selection is
    // empty; raising it afterwards would undo that.
    core_.InQuery = true;
    const platform::WaitCursor wait(core_.platform.pointer);
    data_.setRecordSource(sql);
    // An empty selection is dealt with by the reposition handling, which puts the whole
    // book back and leaves query mode.
    data_.setAccentRule(core_.accentRule());
    const engine::Result<void> refreshed =
        rows ? data_.refreshWithRows(std::move(*rows)) : data_.refresh();
    if (!refreshed) {
        core_.message(
            tr("Error in Displaying Query: ") + QStringLiteral("\n\n") + refreshed.message(),
            platform::MessageIcon::None, this);
        // The dialog stays open, so the terms can be mended and OK pressed again.
        return;
    }
    txtFind_.setText(firstTerm);

    if (chkHeader->isChecked()) {
        ShowNumberFound(QStringLiteral("Clear"));
        // The index keeps itself in front as the dialog does, so the dialog gives way to it
        // and closes below.
        commands_.ShowHeadersOfSelection();
    } else {
        data_.recordset().moveLast();  // completes the count
        ShowNumberFound(QString());
    }
    // True after an empty selection, once the whole book has been put back; ShowNumberFound has
    // then said nothing, and the page is composed here.
    if (data_.recordSource() == engine::kWholeTable) {
        txtFind_.setText(firstTerm);
        window_.show();
        window_.repaint();
        composePage_();
    }
    // Takes back the moveLast that completed the count, so reading starts at the first section
    // found.
    data_.recordset().moveFirst();
    close();
}

// Silent for "Clear" and when the whole book is back. Otherwise the caller has to have moved to
// the last record first, or the count may be incomplete.
void frmQuery::ShowNumberFound(const QString& choice) {
    if (data_.recordSource() == engine::kWholeTable || choice == QStringLiteral("Clear")) {
        return;
    }
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    core_.message(
        tr("Query Results:") + crlf2 +
            tr("There were %1 paragraph/sections found.").arg(data_.recordset().recordCount()) +
            crlf2 +
            tr("To see a nice list of their headers choose the VIEW menu then the "
               "HEADERS INDEX option."),
        platform::MessageIcon::Information, this);
}

// Sets the joins to OR, unlike Load, which sets AND. The remembered terms stay as they are until
// the dialog closes or reloads.
void frmQuery::ClearForm() {
    for (QLineEdit* term : txtQuery) {
        term->clear();
    }
    for (QComboBox* join : cboAndOr) {
        join->setCurrentIndex(kOrItem);
    }
}

// The members are still usable after close(), since Qt puts off the deletion until control returns
// to the event loop.
void frmQuery::Cancel() {
    close();
    window_.show();
    window_.activateWindow();
}

// Escape reaches a QDialog as reject(), so it goes the way of the Cancel button.
void frmQuery::reject() {
    Cancel();
}

// The terms are remembered however the dialog closes, Cancel included. QDialog's own handling is
// not called, as it would go through reject() and Cancel() back to close().
void frmQuery::closeEvent(QCloseEvent* event) {
    RememberTerms();
    event->accept();
}

// The terms have to be remembered before Load, which fills the boxes from QueryTerms and would
// otherwise overwrite what has just been typed.
void frmQuery::Reload() {
    RememberTerms();
    Load();
    show();
    raise();
    activateWindow();
}

// A term that gets the focus is selected whole, so typing replaces it. The event still goes on to
// the box.
bool frmQuery::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* term = qobject_cast<QLineEdit*>(watched)) {
            term->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orlenta::search
