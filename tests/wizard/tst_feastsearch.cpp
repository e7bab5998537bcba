// Step 4: finding the sections that hold the topic, and choosing passages among them.
#include "GatedLoad.h"
#include "LoadGate.h"
#include "WizardFixture.h"

#include "core/AppCore.h"
#include "core/RestOfBookWait.h"
#include "core/WaitNotice.h"
#include "engine/book/BookFile.h"
#include "engine/records/RecordSet.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopeGuard>

#include <future>
#include <utility>

using namespace orlenta;
using platform::MessageAnswer;
using platform::MessageIcon;
using testing::LoadGate;
using testing::sendKey;
using testing::WizardFixture;

namespace {

// The longest a reader's key may wait to be handled.
constexpr qint64 kInputBoundMs = 100;

// Sections 1, 2 and 4 hold "unity", section 2 inside "Community"; "dawn" is in 2 and 3. Section 5
// shares neither, so a search that returned too much would show. The blanks round the first label
// and text are there for the passage test, which checks where blanks are dropped and where they
// stay.
std::vector<testing::FixtureRow> topicBook() {
    return {
        {1, 3, QStringLiteral(" I "), QStringLiteral("  The lamp of unity is lit.  "), {}},
        {2, 4, QStringLiteral("II"), QStringLiteral("A Community gathers at dawn."), {}},
        {3, 5, QStringLiteral("III"), QStringLiteral("At one o'clock the dawn came."), {}},
        {4, 5, {}, QStringLiteral("Unity, UNITY and unity again."), {}},
        {5, 6, QStringLiteral("V"), QStringLiteral("Nothing to see."), {}},
    };
}

// Exactly `count` sections hold "Light", with ids from 1 up, so an id also tells a section's place
// among the matches. The closing "Darkness." row gets id count + 1: it stays out of a search for
// "light" and can itself be looked for as the very last row, 301 when count is 300.
std::vector<testing::FixtureRow> manyMatches(int count) {
    std::vector<testing::FixtureRow> rows;
    for (int i = 1; i <= count; ++i) {
        rows.push_back({i, 3 + i / 10, {}, QStringLiteral("Light number %1.").arg(i), {}});
    }
    rows.push_back({count + 1, 100, {}, QStringLiteral("Darkness."), {}});
    return rows;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Each test builds a fixture of its own, so messages, pointer counts and
// chosen passages start afresh.
class FeastSearchTest : public QObject {
    Q_OBJECT
  private slots:
    void aBlankTopicIsRefused() {
        WizardFixture f;
        QVERIFY(f.open(topicBook()));
        // Blanks rather than an empty box: a topic of nothing but blanks has to count as none.
        f.walkToTopic(QStringLiteral("   "));
        // The button arrays count from 0, so cmdNext[3] is the Next of step 4.
        f.click(f.w().cmdNext[3]);
        QCOMPARE(f.app.scripted.messages.texts(),
                 QStringList{"Please enter a concept or theme for this Feast."});
        QCOMPARE(f.app.scripted.messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(f.step(), 4);
        QCOMPARE(f.w().focusWidget(), f.w().txtConcept);
        QCOMPARE(f.app.scripted.pointer.waits, 0);  // no search was made
    }

    void topicFindsTheSectionsHoldingIt_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QList<qint64>>("ids");
        // Section 2 is expected because a match may begin in the middle of a word: "Community"
        // ends in "unity".
        QTest::newRow("inside a longer word") << "unity" << QList<qint64>{1, 2, 4};
        // No section has two blanks before "unity" followed by one after it within a match for all
        // three, so the blanks round the topic must be dropped before matching, and case must not
        // count.
        QTest::newRow("in capitals") << "  UNITY " << QList<qint64>{1, 2, 4};
        // Section 2 also holds "dawn", but after "at"; it would be listed if the words were looked
        // for one by one.
        QTest::newRow("several words as one piece") << "the dawn" << QList<qint64>{3};
        QTest::newRow("an apostrophe") << "o'clock" << QList<qint64>{3};
        // The question mark stands for one character, so "d?wn" fits "dawn" in sections 2 and 3,
        // though no section holds a question mark.
        QTest::newRow("pattern characters keep their meaning") << "d?wn" << QList<qint64>{2, 3};
    }
    void topicFindsTheSectionsHoldingIt() {
        QFETCH(QString, topic);
        QFETCH(QList<qint64>, ids);
        WizardFixture f;
        QVERIFY(f.open(topicBook()));
        f.walkToTopic(topic);
        QList<qint64> listed;
        // nextWhileChoosing presses Next and hands the choosing dialog to the callback; its result
        // tells whether that dialog came up. The ids are copied out so that they can be compared
        // in the test itself: a failing QCOMPARE inside a lambda leaves only the lambda.
        QVERIFY(f.nextWhileChoosing([&](wizard::frmFeastSelect& dialog) {
            listed = QList<qint64>(dialog.FeastIDs.begin(), dialog.FeastIDs.end());
        }));
        QCOMPARE(listed, ids);
        QCOMPARE(f.app.scripted.messages.shown.size(), 0);
        // One search puts up the wait pointer once, and a depth of 0 shows that it was taken down
        // again.
        QCOMPARE(f.app.scripted.pointer.waits, 1);
        QCOMPARE(f.app.scripted.pointer.depth, 0);
    }

    // With accents ignored (Options), a topic typed without them finds the sections that
    // hold it with them; kept, only the sections spelled as typed.
    void topicFollowsTheAccentOption_data() {
        QTest::addColumn<bool>("ignore");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QList<qint64>>("ids");
        // Section 1 spells the word "éternité", so with accents kept only the plain spelling in
        // section 2 fits.
        QTest::newRow("kept") << false << "eternite" << QList<qint64>{2};
        QTest::newRow("ignored") << true << "eternite" << QList<qint64>{1, 2};
        // Here the accents are in the topic and section 2 has none, so they must be ignored on
        // both sides of the comparison, and for capitals as well.
        QTest::newRow("ignored, typed with accents") << true << "ÉTERNITÉ" << QList<qint64>{1, 2};
    }
    void topicFollowsTheAccentOption() {
        QFETCH(bool, ignore);
        QFETCH(QString, topic);
        QFETCH(QList<qint64>, ids);
        WizardFixture f;
        QVERIFY(f.open({{1, 3, {}, QStringLiteral("L'éternité du soir."), {}},
                        {2, 4, {}, QStringLiteral("An eternite spelled plainly."), {}},
                        {3, 5, {}, QStringLiteral("Nothing here."), {}}}));
        // Set after the book is open and before the search, so the option must take effect without
        // opening the book again.
        f.app.core->IgnoreAccents = ignore;
        f.walkToTopic(topic);
        QList<qint64> listed;
        QVERIFY(f.nextWhileChoosing([&](wizard::frmFeastSelect& dialog) {
            listed = QList<qint64>(dialog.FeastIDs.begin(), dialog.FeastIDs.end());
        }));
        QCOMPARE(listed, ids);
    }

    void noMatchKeepsTheTopicStep() {
        WizardFixture f;
        QVERIFY(f.open(topicBook()));
        f.walkToTopic(QStringLiteral("zebra"));
        // False means that no choosing dialog came up; the empty callback is there only because
        // the call needs one.
        QVERIFY(!f.nextWhileChoosing([](wizard::frmFeastSelect&) {}));
        QCOMPARE(f.app.scripted.messages.texts(),
                 QStringList{"Sorry, there were no sections containing your text."});
        QCOMPARE(f.app.scripted.messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(f.step(), 4);
        // The topic stays in its box with the focus on it, so the reader can amend it instead of
        // typing it again.
        QCOMPARE(f.w().txtConcept->text(), QStringLiteral("zebra"));
        QCOMPARE(f.w().focusWidget(), f.w().txtConcept);
        QCOMPARE(f.w().data().recordset().recordCount(), 5);  // back on the whole book
    }

    // The message counts the characters of the topic as the reader typed it, blanks in
    // front included, not those of the pattern built round it.
    void aTopicThePatternCannotTakeIsReported_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("problem");
        // Positions count from 1. The backwards message takes two values, so the rows chain two
        // arg() calls: the first fills %1 with the range, the second %2 with its place.
        const QString unclosed =
            QStringLiteral("the bracket opened at character %1 is never closed.");
        const QString backwards = QStringLiteral("the range %1 at character %2 runs backwards.");
        QTest::newRow("a bracket alone") << "[" << unclosed.arg(1);
        QTest::newRow("an unclosed bracket before a word") << "[unity" << unclosed.arg(1);
        QTest::newRow("an unclosed bracket after letters") << "un[ity" << unclosed.arg(3);
        // Two blanks come before the bracket, which makes it the third character typed; counted
        // after trimming it would be the first.
        QTest::newRow("blanks typed in front") << "  [" << unclosed.arg(3);
        QTest::newRow("a blank typed after") << "[ " << unclosed.arg(1);
        // The first bracket is closed by the third character, so the one reported is the second,
        // at character 8 of "[u]nity[".
        QTest::newRow("the second bracket unclosed") << "[u]nity[" << unclosed.arg(8);
        // The range has no end yet, and the bracket opened at character 2 is what gets reported,
        // not the range.
        QTest::newRow("an unclosed range") << "u[n-" << unclosed.arg(2);
        // The place given is that of the range's first letter, not of the bracket: z is character
        // 2 here, and in "uni[y-t]" the y is character 5.
        QTest::newRow("a range backwards") << "[z-a]" << backwards.arg("z-a").arg(2);
        QTest::newRow("a range backwards after letters")
            << "uni[y-t]" << backwards.arg("y-t").arg(5);
    }
    void aTopicThePatternCannotTakeIsReported() {
        QFETCH(QString, topic);
        QFETCH(QString, problem);
        WizardFixture f;
        QVERIFY(f.open(topicBook()));
        f.walkToTopic(topic);
        QVERIFY(!f.nextWhileChoosing([](wizard::frmFeastSelect&) {}));
        QCOMPARE(f.app.scripted.messages.texts(),
                 QStringList{QStringLiteral("Invalid pattern string: ") + problem});
        QCOMPARE(f.app.scripted.messages.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(f.step(), 4);
        // The failure comes after Next is pressed, so this guards against a wait pointer left up
        // on the way out.
        QCOMPARE(f.app.scripted.pointer.depth, 0);
        QCOMPARE(f.w().focusWidget(), f.w().txtConcept);
        QCOMPARE(f.w().data().recordset().recordCount(), 5);  // the whole book, as before

        // The next topic searches as usual.
        f.w().txtConcept->setText(QStringLiteral("dawn"));
        f.app.scripted.messages.clear();
        QVERIFY(f.nextWhileChoosing([](wizard::frmFeastSelect&) {}));
    }

    // "unity" is in three sections of the book. Asking for 5 or 19 is more than that and brings
    // the question; asking for 3 is met exactly and does not.
    void fewerFoundThanRequestedAsks_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("choosing");
        QTest::newRow("yes goes on") << 5 << MessageAnswer::Yes
                                     << "Only 3 Writtings were found, while you requested  5"
                                        "\r\n\r\nContinue on?"
                                     << true;
        QTest::newRow("no stays") << 19 << MessageAnswer::No
                                  << "Only 3 Writtings were found, while you requested  19"
                                     "\r\n\r\nContinue on?"
                                  << false;
        // The answer is No on purpose: were a question put after all, it would stop the choosing
        // and the row would fail.
        QTest::newRow("as many as requested: no question") << 3 << MessageAnswer::No << "" << true;
    }
    void fewerFoundThanRequestedAsks() {
        QFETCH(int, requested);
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, question);
        QFETCH(bool, choosing);
        WizardFixture f;
        QVERIFY(f.open(topicBook()));
        f.walkToTopic(QStringLiteral("unity"), requested);
        // The answer has to be laid down before Next is pressed, because the question is put while
        // that click is being handled.
        f.app.scripted.messages.answer(answer);
        QCOMPARE(f.nextWhileChoosing([](wizard::frmFeastSelect&) {}), choosing);
        if (question.isEmpty()) {
            QCOMPARE(f.app.scripted.messages.shown.size(), 0);
        } else {
            QCOMPARE(f.app.scripted.messages.shown.size(), 1);
            const testing::ShownMessage& asked = f.app.scripted.messages.shown[0];
            QCOMPARE(asked.text, question);
            QCOMPARE(asked.caption, QStringLiteral("Orlenta"));
            QCOMPARE(asked.icon, MessageIcon::Question);
            QCOMPARE(asked.buttons, platform::MessageButtons::YesNo);
        }
        QCOMPARE(f.step(), 4);  // the choosing dialog was cancelled, or never opened
    }

    void theListShowsPageAndTheStartOfTheText() {
        WizardFixture f;
        // After trimming, this body is "unity " and 80 letters, 86 characters. The line expected
        // below keeps "unity " and 64 of them, so the cut falls after 70 characters, with the
        // blanks in front not counted.
        const QString longBody = QStringLiteral("  unity ") + QString(80, QLatin1Char('x'));
        QVERIFY(f.open(
            {{7, 12, {}, QStringLiteral(" unity\r\nshort "), {}}, {8, 13, {}, longBody, {}}}));
        f.walkToTopic(QStringLiteral("unity"));
        QVERIFY(f.nextWhileChoosing([](wizard::frmFeastSelect& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Select those Writtings for your Feast"));
            QCOMPARE(dialog.famFeastSelect->title(),
                     QStringLiteral("Click on those Writings you would like."));
            QCOMPARE(dialog.lstFeast->selectionMode(), QAbstractItemView::MultiSelection);
            QCOMPARE(dialog.lstFeast->count(), 2);
            // The text's outer blanks are gone, and the line break inside it shows as two blanks,
            // which keeps the entry on one line. The dots follow even a text short enough to be
            // shown whole.
            QCOMPARE(dialog.lstFeast->item(0)->text(),
                     QStringLiteral("Page: 12    unity  short..."));
            QCOMPARE(dialog.lstFeast->item(1)->text(), QStringLiteral("Page: 13    unity ") +
                                                           QString(64, QLatin1Char('x')) +
                                                           QStringLiteral("..."));
            // Nothing is ticked beforehand, so each passage taken is one the reader picked.
            QVERIFY(dialog.lstFeast->selectedItems().isEmpty());
        }));
    }

    void theListHoldsAtMost500Lines_data() {
        QTest::addColumn<int>("matches");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("caption");
        QTest::newRow("499") << 499 << 499 << "Select those Writtings for your Feast";
        // The caption changes as soon as the list is full: exactly 500 matches already bring it,
        // although none is left out.
        QTest::newRow("500") << 500 << 500 << "Only 500 headers can be shown";
        QTest::newRow("501") << 501 << 500 << "Only 500 headers can be shown";
    }
    void theListHoldsAtMost500Lines() {
        QFETCH(int, matches);
        QFETCH(int, lines);
        QFETCH(QString, caption);
        WizardFixture f;
        QVERIFY(f.open(manyMatches(matches)));
        f.walkToTopic(QStringLiteral("light"));
        QVERIFY(f.nextWhileChoosing([&](wizard::frmFeastSelect& dialog) {
            QCOMPARE(dialog.lstFeast->count(), lines);
            QCOMPARE(dialog.FeastIDs.size(), size_t(lines));
            // Ids run from 1 in this book, so a last id equal to the number of lines shows that
            // the first matches are kept and, with 501, the last one dropped. FeastIDs must stay
            // in step with the lines.
            QCOMPARE(dialog.FeastIDs.back(), qint64(lines));
            QCOMPARE(dialog.windowTitle(), caption);
        }));
    }

    void chosenPassagesComeInListOrder() {
        WizardFixture f;
        QVERIFY(f.open(topicBook()));
        // Picks Splendor outright, so the heading expected below does not hang on the feast
        // preselected from the clock.
        f.w().cmbFeastname->setCurrentIndex(0);
        f.walkToTopic(QStringLiteral("unity"));
        QVERIFY(f.nextWhileChoosing([](wizard::frmFeastSelect& dialog) {
            WizardFixture::tick(dialog, {2, 0});
            QTest::mouseClick(dialog.cmdFeastSelect[1], Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }));
        const QString heading = testing::kDefaultCommunityName +
                                QStringLiteral("  -  The Feast of Splendor (March 21)");
        // A passage is the heading, the label and text, and the source with its page, parted by
        // empty lines. The label " I " is trimmed and two blanks follow it; the text keeps its own
        // two in front and behind, which gives four blanks after the I.
        QCOMPARE(
            f.FeastWritings,
            QStringList({heading + "\r\n\r\nI    The lamp of unity is lit.  \r\n\r\nOrlenta p.3",
                         // No label: the line starts with the two blanks.
                         heading + "\r\n\r\n  Unity, UNITY and unity again.\r\n\r\nOrlenta p.5"}));
        QCOMPARE(f.step(), 5);
    }

    void okWithNothingTickedAsksAgain() {
        WizardFixture f;
        QVERIFY(f.open(topicBook()));
        // The wizard works on this same list, so a leftover entry shows whether the old choice is
        // cleared.
        f.FeastWritings = QStringList{"an earlier choice"};
        f.walkToTopic(QStringLiteral("unity"));
        QVERIFY(f.nextWhileChoosing([&](wizard::frmFeastSelect& dialog) {
            QTest::mouseClick(dialog.cmdFeastSelect[1], Qt::LeftButton);
            QVERIFY(dialog.isVisible());
            QCOMPARE(f.app.scripted.messages.texts(),
                     QStringList{"Please select at least one item please."});
            // The earlier choice is already gone at this point, though OK was refused and the
            // dialog is still open.
            QVERIFY(f.FeastWritings.isEmpty());
            WizardFixture::tick(dialog, {1});
            QTest::keyClick(dialog.lstFeast, Qt::Key_Return);  // OK is the default button
            QVERIFY(!dialog.isVisible());
        }));
        QCOMPARE(f.FeastWritings.size(), 1);
        QCOMPARE(f.step(), 5);
    }

    void cancellingTheChoiceLeavesNothingToOutput_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    // All three ways out must end alike: no passages, and the wizard still on step 4 with its
    // topic. The list begins with an earlier choice, which must not survive to be output in place
    // of the cancelled one.
    void cancellingTheChoiceLeavesNothingToOutput() {
        QFETCH(int, how);
        WizardFixture f;
        QVERIFY(f.open(topicBook()));
        f.FeastWritings = QStringList{"an earlier choice"};
        f.walkToTopic(QStringLiteral("unity"));
        QVERIFY(f.nextWhileChoosing([&](wizard::frmFeastSelect& dialog) {
            // A line is ticked first, so the test also shows that ticks are not taken over when
            // the dialog is cancelled.
            WizardFixture::tick(dialog, {0});
            if (how == 0) {
                QTest::mouseClick(dialog.cmdFeastSelect[0], Qt::LeftButton);
            } else if (how == 1) {
                QTest::keyClick(dialog.lstFeast, Qt::Key_Escape);
            } else {
                dialog.close();
            }
            QVERIFY(!dialog.isVisible());
        }));
        QVERIFY(f.FeastWritings.isEmpty());
        QCOMPARE(f.step(), 4);
        QCOMPARE(f.w().txtConcept->text(), QStringLiteral("unity"));
    }

    // The wizard reads the book for itself; a topic looked for before all of it is in
    // waits for the rest without holding the wizard: a key is handled within the bound while
    // the load is held, and once the rest is in the search finds the sections beyond the
    // first rows. Cancel leaves the wizard on its topic step, the rest's arrival finding
    // nothing to do.
    void aTopicLookedForWhileTheBookLoadsFindsAll_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("the rest arrives") << false;
        QTest::newRow("Cancel") << true;
    }
    void aTopicLookedForWhileTheBookLoadsFindsAll() {
        QFETCH(bool, cancel);
        WizardFixture f;
        // Section 301, the only one with "Darkness", lies far beyond the first 10 rows let through
        // below, so a search over those rows alone would miss it.
        f.app.placeBook(manyMatches(300));
        LoadGate gate;
        // The main window's book, whose rest is held back.
        f.book = std::make_unique<engine::DataControl>();
        engine::BookOpening opening;
        opening.watch.waitFor = &core::WaitForRestOfBook;
        opening.load.firstRows = 10;
        // Holds the load once the first rows are in, until the gate is opened. refresh() below has
        // to return with the rest still outstanding.
        opening.load.afterFirstRows = [&gate] { gate.waitAtMost(); };
        f.book->setOpening(opening);
        f.book->setDatabaseName(f.app.bookPath);
        QVERIFY(f.book->refresh().ok());
        f.wizard = new wizard::frmFeast(*f.app.core, *f.book, f.FeastWritings, &f.printer, f.clock);
        // Locals go in reverse order, so this guard opens the gate before the gate and the fixture
        // are destroyed, also when a failed check returns early. Otherwise a load could still be
        // held while the wizard is torn down.
        const auto openAtLast = qScopeGuard([&gate] { gate.open(); });  // before the wizard goes
        QVERIFY(f.w().Load());
        f.walkToTopic(QStringLiteral("Darkness"));
        QVERIFY(QTest::qWaitForWindowActive(f.wizard));

        QList<qint64> listed;
        QTimer whenOpen;
        // The choosing dialog opens at some later moment and is modal, so a timer looks for it
        // every 5 ms and goes on firing in the dialog's own event loop. It stops itself before
        // reject(), so the ids are read once.
        QObject::connect(&whenOpen, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<wizard::frmFeastSelect*>(QApplication::activeModalWidget());
            if (dialog) {
                whenOpen.stop();
                listed = QList<qint64>(dialog->FeastIDs.begin(), dialog->FeastIDs.end());
                dialog->reject();
            }
        });
        whenOpen.start(5);
        f.click(f.w().cmdNext[3]);
        // A QPointer turns null when its object is deleted; the checks further down rely on that
        // to see the notice go.
        QPointer<core::WaitNotice> notice = f.wizard->findChild<core::WaitNotice*>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(f.app.scripted.pointer.depth, 1);
        // This is the wizard's own table, not the main window's: it too must still be incomplete,
        // or there would be nothing to wait for.
        QVERIFY(!f.w().data().file()->table().isLoaded());

        // The reader types in the topic box meanwhile; the key is handled at once.
        f.w().txtConcept->setFocus();
        // Puts the caret at the end without selecting, so the key is added to the topic instead of
        // replacing it.
        f.w().txtConcept->end(false);
        QElapsedTimer sent;
        sent.start();
        sendKey(f.wizard->windowHandle(), Qt::Key_S, QStringLiteral("s"));
        QTRY_COMPARE(f.w().txtConcept->text(), QStringLiteral("Darknesss"));
        QVERIFY2(sent.elapsed() <= kInputBoundMs, qPrintable(QString::number(sent.elapsed())));
        // Checked again after the key, to show that it was handled during the wait and not because
        // the load had ended.
        QVERIFY(!f.w().data().file()->table().isLoaded());
        // Takes the extra "s" out again, so the result is the same whether or not the box is read
        // anew when the search goes on.
        f.w().txtConcept->setText(QStringLiteral("Darkness"));

        if (cancel) {
            QTest::mouseClick(notice->cmdCancel, Qt::LeftButton);
            // The pointer must be back as soon as the click is handled, while the notice itself
            // may be deleted a little later.
            QCOMPARE(f.app.scripted.pointer.depth, 0);
            QTRY_VERIFY(!notice);
        }
        // Opened in both rows: after Cancel the rest still arrives, and must then neither start
        // the search nor open the dialog.
        gate.open();
        QTRY_VERIFY(f.w().data().file()->table().isLoaded());
        if (cancel) {
            QTest::qWait(50);  // the rest's arrival is handled
            QVERIFY(listed.isEmpty());
            QCOMPARE(f.w().step(), 4);
            QCOMPARE(f.w().data().recordSource(), engine::kWholeTable);
        } else {
            QTRY_COMPARE(listed, QList<qint64>{301});
        }
        QVERIFY(!notice);
        QCOMPARE(f.app.scripted.pointer.depth, 0);
    }
};

// Supplies main() with a QApplication, so this file makes a test program of its own. The class is
// declared in a .cpp file, which is why the moc output has to be included after it.
QTEST_MAIN(FeastSearchTest)
#include "tst_feastsearch.moc"
