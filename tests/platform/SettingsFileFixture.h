#pragma once

// What the settings store tests share: a fresh settings file path in a scratch folder,
// and writing and reading a file's bytes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace orlenta::testing::settings {

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings file as the program would place it, inside `dir`, gone before each test.
inline QString freshSettingsPath(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("config/tavi/tavi.ini"));
    QFile::remove(path);
    return path;
}

}  // namespace orlenta::testing::settings
