#include "app/frmSplash.h"

#include "core/AppCore.h"
#include "platform/FontFamilies.h"

#include <QLabel>
#include <QStyle>

namespace orlenta::app {

frmSplash::frmSplash(const platform::Twips& twips)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twips.toPixelsX(4635), twips.toPixelsY(1815));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont font(platform::LocalFontFamily(QStringLiteral("MS Sans Serif")), 18);
    font.setStyleHint(QFont::SansSerif);
    lblTitle->setFont(font);
    QPalette titleColour = lblTitle->palette();
    titleColour.setColor(QPalette::WindowText, QColor(255, 128, 128));
    lblTitle->setPalette(titleColour);
    // The title fills the window within the margins a layout keeps. Placed, not laid out: a
    // layout would measure the title in its font before the splash is shown, which a window
    // of fixed size never needs.
    const QStyle* look = style();
    lblTitle->setGeometry(
        rect().marginsRemoved({look->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                               look->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                               look->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                               look->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this)}));

    core::CenterForm(this);
    lblTitle->setText(platform::kApplicationTitle);
}

}  // namespace orlenta::app
