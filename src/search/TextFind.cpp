#include "search/TextFind.h"

#include "app/frmMain.h"
#include "core/AppCore.h"
#include "engine/RecordSet.h"
#include "platform/TextBox.h"
#include "reader/PageComposer.h"
#include "reader/ReadingFrame.h"
#include "search/FindFrame.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orlenta::search {
namespace {

enum FindButton { kNext = 0, kPrevious = 1, kFirst = 2, kLast = 3 };

engine::Result<void> findByButton(engine::RecordSet& records, int index, const QString& criterion) {
    switch (index) {
        case kPrevious:
            return records.findPrevious(criterion);
        case kFirst:
            return records.findFirst(criterion);
        case kLast:
            return records.findLast(criterion);
        default:
            return records.findNext(criterion);
    }
}

}  // namespace

QString BodyContainsCriterion(const QString& text) {
    return engine::ContainsCriterion(QStringLiteral("body"), text);
}

TextFind::TextFind(app::frmMain& main) : main_(main) {
    FindFrame& frame = *main_.famTextToLookFor;
    for (size_t i = 0; i < frame.cmdFind.size(); ++i) {
        connect(frame.cmdFind[i], &QPushButton::clicked, this,
                [this, i] { cmdFind_Click(static_cast<int>(i)); });
    }
    frame.txtFind->installEventFilter(this);
}

bool TextFind::SearchCurrentTxtBox(const QString& locate) {
    platform::TextBox& txtMain = *main_.famHidden->txtMain;
    const int s = txtMain.selStart();
    const int L = static_cast<int>(locate.size());
    if (s == 0 || L == 0) {
        return false;
    }
    // The search starts at the last character of the occurrence selected now, so the one
    // blank between two equal whole words serves both.
    const qsizetype at = txtMain.text().indexOf(locate, s + L - 1, Qt::CaseInsensitive);
    if (at <= 0) {
        return false;
    }
    txtMain.setSelStart(static_cast<int>(at));
    txtMain.setSelLength(L);
    txtMain.setFocus();
    return true;
}

QString TextFind::takeFindText() {
    FindFrame& frame = *main_.famTextToLookFor;
    QString text = core::TrimBlanks(frame.txtFind->text());
    frame.txtFind->setText(text);
    if (frame.optFind[0]->isChecked()) {
        // Whole words are the text between blanks; the next press trims these off first.
        text = QLatin1Char(' ') + text + QLatin1Char(' ');
        frame.txtFind->setText(text);
    }
    if (core::TrimBlanks(text).isEmpty()) {
        main_.core().message(QStringLiteral("Please enter some text to first look for."));
        return QString();
    }
    return text;
}

void TextFind::cmdFind_Click(int index) {
    if (index < kNext || index > kLast) {
        return;
    }
    const QString text = takeFindText();
    if (text.isEmpty()) {
        return;
    }
    engine::RecordSet& records = main_.data().recordset();
    const engine::Bookmark saved = records.bookmark();
    main_.famHidden->txtMain->setFocus();

    if (index == kNext && SearchCurrentTxtBox(text)) {
        return;
    }
    const engine::Result<void> found = findByButton(records, index, BodyContainsCriterion(text));
    if (!found) {
        // A text the matcher cannot take as a pattern; nothing has moved.
        main_.core().message(found.message(), platform::MessageIcon::Exclamation);
        return;
    }
    if (!records.lastFindMatched()) {
        records.setBookmark(saved);
        main_.core().message(
            QStringLiteral("There were no more paragraphs found containing your search text."));
        return;
    }
    // Unlike the page's own rule, a single character is selected too.
    reader::SelectFirstOccurrence(*main_.famHidden->txtMain, text);
}

bool TextFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == main_.famTextToLookFor->txtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdFind_Click(kNext);
        }
        // The find position stays; only its highlight goes.
        main_.famHidden->txtMain->setSelLength(0);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orlenta::search
