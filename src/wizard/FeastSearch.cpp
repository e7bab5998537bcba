// Step 4 of the wizard: finding the sections that hold the topic and choosing among them.
#include "core/AppCore.h"
#include "core/PendingStep.h"
#include "core/TypedPattern.h"
#include "engine/criteria/Criteria.h"
#include "platform/TextBox.h"
#include "platform/WaitCursor.h"
#include "wizard/FeastWritings.h"
#include "wizard/frmFeast.h"
#include "wizard/frmFeastSelect.h"

#include <QComboBox>
#include <QLineEdit>

namespace orlenta::wizard {

// Runs when Next is pressed on step 4, and again from the start when a search that waited for the
// rest of the book can go on. Both the topic and the requested number are therefore read afresh
// from the controls.
void frmFeast::ChooseWritings() {
    if (core::TrimBlanks(txtConcept->text()).isEmpty()) {
        core_.message(tr("Please enter a concept or theme for this Feast."),
                      platform::MessageIcon::Information, this);
        txtConcept->setFocus();
        return;
    }
    bool proceed = false;
    FindFeastWrittings(proceed);
    // Whatever stopped the search has already been reported, or the search is waiting; either way
    // the wizard stays on step 4.
    if (!proceed) {
        return;
    }
    frmFeastSelect select(core_, datFeast_.recordset(),
                          PassageHeading(txtCommunityName->text(), cmbFeastname->currentText()),
                          FeastWritings, this);
    select.Load();
    select.exec();
    // With no passages chosen there is nothing to output, so step 5 is not reached.
    if (!FeastWritings.isEmpty()) {
        GoToStep(5);
    }
}

void frmFeast::FindFeastWrittings(bool& proceed) {
    // A topic the pattern matcher cannot take: the found rows stay as they were.
    if (const auto problem =
            core::TypedPatternProblem(txtConcept->text(), core::SearchedAs::Trimmed)) {
        core_.message(*problem, platform::MessageIcon::Exclamation, this);
        txtConcept->setFocus();
        proceed = false;
        return;
    }
    // Drops an earlier wait, so at most one search is pending and an old one cannot run beside
    // this one.
    waitingSearch_.reset();  // asked again
    if (const engine::BookFile* book = datFeast_.file();
        book && !core::RestOfBookWithin(book->table())) {
        // Every section is searched and counted: the whole book is needed.
        proceed = false;
        waitingSearch_ = std::make_unique<core::PendingStep>(
            book->table(), this, core_.platform.pointer, core::LookingThroughTheRest(),
            [this] {
                waitingSearch_.reset();
                ChooseWritings();
            },
            [this] {
                waitingSearch_.reset();
                // After a cancel the reader is back at the topic, with the found rows untouched.
                txtConcept->setFocus();
            },
            [this] { return step_ == 4 && isVisible(); });
        return;
    }
    // From here on the answer is yes unless one of the checks below turns it off.
    proceed = true;
    platform::WaitCursor wait(core_.platform.pointer);
    // Kept so that a failed refresh can put the source back and leave it matching the rows still
    // held.
    const QString previousSource = datFeast_.recordSource();
    // The topic is trimmed here just as the pattern check above judged it.
    datFeast_.setRecordSource(
        QStringLiteral("SELECT * FROM ") + engine::kWholeTable + QStringLiteral(" WHERE ") +
        engine::ContainsCriterion(QStringLiteral("body"), core::TrimBlanks(txtConcept->text())));
    // Set before the refresh, on each search, so that the query runs under the rule in force now.
    datFeast_.setAccentRule(core_.accentRule());
    const engine::Result<void> found = datFeast_.refresh();
    // The hourglass ends before any of the message boxes below can open.
    wait.release();
    if (!found) {
        // The book could not be searched: the found rows stay as they were.
        datFeast_.setRecordSource(previousSource);
        core_.message(found.message(), platform::MessageIcon::Exclamation, this);
        txtConcept->setFocus();
        proceed = false;
        return;
    }

    engine::RecordSet& records = datFeast_.recordset();
    // Being before the first and after the last record at once means that the set is empty.
    if (records.bof() && records.eof()) {
        core_.message(tr("Sorry, there were no sections containing your text."),
                      platform::MessageIcon::Information, this);
        // Goes back to the whole book, so the data control is not left on a query without rows.
        datFeast_.setRecordSource(engine::kWholeTable);
        datFeast_.refresh();
        proceed = false;
        txtConcept->setFocus();
        return;
    }

    records.moveLast();
    const int count = records.recordCount();
    const int requested = cmbNumber->currentText().toInt();
    // With 3 found and 5 requested the reader is asked; with 5 or more found the search goes on
    // silently. Answering No keeps the found rows but stays on step 4.
    if (count < requested) {
        const QString question =
            tr("Only %1 Writtings were found, while you requested  %2\r\n\r\nContinue on?")
                .arg(count)
                .arg(requested);
        if (core_.platform.messages.show(
                this, platform::kApplicationTitle, question, platform::MessageIcon::Question,
                platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
            proceed = false;
        }
    }
}

}  // namespace orlenta::wizard
