/*
 * Lets the reader try out fonts, colours and a section count before any of them reaches the page.
 * SetControls loads the current settings into working_, the control handlers change that copy, and
 * FormatSample paints it on the sample box. cmdOptions_Click is where the copy goes back to core_,
 * followed by a redisplay and the owner's callback. The accent check box stands apart from the
 * copy: its state is read straight from the control on Ok. However the dialog finishes, it then
 * schedules its own deletion, so an owner must hold it by a pointer that notices this.
 */
#include "options/frmoptions.h"

#include "core/ProgramWindowWatcher.h"
#include "platform/ScreenFit.h"
#include "platform/TwipGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace orlenta::options {
namespace {

// No control box: the dialog is left by its buttons (Esc is Cancel).
constexpr Qt::WindowFlags kOptionsDialog =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Screen and printer fonts.
constexpr int kFontDialogFlags = 3;

}  // namespace

qint16 RoundFontSize(double points) {
    // NaN and the infinities have no nearest whole number, and NaN would pass through the clamp
    // below unchanged, so they end here as 1.
    if (!std::isfinite(points)) {
        return 1;
    }
    const double below = std::floor(points);
    const double fraction = points - below;
    double whole = below;
    // An exact half goes up only from an odd number: 12.5 has below 12 and remainder 0, so it
    // stays 12, while 13.5 has below 13 and becomes 14. Any larger fraction goes up regardless, so
    // 12.6 gives 13.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) {
        whole = below + 1;
    }
    // Clamped while still a double, because converting a value outside the range of qint16 is
    // undefined. A size of 0.4 rounds to 0 and is raised to 1.
    return static_cast<qint16>(std::clamp(whole, 1.0, double(core::kLargestFontSize)));
}

