#pragma once

// The command line the book benchmarks share: [--dir FOLDER] [--scales 1,10,49] and
// options of their own (--runs, and those a parent passes to its child), and the sample
// book at each scale, written into FOLDER when it is not there yet.
#include "BenchReport.h"
#include "sample_book/SampleBook.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace orlenta::bench {

class BenchOptions {
  public:
    BenchOptions(int argc, char** argv, QList<int> defaultScales)
        : scales_(std::move(defaultScales)) {
        for (int i = 1; i + 1 < argc; i += 2) {
            const QByteArray option = argv[i];
            const QString value = QString::fromLocal8Bit(argv[i + 1]);
            if (option == "--dir") {
                dir_ = value;
            } else if (option == "--scales") {
                scales_.clear();
                for (const QString& scale : value.split(u',')) {
                    scales_ << scale.toInt();
                }
            } else {
                values_.insert(option, value);
            }
        }
    }

    const QList<int>& scales() const { return scales_; }
    // Any other option's value ("--book" and so on), empty when not given.
    QString value(const QByteArray& option) const { return values_.value(option); }
    int number(const QByteArray& option, int otherwise) const {
        bool ok = false;
        const int given = values_.value(option).toInt(&ok);
        return ok ? given : otherwise;
    }

    // The sample book at this scale in the folder (a scratch one without --dir), written
    // first when missing; empty, with the reason in `error`, when it cannot be.
    QString sampleBook(int scale, QString& error) {
        if (dir_.isEmpty()) {
            scratch_ = std::make_unique<QTemporaryDir>();
            dir_ = scratch_->path();
        }
        QDir().mkpath(dir_);
        const QString path = QDir(dir_).filePath(QStringLiteral("sample-%1.mdb").arg(scale));
        if (!QFileInfo::exists(path)) {
            tools::SampleBookOptions options;
            options.scale = scale;
            error = tools::writeSampleBook(path, options);
            if (!error.isEmpty()) {
                return QString();
            }
        }
        return path;
    }

    // Runs measure on the sample book of each scale in turn; the first status that is not
    // 0 ends the walk, and a book that cannot be written ends it with 1, said why.
    int forEachSampleBook(const std::function<int(int scale, const QString& path)>& measure) {
        for (int scale : scales_) {
            QString error;
            const QString path = sampleBook(scale, error);
            if (path.isEmpty()) {
                say(error);
                return 1;
            }
            if (const int status = measure(scale, path); status != 0) {
                return status;
            }
        }
        return 0;
    }

  private:
    QString dir_;
    QList<int> scales_;
    QMap<QByteArray, QString> values_;
    std::unique_ptr<QTemporaryDir> scratch_;
};

}  // namespace orlenta::bench
