/*
 * Builds the wizard's window and moves it between its five steps. The constructor creates all
 * panels and connects the buttons; Load must follow, as it attaches the book, fills the inputs and
 * shows step 1. From then on the buttons change step_ through GoToStep, and SetStep makes the
 * window match: one panel in view, the others hidden, the focus on the step's input. The search on
 * step 4 and the output on step 5 work on the same data control and passage list.
 */
#include "wizard/frmFeast.h"

#include "core/AppCore.h"
#include "core/PendingStep.h"
#include "core/RestOfBookWait.h"
#include "core/SettingsTable.h"
#include "engine/criteria/Criteria.h"
#include "platform/Clock.h"
#include "platform/FontFamilies.h"
#include "platform/ScreenFit.h"
#include "platform/TextBox.h"
#include "platform/TextBoxEditor.h"
#include "platform/TwipGeometry.h"
#include "wizard/FeastCalendar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orlenta::wizard {
namespace {

constexpr double kPanelLeft = 1000;
constexpr double kPanelTop = 105;
// Far enough left that a panel put here lies wholly outside the window.
constexpr double kOutOfView = -20000;
constexpr int kDefaultWritingCount = 5;

struct PanelText {
    const char* caption;
    const char* instruction;
};

// In step order: entry i describes step i + 1, and the same index finds its group box and
// instruction label. The macros only mark the texts for translation; tr() looks them up when the
// panels are built.
constexpr std::array<PanelText, kStepCount> kPanels = {{
    {QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast", "Community Name"),
     QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast",
                       "Please enter the name of the Assembly administering this Feast. eg "
                       "'Local Spiritual Assembly of the Sarenics of London'")},
    {QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast", "Feast Name"),
     QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast", "Please choose the name of the Feast.")},
    {QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast", "How Many Writings to Use"),
     QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast",
                       "How many Writings would you like to use? You will be able to change "
                       "this later if you wish.")},
    {QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast", "Topic for this Feast"),
     QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast",
                       "Enter ONE word describing a theme for the Writings to be selected. eg "
                       "'unity'")},
    {QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast", "Output"),
     QT_TRANSLATE_NOOP("orlenta::wizard::frmFeast",
                       "How would you like to output the Writings you chose? SAVE TO DISK is "
                       "strongly recommended as it gives you more control.")},
}};

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent,
                        const platform::Twips& twips, double left, double top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    platform::setTwipRect(button, twips, {left, top, 1065, 435});
    return button;
}

QLabel* makeBadgeLabel(const QString& text, const QString& name, QWidget* parent,
                       const platform::Twips& twips, double top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // Without this a label does not paint its background, and the white text would lose the blue
    // behind it.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 255));
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    QFont font(platform::LocalFontFamily(QStringLiteral("MS Sans Serif")));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(13.5);
    label->setFont(font);
    platform::setTwipRect(label, twips, {105, top, 855, 435});
    return label;
}

}  // namespace

