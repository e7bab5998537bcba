/*
 * Sets up the state the subsystems share and holds small helpers for text, windows and files. The
 * services are built first, then the setting values get their defaults, which stand until the
 * store is read. The helpers keep no state between calls.
 */
#include "core/AppCore.h"

#include "platform/Colors.h"

#include "platform/FontFamilies.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace orlenta::core {
// A QGuiApplication must already exist, since the twips are worked out with its font.
Services::Services(platform::Platform& platform, platform::SettingsStore& settings,
                   LocationRoots roots)
    : platform(platform),
      settings(settings),
      roots(std::move(roots)),
      twips(platform::Twips::forPrimaryScreen(QGuiApplication::font())),
      messages(platform.messages) {}

AppCore::AppCore(platform::Platform& platform, platform::SettingsStore& settings,
                 LocationRoots roots)
    : Services(platform, settings, std::move(roots)) {
    SetDefaultSettingValues(storedValues());
}

void AppCore::BuildTables() {
    FillingCombo = false;
    SeekingPage = false;
}

platform::MessageAnswer AppCore::message(const QString& text, platform::MessageIcon icon,
                                         QWidget* parent) {
    return messages.message(text, icon, parent);
}

// Two blanks, "a b" and one more blank make 6 characters: begin stops at 2 and end at 5, so 3 are
// kept. In a text of blanks only, begin reaches the end and the result is empty.
QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) {
        ++begin;
    }
    while (end > begin && text[end - 1] == QLatin1Char(' ')) {
        --end;
    }
    return text.mid(begin, end - begin);
}

void ApplyDisplayLook(QWidget* widget, const DisplaySettings& settings) {
    // Starting from the widget's own font and palette keeps whatever the settings do not cover,
    // such as underlining.
    QFont font = widget->font();
    font.setFamily(platform::LocalFontFamily(settings.FontName));
    font.setPointSize(settings.FontSize);
    font.setItalic(settings.FontItalic);
    font.setBold(settings.FontBold);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, platform::fromBgr(settings.ForeColor));
    palette.setColor(QPalette::Base, platform::fromBgr(settings.BackColor));
    widget->setPalette(palette);
}

void CenterForm(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    // On a screen 1920 wide, a window 309 wide gets 805.5, cut to 805; one 2000 wide gets -40 and
    // overhangs both sides equally.
    const double left = (area.width() - size.width()) / 2.0;
    const double top = (area.height() - size.height()) / 2.0;
    window->move(area.x() + static_cast<int>(left), area.y() + static_cast<int>(top));
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        // A folder on the way that may not be searched counts as the file being there; a path that
        // does not exist gives false.
        return errno == EACCES || errno == EPERM;
    }
    // Opening a pipe or a device could block start-up for good, and neither is a book.
    if (!S_ISREG(info.st_mode)) {
        return false;
    }
    // O_NONBLOCK keeps the open from waiting if the path has become a pipe since the stat.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EACCES || errno == EPERM;
}

}  // namespace orlenta::core