frmoptions::frmoptions(core::AppCore& core, core::PageDisplay& page, QWidget* parent,
                       std::function<void()> onApplied)
    : QDialog(parent, kOptionsDialog), core_(core), page_(page), onApplied_(std::move(onApplied)) {
    setObjectName(QStringLiteral("frmoptions"));
    setWindowTitle(tr("Options"));
    setModal(false);
    const platform::Twips& twips = core_.twips;
    platform::setTwipRect(this, twips, {0, 0, 5160, 3780});
    setFixedSize(size());

    famGeneral = new QGroupBox(tr("General settings"), this);
    famGeneral->setObjectName(QStringLiteral("famGeneral"));
    platform::setTwipRect(famGeneral, twips, {120, 60, 4920, 735});
    Label1 = new QLabel(tr("# of sections to display per page"), famGeneral);
    Label1->setObjectName(QStringLiteral("Label1"));
    platform::setTwipRect(Label1, twips, {120, 345, 3000, 255});
    cboParagraphsPerPage = new QComboBox(famGeneral);
    cboParagraphsPerPage->setObjectName(QStringLiteral("cboParagraphsPerPage"));
    Label1->setBuddy(cboParagraphsPerPage);
    cboParagraphsPerPage->setAccessibleName(Label1->text());
    cboParagraphsPerPage->setAccessibleDescription(Label1->text());
    platform::setTwipRect(cboParagraphsPerPage, twips, {3480, 300, 1200, 315});
    for (int n = 1; n <= 10; ++n) {
        // Entry 0 reads "1", so an entry's index is one less than its count; SetControls and
        // cboParagraphsPerPage_Click convert between the two.
        cboParagraphsPerPage->addItem(QString::number(n));
    }
    Label1->setBuddy(cboParagraphsPerPage);
    // Connected only after the list is filled, since adding the first item to an empty combo box
    // already makes it current and raises this signal.
    connect(cboParagraphsPerPage, &QComboBox::currentIndexChanged, this,
            [this](int index) { cboParagraphsPerPage_Click(index); });

    famFont = new QGroupBox(tr("Display font"), this);
    famFont->setObjectName(QStringLiteral("famFont"));
    platform::setTwipRect(famFont, twips, {120, 900, 4920, 1815});
    txtSample = new QLineEdit(tr("Sample"), famFont);
    txtSample->setObjectName(QStringLiteral("txtSample"));
    txtSample->setAlignment(Qt::AlignCenter);
    platform::setTwipRect(txtSample, twips, {120, 300, 4680, 855});
    cmdChangeFont = new QPushButton(tr("&Font"), famFont);
    cmdChangeFont->setObjectName(QStringLiteral("cmdChangeFont"));
    platform::setTwipRect(cmdChangeFont, twips, {120, 1290, 1455, 375});
    cmdColor = new QPushButton(tr("Text C&olor"), famFont);
    cmdColor->setObjectName(QStringLiteral("cmdColor"));
    platform::setTwipRect(cmdColor, twips, {1732, 1290, 1455, 375});
    cmdBackColor = new QPushButton(tr("Back C&olor"), famFont);
    cmdBackColor->setObjectName(QStringLiteral("cmdBackColor"));
    platform::setTwipRect(cmdBackColor, twips, {3345, 1290, 1455, 375});
    connect(cmdChangeFont, &QPushButton::clicked, this, [this] { cmdChangeFont_Click(); });
    connect(cmdColor, &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    connect(cmdBackColor, &QPushButton::clicked, this, [this] { cmdBackColor_Click(); });

    const std::array<const char*, 2> captions = {QT_TR_NOOP("&Ok"), QT_TR_NOOP("&Cancel")};
    const std::array<double, 2> lefts = {2580, 3840};
    for (int index = 0; index < 2; ++index) {
        const auto i = static_cast<size_t>(index);
        cmdOptions[i] = new QPushButton(tr(captions[i]), this);
        cmdOptions[i]->setObjectName(QStringLiteral("cmdOptions%1").arg(index));
        platform::setTwipRect(cmdOptions[i], twips, {lefts[i], 2880, 1200, 375});
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked; it matches the Button enum.
        connect(cmdOptions[i], &QPushButton::clicked, this,
                [this, index] { cmdOptions_Click(index); });
    }
    cmdOptions[Ok]->setDefault(true);

    // Below the buttons, on a line of its own: every other control keeps its place.
    chkIgnoreAccents = new QCheckBox(tr("&Ignore accents in finds and queries"), this);
    chkIgnoreAccents->setObjectName(QStringLiteral("chkIgnoreAccents"));
    chkIgnoreAccents->setAccessibleName(tr("Ignore accents in finds and queries"));
    platform::setTwipRect(chkIgnoreAccents, twips, {120, 3360, 4920, 315});
    // Tab order follows creation order by default, which would put this late-made check box last.
    // These two calls place it between the section count and the Font button.
    setTabOrder(cboParagraphsPerPage, chkIgnoreAccents);
    setTabOrder(chkIgnoreAccents, cmdChangeFont);

    // Both accept and reject raise finished, so either way out frees the dialog. The deletion
    // waits for the event loop, which lets the click handler that closed it return first.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    // Clicking elsewhere in the program is the reader's Cancel; the font and colour dialogs
    // opened from here do not count.
    new core::ProgramWindowWatcher(this, [this](QWidget*) { reject(); });

    platform::ScrollWhenLargerThanScreen(*this);
    core::CenterForm(this);
    // Comes last because it writes to the combo box, the check box and the sample, which must
    // exist by then.
    SetControls();
}

void frmoptions::SetControls() {
    // A fresh copy, so calling this again discards unsaved choices. The accent setting is not part
    // of it and is read separately.
    working_ = core_.displaySettings;
    chkIgnoreAccents->setChecked(core_.IgnoreAccents);
    // Ten sections per page, for instance, is entry 9.
    const int entry = working_.ParagraphsPerPage - 1;
    if (cboParagraphsPerPage->currentIndex() == entry) {
        cboParagraphsPerPage_Click(entry);  // the list raises no change for the same entry
    } else {
        // The change signal runs cboParagraphsPerPage_Click, which writes the same count back into
        // working_.
        cboParagraphsPerPage->setCurrentIndex(entry);
    }
    FormatSample();
}

void frmoptions::FormatSample() {
    core::ApplyDisplayLook(txtSample, working_);
}

void frmoptions::cboParagraphsPerPage_Click(int index) {
    // A combo box reports -1 when nothing is selected; without this test that would store a count
    // of 0.
    if (index >= 0) {
        working_.ParagraphsPerPage = static_cast<qint16>(index + 1);
    }
}

void frmoptions::cmdChangeFont_Click() {
    const platform::FontChoice initial{working_.FontName, double(working_.FontSize),
                                       working_.FontBold, working_.FontItalic};
    const std::optional<platform::FontChoice> chosen =
        core_.platform.dialogs.showFont(this, initial, kFontDialogFlags);
    // An empty result leaves the working copy and the sample as they were.
    if (!chosen) {
        return;
    }
    working_.FontName = chosen->name;
    // The dialog deals in fractional sizes, but the setting is a whole number of points.
    working_.FontSize = RoundFontSize(chosen->size);
    working_.FontBold = chosen->bold;
    working_.FontItalic = chosen->italic;
    FormatSample();
}

// The reference points into working_, so one routine serves both text and background colour, and a
// dismissed dialog leaves the old value standing.
void frmoptions::ChooseColor(qint32& color) {
    const std::optional<int> chosen = core_.platform.dialogs.showColor(this, color);
    if (!chosen) {
        return;
    }
    color = *chosen;
    FormatSample();
}

void frmoptions::cmdColor_Click() {
    ChooseColor(working_.ForeColor);
}

void frmoptions::cmdBackColor_Click() {
    ChooseColor(working_.BackColor);
}

void frmoptions::cmdOptions_Click(int index) {
    // Every index other than Ok counts as Cancel, and nothing in core_ has been touched at this
    // point.
    if (index != Ok) {
        reject();
        return;
    }
    // Both settings are stored before the redisplay, so the page is drawn again with the new
    // values already in place. The callback follows, and accept comes last because it ends the
    // dialog.
    core_.displaySettings = working_;
    core_.IgnoreAccents = chkIgnoreAccents->isChecked();
    page_.RedisplayPage();
    if (onApplied_) {
        onApplied_();
    }
    accept();
}

}  // namespace orlenta::options
