/*
 * Checks the filter translation on plain strings, and the colour and font dialogs by really
 * opening them. showColor and showFont return only once their dialog is closed, so a test must
 * start its timer before the call. The timer fires while the dialog is open, finds it among the
 * top-level widgets and answers it, and the test then compares what the call returned.
 */
#include "platform/CommonDialogs.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QtTest>

#include <optional>

using orlenta::platform::toQtFileFilter;

namespace {

// Answers the colour dialog once it is on the screen: the colour chosen, or Cancel.
void answerColorDialog(std::optional<QColor> choice) {
    // The timer has no parent and lives until it has found its dialog, so a test that opens no
    // dialog would leave it polling.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, choice] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QColorDialog*>(window);
            if (dialog && dialog->isVisible()) {
                // deleteLater and not delete, because this lambda runs inside the timer's own
                // timeout signal.
                poll->deleteLater();
                if (choice) {
                    // Set before accept, which takes the colour current at that moment as the
                    // chosen one.
                    dialog->setCurrentColor(*choice);
                    dialog->accept();
                } else {
                    dialog->reject();
                }
                // The list was taken before the dialog closed, so the loop must not go on to
                // windows that may be gone by now.
                return;
            }
        }
    });
    poll->start(10);
}

// Presses OK in the font dialog once it is on the screen, touching nothing.
void acceptFontDialog() {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFontDialog*>(window);
            if (dialog && dialog->isVisible()) {
                poll->deleteLater();
                dialog->accept();
                return;
            }
        }
    });
    poll->start(10);
}

}  // namespace

// The dialogs themselves are the desktop's; what is ours is the filter they are handed and
// the form the colour comes back in.
class TestCommonDialogs : public QObject {
    Q_OBJECT

  private slots:
    void filtersTakeQtsForm_data() {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("qt");
        // The description already ends in its pattern, so the pattern is not added a second time.
        QTest::newRow("pattern already shown") << "Text File (*.txt)|*.txt"
                                               << "Text File (*.txt)";
        QTest::newRow("pattern added") << "Text|*.txt"
                                       << "Text (*.txt)";
        // The input alternates description and pattern with a single bar; Qt parts whole filters
        // with two semicolons.
        QTest::newRow("two pairs") << "Text File (*.txt)|*.txt|All Files|*.*"
                                   << "Text File (*.txt);;All Files (*.*)";
        // Semicolons between patterns become blanks, as a double semicolon would otherwise be the
        // only thing telling filters apart.
        QTest::newRow("several patterns") << "Documents|*.txt;*.doc"
                                          << "Documents (*.txt *.doc)";
        // Only the pattern itself counts as already shown; other text in parentheses stays and the
        // pattern follows it.
        QTest::newRow("other parenthesis") << "Text (plain)|*.txt"
                                           << "Text (plain) (*.txt)";
        QTest::newRow("no description") << "|*.txt"
                                        << "(*.txt)";
        // A last description with no pattern after it is dropped, without harm to the pair before
        // it.
        QTest::newRow("description without pattern") << "Text|*.txt|Lonely"
                                                     << "Text (*.txt)";
        QTest::newRow("empty") << ""
                               << "";
    }
    void filtersTakeQtsForm() {
        QFETCH(QString, pairs);
        QFETCH(QString, qt);
        QCOMPARE(toQtFileFilter(pairs), qt);
    }

    void colourComesBackAsTheStoredValue_data() {
        QTest::addColumn<std::optional<QColor>>("choice");
        QTest::addColumn<std::optional<int>>("stored");
        // Red 255 plus green 128 * 256 = 32768 gives 33023; blue adds nothing.
        QTest::newRow("orange, red in the low byte")
            << std::optional(QColor(255, 128, 0)) << std::optional(33023);
        // Cancel gives an empty optional, not the colour the dialog was opened with.
        QTest::newRow("Cancel") << std::optional<QColor>() << std::optional<int>();
    }
    void colourComesBackAsTheStoredValue() {
        QFETCH(std::optional<QColor>, choice);
        QFETCH(std::optional<int>, stored);
        orlenta::platform::QtCommonDialogs dialogs;
        answerColorDialog(choice);
        // The starting colour is blue, unlike the orange row, so handing back the start value
        // would fail.
        QCOMPARE(dialogs.showColor(nullptr, 16711680), stored);
    }

    // OK without a change must not swap the reader's font for whatever the dialog fell
    // back to: a Windows name is shown as its local stand-in and comes back as it went in.
    void fontUntouchedComesBackAsItWentIn_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shownAs");
        QTest::newRow("Windows name") << "Times New Roman"
                                      << "Liberation Serif";
        QTest::newRow("local name") << "Liberation Mono"
                                    << "Liberation Mono";
    }
    void fontUntouchedComesBackAsItWentIn() {
        QFETCH(QString, family);
        QFETCH(QString, shownAs);
        if (!QFontDatabase::families().contains(shownAs)) {
            QSKIP("the Liberation fonts are not installed");
        }
        orlenta::platform::QtCommonDialogs dialogs;
        QString shown;
        auto* watch = new QTimer;
        // This timer only looks. It polls at a shorter interval than acceptFontDialog's to read
        // the family before the dialog closes; had it seen nothing, shown would stay empty and the
        // comparison below would fail.
        QObject::connect(watch, &QTimer::timeout, watch, [watch, &shown] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFontDialog*>(window);
                    dialog && dialog->isVisible()) {
                    shown = dialog->currentFont().family();
                    watch->deleteLater();
                    return;
                }
            }
        });
        watch->start(5);
        acceptFontDialog();
        // Bold and italic differ so that a mix-up of the two would be noticed.
        const auto chosen = dialogs.showFont(nullptr, {family, 14, true, false}, 3);
        // Must come before the dereferences below: a failed check leaves the test function.
        QVERIFY(chosen.has_value());
        QCOMPARE(shown, shownAs);
        QCOMPARE(chosen->name, family);
        QCOMPARE(chosen->size, 14.0);
        QCOMPARE(chosen->bold, true);
        QCOMPARE(chosen->italic, false);
    }
};

// The dialogs are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(TestCommonDialogs)
#include "tst_commondialogs.moc"
