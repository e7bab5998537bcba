/*
 * Finds controls whose text is cut off, by comparing what the widget's own font needs with the
 * room the control has. It goes through the widgets under root kind by kind, since the usable room
 * is worked out differently for each, and adds one readable line per shortfall. Sizes are read as
 * they are, so the layout must have been applied before the call. An empty list means nothing was
 * found too small.
 */
#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace orlenta::testing {
namespace {

// The widest line of a caption as drawn, mnemonic markers left out.
int textWidth(const QWidget* widget, QString text) {
    // A doubled ampersand is a literal one, so it is parked as a control character while the
    // single markers are removed: "Cut && &Paste" is measured as "Cut & Paste".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = qMax(widest, widget->fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

QString describe(const QWidget* widget, const QString& text, int need, int have) {
    return QStringLiteral("%1 \"%2\": needs %3, has %4")
        .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                            : widget->objectName(),
             text)
        .arg(need)
        .arg(have);
}

}  // namespace

QStringList clippedTexts(const QWidget* root) {
    QStringList clipped;
    // Checks width and height apart, so one text can be reported twice. Visibility is judged
    // relative to root, which lets a window be checked that was never shown itself, while controls
    // hidden inside it are skipped.
    const auto check = [&](const QWidget* widget, const QString& text, int room) {
        if (text.isEmpty() || !widget->isVisibleTo(root)) {
            return;
        }
        const int need = textWidth(widget, text);
        if (need > room) {
            clipped << describe(widget, text, need, room);
        }
        // A text with two line breaks needs three line heights.
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        if (widget->fontMetrics().height() * lines > widget->height()) {
            clipped << describe(widget, text, widget->fontMetrics().height() * lines,
                                widget->height());
        }
    };
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            // The label's margin lies inside its contents rectangle on both sides: 100 pixels with
            // a margin of 4 leave 92 for the text.
            check(label, label->text(), label->contentsRect().width() - 2 * label->margin());
        } else if (label->isVisibleTo(root) && !label->text().isEmpty() &&
                   label->heightForWidth(label->width()) > label->height()) {
            // Wrapped text needs the height of all its lines.
            clipped << describe(label, label->text(), label->heightForWidth(label->width()),
                                label->height());
        }
    }
    // A box's own text is the reader's to scroll through, but one line of it must fit.
    for (const QComboBox* box : root->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        // The style says where the text goes once frame and arrow are taken off; the box's full
        // height would hide a field that is too low.
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        if (box->isVisibleTo(root) && box->fontMetrics().height() > field.height()) {
            clipped << describe(box, box->currentText(), box->fontMetrics().height(),
                                field.height());
        }
    }
    for (const QLineEdit* line : root->findChildren<QLineEdit*>()) {
        // The line edit inside an editable combo box is skipped, as the loop above has already
        // measured that field.
        if (line->isVisibleTo(root) && qobject_cast<const QComboBox*>(line->parent()) == nullptr &&
            line->fontMetrics().height() > line->contentsRect().height()) {
            clipped << describe(line, line->text(), line->fontMetrics().height(),
                                line->contentsRect().height());
        }
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        // Push buttons are given their full width, without allowing for the frame, so a text that
        // only just fits is not reported.
        int room = button->width();
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
            // The box or circle and its gap come first.
            QStyleOptionButton option;
            option.initFrom(button);
            const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button)
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
            room = button->style()->subElementRect(contents, &option, button).width();
        }
        check(button, button->text(), room);
    }
    for (const QGroupBox* frame : root->findChildren<QGroupBox*>()) {
        check(frame, frame->title(), frame->width());
    }
    return clipped;
}

}  // namespace orlenta::testing
