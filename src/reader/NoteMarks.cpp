/*
 * Paints a strip over the editor's left margin with a dot beside each section that has a note.
 * setPage stores the page's sections and refresh keeps the text offsets of those to mark;
 * paintEvent turns the offsets into line positions afresh each time, so scrolling needs only a
 * repaint. An event filter on the editor keeps the strip's size and colour in step with it.
 */
#include "reader/NoteMarks.h"

#include "engine/records/RecordSet.h"
#include "platform/TextBox.h"
#include "platform/TextBoxEditor.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace orlenta::reader {
namespace {

// Wide enough for a mark a little under a third of a line of the default font.
constexpr int kMarginPixels = 10;

// Relative luminance and contrast ratio as WCAG defines them.
double luminance(const QColor& colour) {
    // Turns an sRGB channel from 0 to 1 into linear light; 0.5 gives about 0.21.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the arguments does not matter. Equal colours give 1, black and white 1.05 / 0.05 =
// 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

NoteMarks::NoteMarks(platform::TextBoxEditor& editor, platform::TextBox& page,
                     const engine::DataControl& data,
                     std::function<bool(const engine::Section&)> carriesNote)
    : QWidget(&editor),
      editor_(editor),
      page_(page),
      data_(data),
      carriesNote_(std::move(carriesNote)) {
    setObjectName(QStringLiteral("txtMainNoteMarks"));
    // Mouse events pass through to what lies beneath the strip.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    editor_.setLeftMargin(kMarginPixels);
    editor_.installEventFilter(this);
    // Scrolling moves the lines; the marks go with them.
    connect(&editor_, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    fitToEditor();
}

void NoteMarks::setPage(std::vector<PageSection> sections) {
    sections_ = std::move(sections);
    refresh();
}

void NoteMarks::refresh() {
    QList<int> marked;
    const engine::BookFile* file = data_.file();
    for (const PageSection& shown : sections_) {
        // With no open file, or a row the table lacks (such as the default -1), the section is
        // left unmarked and carriesNote_ is not called.
        if (file && shown.row >= 0 && file->table().hasRow(shown.row) &&
            carriesNote_(file->table().at(shown.row))) {
            marked << shown.start;
        }
    }
    if (marked != marked_) {
        marked_ = marked;
        update();
    }
}

QColor NoteMarks::markColor() const {
    const QColor background = editor_.palette().color(QPalette::Base);
    // A warm light mark on dark pages, a deep red one on light pages: whichever stands out.
    const QColor light(0xFF, 0xC1, 0x07);
    const QColor dark(0xA0, 0x00, 0x20);
    // The red wins on white, the amber on black; a tie goes to the amber.
    return contrast(light, background) >= contrast(dark, background) ? light : dark;
}

void NoteMarks::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), editor_.palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(markColor());
    const int textLength = static_cast<int>(editor_.document()->characterCount());
    for (const int start : marked_) {
        // The page text counts a line break as two characters, the editor as one: after one line
        // of 10 characters, offset 12 is editor position 11.
        const int position = page_.toEditor(start);
        if (position < 0 || position >= textLength) {
            continue;
        }
        const QRectF line = editor_.firstLineOf(position);
        if (line.isEmpty() || line.bottom() < 0 || line.top() > height()) {
            continue;
        }
        const double side = std::min<double>(width() - 4, line.height() * 0.4);
        painter.drawEllipse(QRectF((width() - side) / 2, line.center().y() - side / 2, side, side));
    }
}

bool NoteMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &editor_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::PaletteChange)) {
        fitToEditor();
        update();
    }
    // The event is only watched, not consumed, so the editor still handles it.
    return QWidget::eventFilter(watched, event);
}

void NoteMarks::fitToEditor() {
    const QRect inside = editor_.contentsRect();
    setGeometry(inside.left(), inside.top(), kMarginPixels, editor_.viewport()->height());
    raise();
}

}  // namespace orlenta::reader
