#pragma once

#include "AppHarness.h"
#include "FixedClock.h"
#include "RecordingPagePrinter.h"

#include "wizard/frmFeast.h"
#include "wizard/frmFeastSelect.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace orlenta::testing {

inline const QString kDefaultCommunityName =
    QStringLiteral("The Local Spiritual Assembly of the Sarenics of ");

// A wizard over a fixture book, with a set clock and a recording printer; no main window,
// only the data control of one, whose book the wizard reads.
class WizardFixture {
  public:
    WizardFixture() {
        app.core->BuildTables();
        app.core->CommunityName = kDefaultCommunityName;
    }
    ~WizardFixture() {
        delete wizard.data();
        book.reset();
    }

    // Writes the book and opens the wizard on it; false when it did not load.
    bool open(const std::vector<FixtureRow>& rows) {
        app.placeBook(rows);
        return reopen();
    }
    bool reopen() {
        delete wizard.data();
        // The book as it is in the file now; one that cannot be opened is the wizard's to tell.
        book = std::make_unique<engine::DataControl>();
        book->setDatabaseName(app.bookPath);
        book->refresh();
        wizard = new wizard::frmFeast(*app.core, *book, FeastWritings, &printer, clock);
        return wizard->Load();
    }

    wizard::frmFeast& w() { return *wizard; }
    int step() const { return wizard ? wizard->step() : 0; }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Next on step 4 opens the choosing dialog, which holds the wizard until it closes:
    // `act` runs on it while it is open, and whatever it leaves open is cancelled.
    // Returns whether the dialog opened at all.
    bool nextWhileChoosing(std::function<void(wizard::frmFeastSelect&)> act) {
        bool opened = false;
        // Owned here, so that a dialog that never opens leaves no timer behind. It looks
        // again until the dialog is there: the search may first wait for the book to load,
        // and timers run during that wait.
        QTimer whenOpen;
        QObject::connect(&whenOpen, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<wizard::frmFeastSelect*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            whenOpen.stop();
            opened = true;
            act(*dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        whenOpen.start(5);
        click(wizard->cmdNext[3]);
        return opened;
    }

    // Ticks the given lines of the choosing list, in the order given, as the reader clicks them.
    static void tick(wizard::frmFeastSelect& dialog, std::initializer_list<int> lines) {
        for (const int line : lines) {
            QListWidget* list = dialog.lstFeast;
            list->scrollToItem(list->item(line));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(line)).center());
        }
    }

    // From step 1 to the topic step, asking for `count` Writings, with the topic typed in.
    void walkToTopic(const QString& topic, int count = 1) {
        click(wizard->cmdNext[0]);
        click(wizard->cmdNext[1]);
        wizard->cmbNumber->setCurrentIndex(count - 1);
        click(wizard->cmdNext[2]);
        QTest::keyClicks(wizard->txtConcept, topic);
    }

    // Through to the output step with these lines ticked; false when it did not get there.
    bool walkToOutput(const QString& topic, std::initializer_list<int> lines) {
        walkToTopic(topic);
        const bool chose = nextWhileChoosing([&](wizard::frmFeastSelect& dialog) {
            tick(dialog, lines);
            QTest::mouseClick(dialog.cmdFeastSelect[1], Qt::LeftButton);
        });
        return chose && step() == 5;
    }

    AppHarness app;
    FixedClock clock;
    RecordingPagePrinter printer;
    // What the main window keeps for its wizard: the last chosen passages.
    QStringList FeastWritings;
    QPointer<wizard::frmFeast> wizard;
    std::unique_ptr<engine::DataControl> book;
};

}  // namespace orlenta::testing
