/*
 * Shows the two boxes of the Help menu. The About box is a modeless dialog that owns its own
 * lifetime: the Close button, Esc and the switch to another program window all end in reject, and
 * the finished signal then deletes it. The list of other titles is a plain message shown through
 * the core.
 */
#include "app/frmAbout.h"

#include "core/AppCore.h"
#include "core/ProgramWindowWatcher.h"
#include "platform/FontFamilies.h"
#include "platform/MessageBox.h"
#include "platform/TwipGeometry.h"

#include <QLabel>
#include <QPushButton>

namespace orlenta::app {
namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace

frmAbout::frmAbout(core::AppCore& core, QWidget* parent) : QDialog(parent, kFixedDialog) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setModal(false);
    const platform::Twips& twips = core.twips;
    // Left, top, width and height in twips: at 96 DPI, 15 twips to the pixel, the box is 322 by
    // 257 pixels. The size is then frozen, so this must come first.
    platform::setTwipRect(this, twips, {0, 0, 4830, 3855});
    setFixedSize(size());

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    platform::setTwipRect(lblTitle, twips, {420, 0, 4080, 840});
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont(platform::LocalFontFamily(QStringLiteral("Times New Roman")));
    titleFont.setPointSizeF(15.75);
    lblTitle->setFont(titleFont);
    QPalette blue = lblTitle->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblTitle->setPalette(blue);

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    platform::setTwipRect(cmdClose, twips, {3675, 3360, 1095, 375});
    // The cancel button: Esc reaches it through the dialog's own reject.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // However the box closes, it is deleted from the event loop afterwards, so no caller may keep
    // a pointer to it.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    new core::ProgramWindowWatcher(this, [this](QWidget*) { reject(); });

    // Centred only now that the size is final.
    core::CenterForm(this);
    lblTitle->setText(platform::kApplicationTitle + QStringLiteral(": ") +
                      QStringLiteral("Study Tool"));
}

void ShowAbout(core::AppCore& core, QWidget* parent) {
    // At most one box stays open. The reject hides an earlier one at once but only schedules its
    // deletion, so the pointers in this list stay valid during the loop.
    for (frmAbout* earlier : parent->findChildren<frmAbout*>()) {
        earlier->reject();
    }
    auto* box = new frmAbout(core, parent);
    box->show();
    box->activateWindow();
}

// Apart from ShowOtherTitles, so that the text can be had without opening a message.
QString OtherTitlesText() {
    return QStringLiteral(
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
