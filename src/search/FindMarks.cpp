/*
 * Keeps the marks over the page in step with the page text, the find box, its mode and the cursor.
 * Signals end in scheduleRefresh, which queues a single pass: findAgain rebuilds hits_ if stale_
 * is set, then paint turns hits_ into extra selections. A cursor move does not set stale_, because
 * it changes which hit gets the find colours and not where the hits are.
 */
#include "search/FindMarks.h"

#include "core/AppCore.h"
#include "engine/records/RecordSet.h"
#include "engine/text/AccentFold.h"
#include "platform/Colors.h"
#include "platform/TextBox.h"
#include "search/FindFrame.h"
#include "search/MarkColours.h"
#include "search/QuerySql.h"

#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <optional>
#include <tuple>

namespace orlenta::search {

// Keeps references to all four arguments, so they have to outlive this object. Nothing is drawn
// until the first signal arrives.
FindMarks::FindMarks(const core::SharedState& state, const engine::DataControl& data,
                     platform::TextBox& txtMain, FindFrame& frame)
    : state_(state), txtMain_(txtMain), frame_(frame), data_(data) {
    const auto textChanged = [this] {
        stale_ = true;
        scheduleRefresh();
    };
    connect(&txtMain_, &platform::TextBox::changed, this, textChanged);
    connect(frame_.txtFind, &QLineEdit::textChanged, this, textChanged);
    // Listening to one mode button is enough: the two exclude each other, so every change of mode
    // toggles this one.
    connect(frame_.optFind[0], &QRadioButton::toggled, this, textChanged);
    connect(txtMain_.editor(), &QPlainTextEdit::cursorPositionChanged, this,
            [this] { scheduleRefresh(); });
}

void FindMarks::scheduleRefresh() {
    if (scheduled_) {
        return;
    }
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so a change signalled during the pass queues another one
            // instead of being lost.
            scheduled_ = false;
            findAgain();
            paint();
        },
        Qt::QueuedConnection);
}

void FindMarks::findAgain() {
    if (!stale_) {
        return;
    }
    stale_ = false;
    hits_.clear();
    const engine::AccentRule rule = state_.accentRule();
    // Hits found in the folded text are used as places in the page itself, which relies on folding
    // leaving every character at its position.
    const QString page = engine::foldForSearch(txtMain_.text(), rule);
    const QString find = core::TrimBlanks(frame_.txtFind->text());
    if (!find.isEmpty()) {
        hits_ = FindPageHits(page, find, frame_.optFind[0]->isChecked(), rule);
    }
    if (state_.InQuery) {
        // The selection's own terms: the query dialog's boxes may have changed since it ran.
        for (const QString& term : QueryTermsOf(data_.recordSource())) {
            // A term of blanks alone would mark every such gap on the page. Other terms are passed
            // on untrimmed, since their blanks are part of the pattern the query matched.
            if (core::TrimBlanks(term).isEmpty()) {
                continue;
            }
            const std::vector<PageHit> more = FindPageHits(page, term, false, rule);
            hits_.insert(hits_.end(), more.begin(), more.end());
        }
        // The first term is in the find box too; one mark for each place is enough.
        const auto order = [](const PageHit& a, const PageHit& b) {
            // findStart decides which of two equal places survives. A whole word found at {10, 4,
            // 9} sorts before the same place from a query term, {10, 4, 10}, so the one that knows
            // the find position is kept.
            return std::tie(a.start, a.length, a.findStart) <
                   std::tie(b.start, b.length, b.findStart);
        };
        const auto same = [](const PageHit& a, const PageHit& b) {
            return a.start == b.start && a.length == b.length;
        };
        // std::unique drops neighbours only, so the sort has to come first.
        std::sort(hits_.begin(), hits_.end(), order);
        hits_.erase(std::unique(hits_.begin(), hits_.end(), same), hits_.end());
    }
}

void FindMarks::paint() {
    QPlainTextEdit* editor = txtMain_.editor();
    const MarkColours colours = MarkColoursOn(platform::fromBgr(state_.displaySettings.BackColor));
    const int findPosition = txtMain_.selStart();
    const QString find = core::TrimBlanks(frame_.txtFind->text());
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(static_cast<qsizetype>(hits_.size()));
    std::optional<QTextEdit::ExtraSelection> atFindMark;
    for (const PageHit& hit : hits_) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(editor->document());
        mark.cursor.setPosition(txtMain_.toEditor(hit.start));
        mark.cursor.setPosition(txtMain_.toEditor(hit.start + hit.length), QTextCursor::KeepAnchor);
        // Position 0 counts as no find position. The length test keeps a query term of another
        // length that starts at the same place from taking the find colours.
        const bool atFind = hit.findStart == findPosition && findPosition > 0 &&
                            hit.length == static_cast<int>(find.size());
        mark.format.setBackground(atFind ? colours.findBackground : colours.hitBackground);
        mark.format.setForeground(atFind ? colours.findText : colours.hitText);
        if (atFind) {
            atFindMark = mark;  // drawn last, over any mark it shares characters with
        } else {
            marks.push_back(mark);
        }
    }
    if (atFindMark) {
        marks.push_back(*atFindMark);
    }
    // Replaces the whole earlier list, so an empty one clears the old marks.
    editor->setExtraSelections(marks);
}

}  // namespace orlenta::search
