/*
 * Sets the application's icon without delaying the first page: a worker decodes the images, an
 * event filter waits for the first paint of a window that is not the splash, and a queued call
 * then installs the icon.
 */
#include "app/WindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace orlenta::app {
namespace {

const QString kThemeName = QStringLiteral("org.orlenta.Orlenta");

// Builds QImage, not QPixmap, because it runs off the GUI thread; install makes the pixmaps. A
// size that fails to load is left out.
std::vector<QImage> DecodeBundledSizes() {
    std::vector<QImage> images;
    for (const char* size : {"32", "48", "256"}) {
        QImage image(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
        if (!image.isNull()) {
            images.push_back(std::move(image));
        }
    }
    return images;
}

}  // namespace

void WindowIcon::SetAfterFirstPaint() {
    qApp->installEventFilter(new WindowIcon);
}

WindowIcon::WindowIcon()
    : QObject(qApp), decoded_(std::async(std::launch::async, DecodeBundledSizes)) {}

bool WindowIcon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !queued_ && watched->isWidgetType()) {
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->windowType() != Qt::SplashScreen) {
            // After this paint and the rest of the frame, not inside it.
            queued_ = true;
            QMetaObject::invokeMethod(this, &WindowIcon::install, Qt::QueuedConnection);
        }
    }
    return false;
}

void WindowIcon::install() {
    qApp->removeEventFilter(this);
    // The installed menu entry's icon, when the desktop has it; else the bundled one.
    QIcon icon = QIcon::fromTheme(kThemeName);
    // Waits here if the worker is still decoding. A future gives its result once, which holds
    // because queued_ lets install be queued only once.
    const std::vector<QImage> images = decoded_.get();
    if (icon.isNull()) {
        for (const QImage& image : images) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    QApplication::setWindowIcon(icon);
    deleteLater();
}

}  // namespace orlenta::app