// Leaves the window built but without data and not yet shown. The writings list, the book, the
// printer and the clock are only referred to, so they must outlive the wizard.
frmFeast::frmFeast(core::AppCore& core, const engine::DataControl& book, QStringList& writings,
                   output::PagePrinter* printer, const platform::Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      core_(core),
      FeastWritings(writings),
      book_(book),
      printer_(printer),
      clock_(clock) {
    setObjectName(QStringLiteral("frmFeast"));
    // Closing deletes the wizard, so it has to be created with new, and callers must not use their
    // pointer after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("19-Day Feast Preparation Wizard"));
    // Sizes are in twips, 1440 to the inch: at 96 dpi, 15 to a pixel, this is 291 by 154 pixels. A
    // panel placed at 1000, 105 ends at 4270, 2220 and so fits inside.
    setFixedSize(core_.twips.toPixelsX(4365), core_.twips.toPixelsY(2310));
    BuildStepBadge();
    BuildPanels();
    platform::ScrollWhenLargerThanScreen(*this);
    // Comes after the panels are built, since it connects buttons that BuildPanels creates.
    ConnectButtons();
}

// Defined here, where PendingStep is a complete type, because the unique_ptr member needs that to
// delete it.
frmFeast::~frmFeast() = default;

void frmFeast::BuildStepBadge() {
    lblStep = makeBadgeLabel(tr("Step"), QStringLiteral("lblStep"), this, core_.twips, 210);
    lblStepNumber =
        makeBadgeLabel(tr("1 of 5"), QStringLiteral("lblStepNumber"), this, core_.twips, 630);
}

void frmFeast::BuildPanels() {
    const platform::Twips& twips = core_.twips;
    for (size_t i = 0; i < kPanels.size(); ++i) {
        famFeast[i] = new QGroupBox(tr(kPanels[i].caption), this);
        famFeast[i]->setObjectName(QStringLiteral("famFeast%1").arg(i));
        // Each panel starts out of view; SetStep brings in the one that is needed.
        platform::setTwipRect(famFeast[i], twips, {kOutOfView, kPanelTop, 3270, 2115});
        lblInstruction[i] = new QLabel(tr(kPanels[i].instruction), famFeast[i]);
        lblInstruction[i]->setObjectName(QStringLiteral("lblInstruction%1").arg(i));
        lblInstruction[i]->setWordWrap(true);
        lblInstruction[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        platform::setTwipRect(lblInstruction[i], twips, {120, 240, 3030, 780});
    }

    auto* communityEditor = new platform::TextBoxEditor(famFeast[0]);
    communityEditor->setObjectName(QStringLiteral("txtCommunityName"));
    // Tab moves on to the next control instead of being typed into the name.
    communityEditor->setTabChangesFocus(true);
    platform::setTwipRect(communityEditor, twips, {120, 1020, 3030, 480});
    txtCommunityName = new platform::TextBox(communityEditor);

    cmbFeastname = new QComboBox(famFeast[1]);
    cmbFeastname->setObjectName(QStringLiteral("cmbFeastname"));
    platform::setTwipRect(cmbFeastname, twips, {120, 1080, 3030, 315});

    cmbNumber = new QComboBox(famFeast[2]);
    cmbNumber->setObjectName(QStringLiteral("cmbNumber"));
    // The feast count also serves as the upper limit here, so 1 to 19 passages can be requested.
    for (int n = 1; n <= kFeastCount; ++n) {
        cmbNumber->addItem(QString::number(n));
    }
    platform::setTwipRect(cmbNumber, twips, {120, 1080, 1065, 315});

    txtConcept = new QLineEdit(famFeast[3]);
    txtConcept->setObjectName(QStringLiteral("txtConcept"));
    platform::setTwipRect(txtConcept, twips, {120, 1080, 3030, 315});

    // Each step's input is heard with the step's instruction, which the reader sees above it.
    const std::array<QWidget*, 4> inputs = {communityEditor, cmbFeastname, cmbNumber, txtConcept};
    const std::array<const char*, 4> heard = {QT_TR_NOOP("Community name"), QT_TR_NOOP("Feast"),
                                              QT_TR_NOOP("Number of Writings"),
                                              QT_TR_NOOP("Topic")};
    // Covers the first four panels only; the fifth holds nothing but buttons, which are heard by
    // their captions.
    for (size_t i = 0; i < inputs.size(); ++i) {
        inputs[i]->setAccessibleName(tr(heard[i]));
        inputs[i]->setAccessibleDescription(tr(kPanels[i].instruction));
    }

    // Next i sits on panel i and Previous i on panel i + 1, so the first panel has no Previous and
    // the last no Next.
    for (size_t i = 0; i < cmdNext.size(); ++i) {
        cmdNext[i] = makeButton(tr(">> &Next"), QStringLiteral("cmdNext%1").arg(i), famFeast[i],
                                twips, 1995, 1575);
        cmdPrevious[i] = makeButton(tr("<< Previous"), QStringLiteral("cmdPrevious%1").arg(i),
                                    famFeast[i + 1], twips, 840, 1575);
    }
    cmdOutput[0] =
        makeButton(tr("&Print"), QStringLiteral("cmdOutput0"), famFeast[4], twips, 840, 1050);
    cmdOutput[1] = makeButton(tr("&Save to Disk"), QStringLiteral("cmdOutput1"), famFeast[4], twips,
                              1995, 1050);
    cmdcancel =
        makeButton(tr("&Cancel"), QStringLiteral("cmdcancel"), famFeast[4], twips, 1995, 1575);
}

// Steps 2 and 3 move on without a check. Next on step 1 first stores the community name, and Next
// on step 4 moves on only when passages have been chosen.
void frmFeast::ConnectButtons() {
    connect(cmdNext[0], &QPushButton::clicked, this, &frmFeast::ConfirmCommunityName);
    connect(cmdNext[1], &QPushButton::clicked, this, [this] { GoToStep(3); });
    connect(cmdNext[2], &QPushButton::clicked, this, [this] {
        GoToStep(4);
        txtConcept->setFocus();
    });
    connect(cmdNext[3], &QPushButton::clicked, this, &frmFeast::ChooseWritings);
    for (size_t i = 0; i < cmdPrevious.size(); ++i) {
        // Previous on step i + 2 goes back to step i + 1.
        const int back = static_cast<int>(i) + 1;
        // The target step is captured by value, because the loop's variables are gone by the time
        // the button is clicked.
        connect(cmdPrevious[i], &QPushButton::clicked, this, [this, back] { GoToStep(back); });
    }
    // The wizard may be given no printer; Print is then disabled, and StepInput gives step 5's
    // focus to Save.
    cmdOutput[0]->setEnabled(printer_ != nullptr);
    connect(cmdOutput[0], &QPushButton::clicked, this, &frmFeast::PrintWritings);
    connect(cmdOutput[1], &QPushButton::clicked, this, &frmFeast::SaveWritings);
    connect(cmdcancel, &QPushButton::clicked, this, &QWidget::close);
}

// Prepares the data control fully before its first refresh: how to wait, which file to share,
// which records to read. A failed refresh returns before any control is filled or the window is
// shown.
bool frmFeast::Load() {
    core::CenterForm(this);
    // The main window's book, still arriving or not: whatever needs the rest waits for it
    // as the main window's own operations do. Only a book the main window has not opened
    // is opened here, with the same wait.
    engine::BookOpening opening = datFeast_.opening();
    // Only the wait is replaced; the other opening settings are taken out, kept and handed back.
    opening.watch.waitFor = &core::WaitForRestOfBook;
    datFeast_.setOpening(std::move(opening));
    datFeast_.shareFileOf(book_);
    datFeast_.setRecordSource(engine::kWholeTable);
    if (const engine::Result<void> opened = datFeast_.refresh(); !opened) {
        // Shown without a parent, as the wizard itself is not on screen yet.
        core_.message(opened.message(), platform::MessageIcon::Critical);
        return false;
    }
    step_ = 1;
    txtCommunityName->setText(core_.CommunityName);
    // Puts the caret after the remembered name, ready for the reader to add to it.
    txtCommunityName->setSelStart(static_cast<int>(core_.CommunityName.size()));
    FillFeastList();
    // Looked up by its text rather than by position: "5" is the item at index 4.
    cmbNumber->setCurrentIndex(cmbNumber->findText(QString::number(kDefaultWritingCount)));
    showNormal();
    SetStep();
    txtCommunityName->setFocus();
    return true;
}

void frmFeast::FillFeastList() {
    cmbFeastname->clear();
    for (size_t i = 1; i <= kFeastCount; ++i) {
        cmbFeastname->addItem(FeastEntry(FeastNames()[i], FeastDates()[i]));
    }
    // The feast index counts from 1 and the list from 0, so feast 1 is item 0 and feast 19 is item
    // 18. This relies on the list being filled in calendar order.
    cmbFeastname->setCurrentIndex(ComingFeast(FeastDates(), clock_.today()) - 1);
}

// Puts every panel away and then brings back one, so it gives the same result whichever step was
// shown before. It relies on step_ being 1 to 5, since step_ - 1 indexes the panels.
void frmFeast::SetStep() {
    lblStepNumber->setText(tr("%1 of 5").arg(step_));
    const platform::Twips& twips = core_.twips;
    for (QGroupBox* panel : famFeast) {
        platform::setTwipLeft(panel, twips, kOutOfView);
        platform::setTwipTop(panel, twips, kPanelTop);
        // Out of view is not enough: their buttons' keys and the Tab key would still reach them.
        panel->hide();
    }
    QGroupBox* current = famFeast[static_cast<size_t>(step_ - 1)];
    platform::setTwipLeft(current, twips, kPanelLeft);
    current->show();
    // The focus would stay in the panel just hidden, and keys typed next would change it
    // unseen: the community name, say, which heads every passage.
    if (QWidget* input = StepInput()) {
        input->setFocus();
    }
}

QWidget* frmFeast::StepInput() const {
    switch (step_) {
        case 1:
            // The text box is a wrapper; the editor inside it is the widget that can take the
            // focus.
            return txtCommunityName->editor();
        case 2:
            return cmbFeastname;
        case 3:
            return cmbNumber;
        case 4:
            return txtConcept;
        default:
            // A disabled button cannot take the focus, so without a printer it goes to Save.
            return cmdOutput[0]->isEnabled() ? cmdOutput[0] : cmdOutput[1];
    }
}

// Does not check the range; its callers pass 1 to 5. Leaving step 4 this way also makes the
// condition of a waiting search false.
void frmFeast::GoToStep(int step) {
    step_ = step;
    SetStep();
}

// The name is stored only when Next is pressed, both for this run, where the next wizard's Load
// picks it up, and in the settings. The passage heading reads the text box itself.
void frmFeast::ConfirmCommunityName() {
    core_.CommunityName = txtCommunityName->text();
    core_.settings.setValue(core::CommunityNameSetting().key, core_.CommunityName);
    GoToStep(2);
}

}  // namespace orlenta::wizard
