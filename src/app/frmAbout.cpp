/*
 * Builds the About box in twips and shows it without blocking, and shows the list of other titles
 * as a plain message. The constructor places the title and the button by fixed rectangles and
 * leaves the version, licence and paths between them to layouts. Since nobody waits for the box,
 * it looks after its own end: the button, Esc and the window watcher all lead to reject, whose
 * finished signal has it deleted. Opening it again first rejects any box still under the same
 * parent.
 */
#include "app/frmAbout.h"

#include "app/PathLabel.h"
#include "core/AppCore.h"
#include "core/ProgramInfo.h"
#include "core/ProgramWindowWatcher.h"
#include "platform/Contrast.h"
#include "platform/FontFamilies.h"
#include "platform/MessageBox.h"
#include "platform/ScreenFit.h"
#include "platform/TwipGeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orlenta::app {
namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Between the title and the Close button, the width of the box less a margin each side.
constexpr platform::TwipRect kFactsArea{120, 840, 4590, 2460};

const QColor kTitleBlue(0, 0, 255);

QLabel* makeLine(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Shown literally: by default a label guesses whether its text is rich text, and would then
    // read angle brackets as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

frmAbout::frmAbout(core::AppCore& core, const AboutPlaces& places, QWidget* parent)
    : QDialog(parent, kFixedDialog) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About..."));
    setModal(false);
    const platform::Twips& twips = core.twips;
    // The rectangles below are measured within this 4830 by 3855 box. The button, for example,
    // ends at 3675 + 1095 = 4770, which leaves 60 twips to the right edge.
    platform::setTwipRect(this, twips, {0, 0, 4830, 3855});
    // Takes the size just set in pixels, so it has to follow setTwipRect.
    setFixedSize(size());

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    platform::setTwipRect(lblTitle, twips, {420, 0, 4080, 840});
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont(platform::LocalFontFamily(QStringLiteral("Times New Roman")));
    // The size is not a whole number of points, so it needs the F form; setPointSize takes an int.
    titleFont.setPointSizeF(15.75);
    lblTitle->setFont(titleFont);
    // The title's blue, or the shade of it that stands out on the theme's background.
    QPalette blue = lblTitle->palette();
    // Only the text colour changes; it is worked out against the background of the label's own
    // palette, so it follows the theme in force when the box is made.
    blue.setColor(QPalette::WindowText,
                  platform::ReadableOn(kTitleBlue, blue.color(QPalette::Window)));
    lblTitle->setPalette(blue);

    BuildPlaces(places, twips);

    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    platform::setTwipRect(cmdClose, twips, {3675, 3360, 1095, 375});
    // The cancel button: Esc reaches it through the dialog's own reject.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // The box is made with new and shown without exec, so nothing else frees it when it closes.
    // The deletion waits for the event loop, which lets the handler that closed the box finish
    // first.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    new core::ProgramWindowWatcher(this, [this](QWidget*) { reject(); });

    platform::ScrollWhenLargerThanScreen(*this);
    core::CenterForm(this);
    lblTitle->setText(platform::kApplicationTitle + QStringLiteral(": ") + tr("Study Tool"));
}

void frmAbout::BuildPlaces(const AboutPlaces& places, const platform::Twips& twips) {
    auto* facts = new QWidget(this);
    // The area starts at 840, where the title ends, and reaches 840 + 2460 = 3300, 60 twips above
    // the Close button. A change to either neighbour's rectangle has to be matched here.
    platform::setTwipRect(facts, twips, kFactsArea);
    auto* column = new QVBoxLayout(facts);
    column->setContentsMargins(0, 0, 0, 0);

    lblVersion = makeLine(tr("Version ") + QLatin1String(core::kProgramVersion),
                          QStringLiteral("lblVersion"), facts);
    lblLicense = makeLine(QLatin1String(core::kCopyright) + QStringLiteral("\n") +
                              tr("Free software under the ") + QLatin1String(core::kLicenseName),
                          QStringLiteral("lblLicense"), facts);
    column->addWidget(lblVersion);
    column->addWidget(lblLicense);
    // Takes up the spare height, which keeps version and licence at the top and pushes the places
    // to the bottom.
    column->addStretch(1);

    auto* form = new QFormLayout;
    // Lets the path labels take the full width left beside their captions, whatever the style's
    // own policy is.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft);
    // The caption serves twice, as the row's label and as the first argument of the PathLabel. The
    // new label is returned so that each call can fill its member.
    const auto addPlace = [&](const QString& what, const QString& path, const QString& name) {
        auto* label = new PathLabel(what, QDir::toNativeSeparators(path), facts);
        label->setObjectName(name);
        form->addRow(what, label);
        return label;
    };
    lblBookFile = addPlace(tr("Book file:"), places.bookFile, QStringLiteral("lblBookFile"));
    lblSettingsFolder =
        addPlace(tr("Settings:"), places.settingsFolder, QStringLiteral("lblSettingsFolder"));
    lblUnsavedNotesFolder = addPlace(tr("Unsaved notes:"), places.unsavedNotesFolder,
                                     QStringLiteral("lblUnsavedNotesFolder"));
    lblBackupsFolder =
        addPlace(tr("Backups:"), places.backupsFolder, QStringLiteral("lblBackupsFolder"));
    column->addLayout(form);
}

void ShowAbout(core::AppCore& core, const AboutPlaces& places, QWidget* parent) {
    // Rejecting only schedules the deletion, so the pointers in this list stay valid while it is
    // walked. The search goes through all descendants of the parent, which must not be null.
    for (frmAbout* earlier : parent->findChildren<frmAbout*>()) {
        earlier->reject();
    }
    auto* box = new frmAbout(core, places, parent);
    box->show();
    box->activateWindow();
}

QString OtherTitlesText() {
    // A free function has no tr of its own, so the class's context is named by hand and must
    // change if the class is renamed or moved. The pieces join into one source string, and
    // changing any part of it loses the existing translations of the whole.
    return QCoreApplication::translate(
        "orlenta::app::frmAbout",
        "Other study tools from Sarenic Software:\r\n"
        "\r\n"
        "Daily Readings: a passage for every day of the year\r\n"
        "Concordance: every word of the book and the sections that hold it\r\n"
        "Memory Cards: short passages to learn by heart\r\n"
        "Gathering Planner: readings and music for community meetings");
}

void ShowOtherTitles(core::AppCore& core) {
    core.message(OtherTitlesText(), platform::MessageIcon::Information);
}

}  // namespace orlenta::app
