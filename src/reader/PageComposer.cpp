/*
 * Turns a move of the main record set into a page on screen. Reposition reads how the move ended,
 * notes it in PageFound, then reports, falls back to the whole book or calls WriteTextToScreen.
 * That walks forward from the current section gathering bodies, returns to where it began, and
 * sets the caption. WritingPage is set during the walk, so the walk's own moves compose no further
 * page.
 */
#include "reader/PageComposer.h"

#include "core/AppCore.h"
#include "core/FlagScope.h"
#include "core/PageSelection.h"
#include "core/WholeBook.h"
#include "engine/records/RecordSet.h"
#include "platform/LineBreak.h"
#include "platform/TextBox.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

namespace orlenta::reader {

using platform::kCrLf;

namespace {

// Gives an invalid QVariant when no section is current; it reads as null and as an empty string,
// so callers need no check.
QVariant currentField(const engine::RecordSet& records, engine::Field field) {
    const engine::Section* section = records.current();
    return section ? engine::fieldValue(*section, field) : QVariant();
}

}  // namespace

PageComposer::PageComposer(core::AppCore& core, engine::DataControl& data,
                           platform::TextBox& txtMain, QLineEdit& txtFind, QWidget& window)
    : core_(core), data_(data), txtMain_(txtMain), txtFind_(txtFind), window_(window) {}

void PageComposer::Reposition() {
    engine::RecordSet& records = data_.recordset();
    // Only a miss while SeekingPage is set turns this false; the page search reads it right after
    // its move.
    core_.PageFound = true;
    if (records.noMatch()) {
        if (core_.SeekingPage) {
            core_.PageFound = false;
            return;
        }
        core_.message(QCoreApplication::translate("PageComposer",
                                                  "No more text found with your attributes."));
    }
    // Both ends at once means that the selection holds no records.
    if (records.eof() && records.bof()) {
        if (data_.recordSource() == engine::kWholeTable) {
            return;  // the book itself holds nothing; bringing it back would find it empty again
        }
        core_.message(QCoreApplication::translate(
            "PageComposer",
            "There were no paragraphs with the text you chose. Try other text, or less text."));
        core::ShowWholeBook(core_, data_);  // its own repositioning shows the book's first page
        return;
    }
    if (!core_.WritingPage) {
        WriteTextToScreen();
    }
}

// The warning is added after the cut, so a cut text ends up longer than the limit. Exactly 31500
// characters pass unchanged.
QString LimitPageText(QString text) {
    if (text.size() > kPageTextLimit) {
        text.truncate(kPageTextLimit);
        text += kCrLf + kCrLf + QStringLiteral("-----------------") + kCrLf +
                QCoreApplication::translate("PageComposer", kTruncationWarningText);
    }
    return text;
}

void PageComposer::WriteTextToScreen() {
    if (core_.WritingPage) {
        return;
    }
    engine::RecordSet& records = data_.recordset();
    if (!records.hasCurrent()) {
        return;  // nothing to show; the reposition handling deals with empty selections
    }
    // Counted after both early returns, so the number changes only when a page is composed.
    ++compositions_;
    {
        // The flag goes before the hourglass, in the reverse of the order they came.
        const platform::WaitCursor wait(core_.platform.pointer);
        txtMain_.setText(QString());
        QString page;
        const core::FlagScope writing(core_.WritingPage);

        const engine::Bookmark first = records.bookmark();
        const QVariant fromPage = currentField(records, engine::Field::Page);
        pageSections_.clear();
        for (int i = 1; i <= core_.displaySettings.ParagraphsPerPage; ++i) {
            // The size so far is where this body will begin. A body beginning at 31500 or later
            // falls wholly behind the cut and is not listed.
            if (page.size() < kPageTextLimit) {
                pageSections_.push_back({records.currentRow(), static_cast<int>(page.size())});
            }
            page += currentField(records, engine::Field::Body).toString() + kCrLf + kCrLf;
            records.moveNext();
            if (records.eof()) {
                // Steps back onto the last section, so that the closing page number is read from a
                // real one.
                records.movePrevious();
                break;
            }
        }
        txtMain_.setText(LimitPageText(std::move(page)));
        // Read before going back to the first section, while the last one shown is current.
        // AssignCaption comes after the return, since it takes the Roman field from the current
        // section.
        const QString toPage = currentField(records, engine::Field::Page).toString();
        records.setBookmark(first);
        AssignCaption(fromPage, toPage);
    }
    // By now the flag and hourglass scopes have ended.
    if (composed) {
        composed();
    }
    selectFindText();
}

void PageComposer::selectFindText() {
    const QString find = txtFind_.text();
    // A single character is not searched for.
    if (find.size() > 1) {
        core::SelectFirstOccurrence(txtMain_, find, core_.accentRule());
    }
}

void PageComposer::AssignCaption(const QVariant& FromPage, const QString& ToPage) {
    QString section;
    const QVariant roman = currentField(data_.recordset(), engine::Field::Roman);
    if (!roman.isNull() && !roman.toString().isEmpty()) {
        section =
            QCoreApplication::translate("PageComposer", " - Section: %1").arg(roman.toString());
    }
    const QString from = FromPage.toString();
    QString caption = QStringLiteral("Orlenta") + section;
    // Pages 12 to 14 give "pp.12-14"; a single page, or any query, gives "p.12".
    if (ToPage == from || core_.InQuery) {
        caption += QCoreApplication::translate("PageComposer", "  p.%1").arg(from);
    } else {
        caption += QCoreApplication::translate("PageComposer", "  pp.%1-%2").arg(from, ToPage);
    }
    window_.setWindowTitle(caption);
}

}  // namespace orlenta::reader
