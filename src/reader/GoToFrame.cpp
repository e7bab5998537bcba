/*
 * Builds the group box holding the division list and its button. The list is left empty and no
 * signal is connected here.
 */
#include "reader/GoToFrame.h"

#include "platform/TwipGeometry.h"

#include <QComboBox>
#include <QPushButton>

namespace orlenta::reader {

GoToFrame::GoToFrame(const platform::Twips& twips, QWidget* parent)
    : QGroupBox(tr("To Section..."), parent) {
    setObjectName(QStringLiteral("famGoTo"));
    setTwipRect(this, twips, {7920, 2205, 2415, 1095});
    cmbGoto = new QComboBox(this);
    cmbGoto->setObjectName(QStringLiteral("cmbGoto"));
    cmbGoto->setEditable(false);
    cmbGoto->setAccessibleName(tr("Division"));
    cmbGoto->setAccessibleDescription(tr("Goes to the start of the division chosen"));
    // Left, top, width and height, counted from the frame's corner: 105 + 2190 = 2295 stays inside
    // the frame's width of 2415.
    setTwipRect(cmbGoto, twips, {105, 255, 2190, 315});
    cmdGoTo = new QPushButton(tr("&Headers"), this);
    cmdGoTo->setObjectName(QStringLiteral("cmdGoTo"));
    setTwipRect(cmdGoTo, twips, {90, 645, 975, 330});
}

}  // namespace orlenta::reader
