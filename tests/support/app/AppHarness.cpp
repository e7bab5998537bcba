/*
 * Runs the program for a test inside a temporary folder, with its own home, data and current
 * directory. The constructor prepares the folders and the core; a test then places a book, may
 * write settings, and starts the main window. Settings have to be written before the start, and
 * the window accessors need a start that succeeded.
 */
#include "AppHarness.h"

#include "app/Startup.h"
#include "reader/ReadingFrame.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace orlenta::testing {

AppHarness::AppHarness(const QFont& desktopFont) {
    // As a platform theme gives it, before the program measures it.
    QApplication::setFont(desktopFont);
    home = dir.filePath(QStringLiteral("home"));
    dataDir = dir.filePath(QStringLiteral("share"));
    currentDir = dir.filePath(QStringLiteral("cwd"));
    for (const QString& folder : {home, dataDir, currentDir}) {
        QDir().mkpath(folder);
    }
    iniPath = dir.filePath(QStringLiteral("config/tavi/tavi.ini"));
    // Remembered before the change, so that the destructor can go back.
    previousCurrentDir_ = QDir::currentPath();
    QDir::setCurrent(currentDir);
    // Comes last because the store and the core take the paths set above.
    makeCore();
}

QFont AppHarness::designFont() {
    return QFont(QStringLiteral("Liberation Sans"), 8);
}

void AppHarness::makeCore() {
    settings = std::make_unique<platform::IniSettingsStore>(iniPath);
    core = std::make_unique<core::AppCore>(scripted.platform, *settings,
                                           core::LocationRoots{home, dataDir, currentDir});
}

// The window closes while the private folder is still current. The process then leaves that folder
// before the QTemporaryDir member, destroyed after this body, removes it.
AppHarness::~AppHarness() {
    main.reset();
    QDir::setCurrent(previousCurrentDir_);
}

QString AppHarness::placeBook(const std::vector<FixtureRow>& rows, Place place) {
    QString folder;
    switch (place) {
        case Place::Home:
            folder = home + QStringLiteral("/tavi");
            break;
        case Place::DataDir:
            folder = dataDir + QStringLiteral("/tavi");
            break;
        case Place::CurrentDir:
            folder = currentDir;
            break;
        case Place::PellinData:
            folder = dataDir + QStringLiteral("/pellin/tavi");
            break;
    }
    QDir().mkpath(folder);
    bookPath = folder + QStringLiteral("/tavi.mdb");
    writeFixtureBook(bookPath, rows);
    return bookPath;
}

QString AppHarness::placeBookBytes(const QByteArray& bytes, Place place) {
    // Placing an empty fixture book first creates the folder and sets bookPath; its content is
    // then truncated and replaced.
    const QString path = placeBook({}, place);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

void AppHarness::writeSettingsFile(const QByteArray& content) {
    // The store and the core are made anew to read the file; a running window holds them.
    Q_ASSERT(!main);
    QDir().mkpath(QFileInfo(iniPath).path());
    QFile file(iniPath);
    // On failure QVERIFY returns from this function only, so the core is not remade and the
    // calling test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the content, so the new store finds it on disk.
    file.close();
    makeCore();
}

// A missing file and an empty one look alike here; settingsFileExists tells them apart.
QByteArray AppHarness::settingsFileContent() const {
    QFile file(iniPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool AppHarness::settingsFileExists() const {
    return QFile::exists(iniPath);
}

bool AppHarness::start() {
    main = app::StartOrlenta(*core);
    return main != nullptr;
}

// The old window goes first, then a fresh store and core are made, so state carries over only
// through the files.
bool AppHarness::restart() {
    main.reset();
    makeCore();
    return start();
}

bool AppHarness::startWith(const std::vector<FixtureRow>& rows) {
    placeBook(rows);
    return start();
}

QString AppHarness::pageText() const {
    return main->famHidden->txtMain->text();
}

QString AppHarness::noteText() const {
    return main->famHidden->txtNote->text();
}

qint64 AppHarness::currentId() const {
    const engine::Section* section = main->data().recordset().current();
    return section ? section->id : -1;
}

bool startActive(AppHarness& app, const std::vector<FixtureRow>& rows,
                 const std::optional<QByteArray>& settings) {
    // Without settings no file is written, and the program starts as if for the first time.
    if (settings) {
        app.writeSettingsFile(*settings);
    }
    if (!app.startWith(rows)) {
        return false;
    }
    app.window().activateWindow();
    return QTest::qWaitForWindowActive(&app.window());
}

bool activate(QWidget* window) {
    window->activateWindow();
    // Expects a top-level window, since QApplication::activeWindow never returns a child widget.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

}  // namespace orlenta::testing
