/*
 * Builds the group box with the record navigator above the page scroll bar. PageNavigation takes
 * the finished frame and connects the bar afterwards, so the values set here reach none of its
 * handlers.
 */
#include "reader/MoveFrame.h"

#include "core/AppCore.h"
#include "platform/TwipGeometry.h"
#include "reader/DataNavigator.h"
#include "reader/PageScrollBar.h"

#include <QScrollBar>

namespace orlenta::reader {

MoveFrame::MoveFrame(core::AppCore& core, engine::DataControl& data, QWidget* parent)
    : QGroupBox(tr("Moving between pages"), parent) {
    const platform::Twips& twips = core.twips;
    setObjectName(QStringLiteral("famMove"));
    setTwipRect(this, twips, {3570, 2205, 3045, 1095});
    datMain = new DataNavigator(core, data, this);
    setTwipRect(datMain, twips, {120, 250, 2790, 300});
    hsbMain = new PageScrollBar(this);
    hsbMain->setObjectName(QStringLiteral("hsbMain"));
    hsbMain->setAccessibleName(tr("Page number"));
    hsbMain->setAccessibleDescription(tr("The printed page of the book to show"));
    // Reached by Tab after the navigator; its arrow keys then move by page number.
    hsbMain->setFocusPolicy(Qt::TabFocus);
    // setValue clamps to the range in force, and a new bar ends at 99, so set the range before any
    // larger start value.
    hsbMain->setRange(0, 32767);
    hsbMain->setValue(1);
    hsbMain->setSingleStep(1);
    hsbMain->setPageStep(5);
    setTwipRect(hsbMain, twips, {120, 735, 2790, 255});
}

}  // namespace orlenta::reader
