#include "search/TextFind.h"

#include "core/AppCore.h"
#include "core/PageSelection.h"
#include "core/TypedPattern.h"
#include "engine/records/RecordSet.h"
#include "platform/TextBox.h"
#include "search/FindFrame.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orlenta::search {
namespace {

engine::Result<void> findByButton(engine::RecordSet& records, int index, const QString& criterion) {
    switch (index) {
        case FindButton::Previous:
            return records.findPrevious(criterion);
        case FindButton::First:
            return records.findFirst(criterion);
        case FindButton::Last:
            return records.findLast(criterion);
        default:
            return records.findNext(criterion);
    }
}

}  // namespace

QString BodyContainsCriterion(const QString& text) {
    return engine::ContainsCriterion(QStringLiteral("body"), text);
}

TextFind::TextFind(core::AppCore& core, engine::DataControl& data, FindFrame& frame,
                   platform::TextBox& txtMain)
    : core_(core), data_(data), frame_(frame), txtMain_(txtMain) {
    for (size_t i = 0; i < frame.cmdFind.size(); ++i) {
        connect(frame.cmdFind[i], &QPushButton::clicked, this,
                [this, i] { cmdFind_Click(static_cast<int>(i)); });
    }
    frame.txtFind->installEventFilter(this);
}

bool TextFind::SearchCurrentTxtBox(const QString& locate) {
    const int s = txtMain_.selStart();
    const int L = static_cast<int>(locate.size());
    if (s == 0 || L == 0) {
        return false;
    }
    // The search starts at the last character of the occurrence selected now, so the one
    // blank between two equal whole words serves both.
    const qsizetype at = txtMain_.text().indexOf(locate, s + L - 1, Qt::CaseInsensitive);
    if (at <= 0) {
        return false;
    }
    txtMain_.setSelStart(static_cast<int>(at));
    txtMain_.setSelLength(L);
    txtMain_.setFocus();
    return true;
}

QString TextFind::takeFindText() {
    QString text = core::TrimBlanks(frame_.txtFind->text());
    frame_.txtFind->setText(text);
    if (frame_.optFind[0]->isChecked()) {
        // Whole words are the text between blanks; the next press trims these off first.
        text = QLatin1Char(' ') + text + QLatin1Char(' ');
        frame_.txtFind->setText(text);
    }
    if (core::TrimBlanks(text).isEmpty()) {
        core_.message(QStringLiteral("Please enter some text to first look for."));
        frame_.txtFind->setFocus();  // where the text asked for is typed
        return QString();
    }
    return text;
}

void TextFind::cmdFind_Click(int index) {
    if (index < FindButton::Next || index > FindButton::Last) {
        return;
    }
    const QString text = takeFindText();
    if (text.isEmpty()) {
        return;
    }
    engine::RecordSet& records = data_.recordset();
    const engine::Bookmark saved = records.bookmark();
    txtMain_.setFocus();
    const core::JumpScope jump(core_.history, records);

    if (index == FindButton::Next && SearchCurrentTxtBox(text)) {
        return;
    }
    // A text the matcher cannot take as a pattern moves nothing; the reader mends it where
    // it was typed. The reader's text is the box's, trimmed, without the blanks that look
    // for a whole word.
    if (const auto problem =
            core::TypedPatternProblem(core::TrimBlanks(text), core::SearchedAs::Typed)) {
        core_.message(*problem, platform::MessageIcon::Exclamation);
        frame_.txtFind->setFocus();
        return;
    }
    const engine::Result<void> found = findByButton(records, index, BodyContainsCriterion(text));
    if (!found) {
        core_.message(found.message(), platform::MessageIcon::Exclamation);
        frame_.txtFind->setFocus();
        return;
    }
    if (!records.lastFindMatched()) {
        records.setBookmark(saved);
        core_.message(
            QStringLiteral("There were no more paragraphs found containing your search text."));
        return;
    }
    // Unlike the page's own rule, a single character is selected too.
    core::SelectFirstOccurrence(txtMain_, text);
}

bool TextFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_.txtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdFind_Click(FindButton::Next);
        }
        // The find position stays; only its highlight goes.
        txtMain_.setSelLength(0);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orlenta::search
