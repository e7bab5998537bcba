/*
 * Gives record set tests a small book, a data control over it and a log of the control's
 * notifications. A test opens the book, may stand on a record, then moves or searches by the name
 * of the operation and compares the log with the texts that describe gives. The log is emptied
 * after opening and after standing on a record, so it holds just what the test itself caused.
 * Closing lets go of the control before the folder its file lies in.
 */
#pragma once

#include "FixtureBook.h"
#include "engine/records/RecordSet.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orlenta::testing {

// Row 5 has the word with a capital letter, so the list of IDs counts on LIKE ignoring case.
inline const QString lamp = QStringLiteral("body LIKE '*lamp*'");  // IDs 1, 3 and 5

// Pages 3 and 4 hold two rows each. Row 2 has an empty roman and an empty note where row 4 has
// NULL, so a mix-up of the two can be noticed.
inline std::vector<FixtureRow> bookRows() {
    return {
        FixtureRow{1, 3, QStringLiteral("I. Dawn"), QStringLiteral("The lamp is lit."),
                   std::nullopt},
        FixtureRow{2, 3, QString(""), QStringLiteral("Nothing here."), QString("")},
        FixtureRow{3, 4, std::nullopt, QStringLiteral("A lamp and a candle."),
                   QStringLiteral("Check this.")},
        FixtureRow{4, 4, std::nullopt, QStringLiteral("Quiet words."), std::nullopt},
        FixtureRow{5, 5, std::nullopt, QStringLiteral("Lamp light."), std::nullopt},
        FixtureRow{6, 6, std::nullopt, QStringLiteral("The end."), std::nullopt},
    };
}

// Puts the position into one text, such as "ID 3" or "EOF no match". The current record is read
// last, once empty, BOF and EOF are ruled out, since only then is there one to read.
inline QString describe(const engine::RecordSet& set) {
    QString where;
    if (set.isEmpty()) {
        where = QStringLiteral("empty");
    } else if (set.bof()) {
        where = QStringLiteral("BOF");
    } else if (set.eof()) {
        where = QStringLiteral("EOF");
    } else {
        where = QStringLiteral("ID %1").arg(set.current()->id);
    }
    return set.noMatch() ? where + QStringLiteral(" no match") : where;
}

// A data control over a small fixture book that writes each leave and arrival to a log.
class RecordSetFixture {
  protected:
    void openBook() {
        dir_.reset(new QTemporaryDir());
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("tavi.mdb"));
        QVERIFY(writeFixtureBook(path_, bookRows()));
        data_ = makeControl(path_);
        QVERIFY(data_->refresh().ok());
        log_.clear();
    }
    void closeBook() {
        data_.reset();
        dir_.reset();
    }

    // The handlers hold the plain pointer, which stays right when the unique pointer is moved to
    // its owner. They also write to this fixture's log, so the control must not be used after the
    // fixture has gone.
    std::unique_ptr<engine::DataControl> makeControl(const QString& path) {
        auto control = std::make_unique<engine::DataControl>();
        control->setDatabaseName(path);
        engine::DataControl* raw = control.get();
        control->onReposition = [this, raw] { log_ << "at " + describe(raw->recordset()); };
        control->onBeforeLeave = [this, raw] { log_ << "leave " + describe(raw->recordset()); };
        return control;
    }

    static void move(engine::RecordSet& set, const QString& op) {
        static const QHash<QString, void (engine::RecordSet::*)()> moves{
            {"first", &engine::RecordSet::moveFirst},
            {"last", &engine::RecordSet::moveLast},
            {"next", &engine::RecordSet::moveNext},
            {"previous", &engine::RecordSet::movePrevious}};
        // On an unknown name this returns from the function, so the null member pointer the lookup
        // would give is never called.
        QVERIFY(moves.contains(op));
        (set.*moves.value(op))();
    }

    static engine::Result<void> find(engine::RecordSet& set, const QString& op,
                                     const QString& criteria) {
        static const QHash<QString, engine::Result<void> (engine::RecordSet::*)(const QString&)>
            finds{{"first", &engine::RecordSet::findFirst},
                  {"last", &engine::RecordSet::findLast},
                  {"next", &engine::RecordSet::findNext},
                  {"previous", &engine::RecordSet::findPrevious}};
        // QVERIFY cannot be used in a function that returns a value, so an unknown name falls back
        // to findFirst.
        return (set.*finds.value(op, &engine::RecordSet::findFirst))(criteria);
    }

    // Stands on a record by moving, then forgets the notifications that took it there.
    void standOn(qint64 id) {
        engine::RecordSet& set = data_->recordset();
        set.moveFirst();
        while (!set.eof() && set.current()->id != id) {
            set.moveNext();
        }
        // An ID that is not in the book runs the loop to EOF and fails here. The return leaves
        // only this function, not the calling test.
        QVERIFY(!set.eof());
        log_.clear();
    }

    // Leaves the set at EOF, and the moves go through the control's notifications, so a test that
    // reads the log afterwards must allow for them.
    static QList<qint64> walk(engine::RecordSet& set) {
        QList<qint64> ids;
        for (set.moveFirst(); !set.eof(); set.moveNext()) {
            ids << set.current()->id;
        }
        return ids;
    }

    // Declared before the control, so it is destroyed after it and the folder outlives the open
    // book.
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
    std::unique_ptr<engine::DataControl> data_;
    QStringList log_;
};

}  // namespace orlenta::testing
