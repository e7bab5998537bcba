/*
 * Sets up the whole start-up window in its constructor: a fixed-size, frameless white window whose
 * one label, centred in a layout, carries the application title.
 */
#include "app/frmSplash.h"

#include "core/AppCore.h"
#include "platform/FontFamilies.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orlenta::app {

frmSplash::frmSplash(const platform::Twips& twips)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twips.toPixelsX(4635), twips.toPixelsY(1815));
    setAutoFillBackground(true);
    // palette() hands back a copy, so the new colour only counts once setPalette gives it back to
    // the widget.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont font(platform::LocalFontFamily(QStringLiteral("MS Sans Serif")), 18);
    font.setStyleHint(QFont::SansSerif);
    lblTitle->setFont(font);
    QPalette titleColour = lblTitle->palette();
    titleColour.setColor(QPalette::WindowText, QColor(255, 128, 128));
    lblTitle->setPalette(titleColour);
    layout->addWidget(lblTitle);

    // Centring measures the window, so it has to follow setFixedSize; the title set afterwards
    // cannot change that size.
    core::CenterForm(this);
    lblTitle->setText(platform::kApplicationTitle);
}

}  // namespace orlenta::app
