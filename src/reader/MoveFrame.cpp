#include "reader/MoveFrame.h"

#include "platform/TwipGeometry.h"
#include "reader/DataNavigator.h"
#include "reader/PageScrollBar.h"

#include <QScrollBar>

namespace orlenta::reader {

MoveFrame::MoveFrame(const platform::Twips& twips, engine::DataControl& data,
                     core::PageHistory& history, QWidget* parent)
    : QGroupBox(tr("Moving between pages"), parent) {
    setObjectName(QStringLiteral("famMove"));
    setTwipRect(this, twips, {3570, 2205, 3045, 1095});
    datMain = new DataNavigator(twips, data, history, this);
    setTwipRect(datMain, twips, {120, 250, 2790, 300});
    hsbMain = new PageScrollBar(this);
    hsbMain->setObjectName(QStringLiteral("hsbMain"));
    hsbMain->setAccessibleName(tr("Page number"));
    hsbMain->setAccessibleDescription(tr("The printed page of the book to show"));
    // Reached by Tab after the navigator; its arrow keys then move by page number.
    hsbMain->setFocusPolicy(Qt::TabFocus);
    hsbMain->setRange(0, 32767);
    hsbMain->setValue(1);
    hsbMain->setSingleStep(1);
    hsbMain->setPageStep(5);
    setTwipRect(hsbMain, twips, {120, 735, 2790, 255});
}

}  // namespace orlenta::reader
