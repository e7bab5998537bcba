/*
 * Builds the query group with its two buttons, Query above UnQuery; QueryCommands connects their
 * clicks.
 */
#include "search/QueryFrame.h"

#include "platform/TwipGeometry.h"

#include <QPushButton>

namespace orlenta::search {

QueryFrame::QueryFrame(const platform::Twips& twips, QWidget* parent)
    : QGroupBox(tr("Query"), parent) {
    setObjectName(QStringLiteral("famQuery"));
    // Top and height equal those of FindFrame, so the two groups line up when they share a parent.
    setTwipRect(this, twips, {6720, 2205, 1110, 1095});
    cmdQuery[QueryButton::Query] = new QPushButton(tr("&Query"), this);
    cmdQuery[QueryButton::Query]->setObjectName(QStringLiteral("cmdQuery0"));
    setTwipRect(cmdQuery[QueryButton::Query], twips, {130, 255, 855, 330});
    cmdQuery[QueryButton::UnQuery] = new QPushButton(tr("&UnQuery"), this);
    cmdQuery[QueryButton::UnQuery]->setObjectName(QStringLiteral("cmdQuery1"));
    setTwipRect(cmdQuery[QueryButton::UnQuery], twips, {135, 660, 855, 330});
}

}  // namespace orlenta::search
