/*
 * Builds the find group: a text box, two mode buttons and four find buttons, all placed in twips.
 * No clicks are connected here; the widgets are public members, and FindMarks, for one, listens to
 * the text box and the first mode button. All are children of the frame, so Qt deletes them with
 * it.
 */
#include "search/FindFrame.h"

#include "platform/TwipGeometry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orlenta::search {

FindFrame::FindFrame(const platform::Twips& twips, QWidget* parent)
    : QGroupBox(tr("Text to look for"), parent) {
    setObjectName(QStringLiteral("famTextToLookFor"));
    // Found without its namespace through the type of twips, which belongs to platform.
    setTwipRect(this, twips, {0, 2205, 3510, 1095});

    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setAccessibleName(title());
    setTwipRect(txtFind, twips, {120, 240, 2175, 285});

    const std::array<const char*, 2> modes = {QT_TR_NOOP("Whole Word"), QT_TR_NOOP("Any Part")};
    const std::array<double, 2> modeTops = {160, 360};
    // Radio buttons with the same parent exclude each other, so checking one clears the other
    // without a button group.
    for (size_t i = 0; i < optFind.size(); ++i) {
        optFind[i] = new QRadioButton(tr(modes[i]), this);
        optFind[i]->setObjectName(QStringLiteral("optFind%1").arg(i));
        setTwipRect(optFind[i], twips, {2280, modeTops[i], 1200, 195});
    }
    optFind[1]->setChecked(true);

    const std::array<const char*, 4> captions = {QT_TR_NOOP("&Next"), QT_TR_NOOP("&Previous"),
                                                 QT_TR_NOOP("&First"), QT_TR_NOOP("&Last")};
    // The navigator beside this frame has buttons of the same meaning for sections: what a
    // screen reader hears tells the two rows apart.
    const std::array<const char*, 4> heard = {QT_TR_NOOP("Find next"), QT_TR_NOOP("Find previous"),
                                              QT_TR_NOOP("Find first"), QT_TR_NOOP("Find last")};
    const std::array<const char*, 4> described = {
        QT_TR_NOOP("Selects the next place on the page, or goes to the next section, that holds "
                   "the text to look for"),
        QT_TR_NOOP("Goes to the previous section that holds the text to look for"),
        QT_TR_NOOP("Goes to the first section that holds the text to look for"),
        QT_TR_NOOP("Goes to the last section that holds the text to look for")};
    // Like the three arrays above, this follows the order of FindButton, not the order on screen.
    // Previous at 120 with a width of 800 ends at 920, and Next begins 40 further on at 960.
    const std::array<double, 4> lefts = {960, 120, 1800, 2640};
    for (size_t i = 0; i < cmdFind.size(); ++i) {
        cmdFind[i] = new QPushButton(tr(captions[i]), this);
        cmdFind[i]->setObjectName(QStringLiteral("cmdFind%1").arg(i));
        cmdFind[i]->setAccessibleName(tr(heard[i]));
        cmdFind[i]->setAccessibleDescription(tr(described[i]));
        setTwipRect(cmdFind[i], twips, {lefts[i], 600, 800, 375});
    }
    // Tab takes the buttons as they stand, left to right: Previous sits before Next.
    setTabOrder(optFind[1], cmdFind[FindButton::Previous]);
    setTabOrder(cmdFind[FindButton::Previous], cmdFind[FindButton::Next]);
    // Last needs no call of its own: it was created after First and already follows it.
    setTabOrder(cmdFind[FindButton::Next], cmdFind[FindButton::First]);
}

}  // namespace orlenta::search
