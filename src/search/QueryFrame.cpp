/*
 * Places the two query buttons in a titled group box at fixed twip positions, with Alt+Q and Alt+U
 * as their shortcuts, and leaves their actions to the code that connects to them.
 */
#include "search/QueryFrame.h"

#include "platform/TwipGeometry.h"

#include <QPushButton>

namespace orlenta::search {

QueryFrame::QueryFrame(const platform::Twips& twips, QWidget* parent)
    : QGroupBox(QStringLiteral("Query"), parent) {
    setObjectName(QStringLiteral("famQuery"));
    setTwipRect(this, twips, {6720, 2205, 1110, 1095});
    cmdQuery[0] = new QPushButton(QStringLiteral("&Query"), this);
    cmdQuery[0]->setObjectName(QStringLiteral("cmdQuery0"));
    setTwipRect(cmdQuery[0], twips, {130, 255, 855, 330});
    cmdQuery[1] = new QPushButton(QStringLiteral("&UnQuery"), this);
    cmdQuery[1]->setObjectName(QStringLiteral("cmdQuery1"));
    setTwipRect(cmdQuery[1], twips, {135, 660, 855, 330});
}

}  // namespace orlenta::search
