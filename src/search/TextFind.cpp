#include "search/TextFind.h"

#include "core/AppCore.h"
#include "core/PageSelection.h"
#include "core/RestOfBookArrival.h"
#include "core/TypedPattern.h"
#include "core/WaitNotice.h"
#include "engine/records/RecordSet.h"
#include "platform/TextBox.h"
#include "search/FindFrame.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace orlenta::search {
namespace {

engine::RecordSet::FindKind findKindOf(int index) {
    switch (index) {
        case FindButton::Previous:
            return engine::RecordSet::FindKind::Previous;
        case FindButton::First:
            return engine::RecordSet::FindKind::First;
        case FindButton::Last:
            return engine::RecordSet::FindKind::Last;
        default:
            return engine::RecordSet::FindKind::Next;
    }
}

// How often a waiting find looks whether the reader has moved on.
constexpr int kMoveCheckMs = 50;

}  // namespace

// A find pressed while the rest of the book is loading, whose answer may lie there.
struct TextFind::WaitingFind {
    std::unique_ptr<core::RestOfBookArrival> arrival;
    QPointer<core::WaitNotice> notice;
    QString recordSource;
    engine::Bookmark saved;
    // Looks now and then whether the reader has moved on, which leaves the find behind.
    QTimer moves;
    ~WaitingFind() { delete notice.data(); }
};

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

TextFind::~TextFind() = default;

void TextFind::dropWaitingFind() {
    waiting_.reset();
}

bool TextFind::SearchCurrentTxtBox(const QString& locate) {
    const int s = txtMain_.selStart();
    const int L = static_cast<int>(locate.size());
    if (s == 0 || L == 0) {
        return false;
    }
    // The search starts at the last character of the occurrence selected now, so the one
    // blank between two equal whole words serves both.
    const qsizetype at = core::IndexOnPage(txtMain_.text(), locate, s + L - 1, core_.accentRule());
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
        core_.message(
            QCoreApplication::translate("TextFind", "Please enter some text to first look for."));
        frame_.txtFind->setFocus();  // where the text asked for is typed
        return QString();
    }
    return text;
}

void TextFind::cmdFind_Click(int index) {
    if (index < FindButton::Next || index > FindButton::Last) {
        return;
    }
    dropWaitingFind();  // the reader has asked again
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
    findInRecordSet(index, text, saved);
}

void TextFind::findInRecordSet(int index, const QString& text, const engine::Bookmark& saved) {
    engine::RecordSet& records = data_.recordset();
    data_.setAccentRule(core_.accentRule());
    const engine::Result<engine::RecordSet::AtHand> found =
        records.findAtHand(findKindOf(index), BodyContainsCriterion(text),
                           core::RecordsReadPastPageStart(core_.displaySettings));
    if (found && found.value() == engine::RecordSet::AtHand::NeedsRest) {
        waitForRestThenFind(index, text, saved);
        return;
    }
    endFind(found ? engine::Result<void>() : engine::Result<void>(found.error()), text, saved);
}

void TextFind::waitForRestThenFind(int index, const QString& text, const engine::Bookmark& saved) {
    auto waiting = std::make_unique<WaitingFind>();
    waiting->recordSource = data_.recordSource();
    waiting->saved = saved;
    waiting->notice = new core::WaitNotice(
        frame_.window(), core_.platform.pointer,
        QCoreApplication::translate("TextFind", "Looking through the rest of the book..."));
    connect(waiting->notice->cmdCancel, &QPushButton::clicked, this, [this] {
        dropWaitingFind();
        frame_.txtFind->setFocus();
    });
    waiting->arrival = std::make_unique<core::RestOfBookArrival>(
        data_.file()->table(), [this, index, text, saved] {
            const bool movedOn = readerMovedOn();
            dropWaitingFind();
            if (!movedOn) {
                findInRecordSet(index, text, saved);
            }
        });
    connect(&waiting->moves, &QTimer::timeout, this, [this] {
        if (readerMovedOn()) {
            dropWaitingFind();
        }
    });
    waiting->moves.start(kMoveCheckMs);
    waiting_ = std::move(waiting);
}

bool TextFind::readerMovedOn() const {
    // A find belongs where it was pressed.
    return waiting_ && (data_.recordSource() != waiting_->recordSource ||
                        data_.recordset().bookmark() != waiting_->saved);
}

void TextFind::endFind(const engine::Result<void>& found, const QString& text,
                       const engine::Bookmark& saved) {
    engine::RecordSet& records = data_.recordset();
    if (!found) {
        core_.message(found.message(), platform::MessageIcon::Exclamation);
        frame_.txtFind->setFocus();
        return;
    }
    if (!records.lastFindMatched()) {
        records.setBookmark(saved);
        core_.message(QCoreApplication::translate(
            "TextFind", "There were no more paragraphs found containing your search text."));
        return;
    }
    // Unlike the page's own rule, a single character is selected too.
    core::SelectFirstOccurrence(txtMain_, text, core_.accentRule());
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
