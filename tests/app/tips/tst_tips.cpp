/*
 * Tests the dialog that greets the user at start, in its tip form (second constructor argument
 * false) and its welcome form (true). Covered are the order of the tips, the choice of the page to
 * show, the two "show on start" boxes and the links of the welcome page. The widgets pass their
 * state on through QSettings, so the tests seed and read the same keys and init() empties them
 * first. A slot ending in _data supplies the rows for the test of the same name.
 */
#include "kvzdesktop.h"
#include "kvzhelp.h"
#include "kvztestsupport.h"
#include "kvztipswidget.h"

#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>
#include <QUrl>

class TestTips : public QObject
{
    Q_OBJECT

    static int lastShownTip() { return QSettings().value(KVZTipsWidget::LastShownTipKey, -99).toInt(); }

private slots:
    void init()
    {
        QSettings().clear();
        KVZDesktop::clearCalls();
        // The default locale belongs to the whole process and videoLinkOnlyInGerman() changes it,
        // so it is put back before each test and each data row.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void firstStartEver()
    {
        // The order matters: the tip form stores index 0 first, then the checks show that building
        // a welcome form leaves that index alone.
        KVZTipsWidget tips(nullptr, false);
        KVZTipsWidget welcome(nullptr, true);
        QCOMPARE(tips.currentIndex(), 0);
        QCOMPARE(lastShownTip(), 0);
        QVERIFY(tips.shownText().startsWith("Nr. 1:"));
        QSettings settings;
        // Read without a default, a missing key would give false. True therefore proves that
        // building the widgets wrote both keys.
        QCOMPARE(settings.value(KVZTipsWidget::ShowTipsOnStartKey).toBool(), true);
        QCOMPARE(settings.value(KVZTipsWidget::ShowWelcomePageOnStartKey).toBool(), true);
        QCOMPARE(KVZTipsWidget::startPageToShow(false), KVZTipsWidget::StartPage::Welcome);
    }

    void rotationFromStartToStart_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("prepared");
        QTest::newRow("tip 1 shown last") << 0 << 1;
        // The list has 21 tips with indexes 0 to 20, so 19 to 20 is the last plain step and a
        // stored 20 wraps to 0.
        QTest::newRow("tip 20 shown last") << 19 << 20;
        QTest::newRow("tip 21 wraps to tip 1") << 20 << 0;
        // An index outside the list is not wrapped by modulo: 58 % 21 would give 16, but the
        // expected index is 0.
        QTest::newRow("index beyond the list restarts") << 57 << 0;
        QTest::newRow("index below -1 restarts") << -5 << 0;
    }

    void rotationFromStartToStart()
    {
        QFETCH(int, stored);
        QFETCH(int, prepared);
        QSettings().setValue(KVZTipsWidget::LastShownTipKey, stored);
        KVZTipsWidget tips(nullptr, false);
        QCOMPARE(tips.currentIndex(), prepared);
        QCOMPARE(lastShownTip(), prepared);
        // The text counts from one, the index from zero: a stored 19 prepares index 20, shown as
        // "Nr. 21:".
        QVERIFY(tips.shownText().startsWith(QString("Nr. %1:").arg(prepared + 1)));
    }

    void everyStartAdvancesTheTip()
    {
        for (int start = 0; start < KVZTipsWidget::TipCount + 2; ++start) {
            // Each pass builds a new widget that goes on from the index stored by the one before.
            // Two starts more than there are tips cover the wrap and the step after it: start 21
            // gives 0, start 22 gives 1.
            KVZTipsWidget tips(nullptr, false);
            QCOMPARE(tips.currentIndex(), start % KVZTipsWidget::TipCount);
        }
    }

    void nextTipAdvancesAndStores()
    {
        KVZTipsWidget tips(nullptr, false);
        // The constructor has already prepared index 0, so one click leads to 1. The new index is
        // stored at the click, while the dialog still exists.
        tips.on_pushButtonNext_clicked();
        QCOMPARE(tips.currentIndex(), 1);
        QCOMPARE(lastShownTip(), 1);
        QVERIFY(tips.shownText().startsWith("Nr. 2:"));
        QCOMPARE(tips.entries().size(), 21);
    }

    void welcomeStoresNoTip()
    {
        KVZTipsWidget welcome(nullptr, true);
        welcome.on_pushButtonNext_clicked();
        // -99 is the fallback of lastShownTip(), so neither the constructor nor the click wrote
        // the key.
        QCOMPARE(lastShownTip(), -99);
        QCOMPARE(welcome.windowTitle(), QString("Starthilfe"));
    }

    void videoLinkOnlyInGerman_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("links");
        QTest::newRow("German") << int(QLocale::German) << 4;
        QTest::newRow("English") << int(QLocale::English) << 3;
        QTest::newRow("Spanish") << int(QLocale::Spanish) << 3;
    }

    void videoLinkOnlyInGerman()
    {
        QFETCH(int, language);
        QFETCH(int, links);
        QLocale::setDefault(QLocale(QLocale::Language(language)));
        KVZTipsWidget welcome(nullptr, true);
        QCOMPARE(welcome.entries().size(), 1);
        // Counts links in the raw HTML. The fourth one, startYouTube, is present for German only.
        QCOMPARE(welcome.entries().first().count("<a href="), links);
        QCOMPARE(welcome.entries().first().contains("startYouTube"), links == 4);
    }

    void startChoice_data()
    {
        // QVariant columns allow a third state besides true and false: an invalid value means the
        // key is missing, and startChoice() then does not write it. The rows show that a missing
        // key counts as on.
        QTest::addColumn<QVariant>("welcome");
        QTest::addColumn<QVariant>("tips");
        QTest::addColumn<bool>("documentOpened");
        QTest::addColumn<int>("expected");
        const int none = int(KVZTipsWidget::StartPage::None);
        const int welcomePage = int(KVZTipsWidget::StartPage::Welcome);
        const int tip = int(KVZTipsWidget::StartPage::Tip);
        QTest::newRow("nothing stored") << QVariant() << QVariant() << false << welcomePage;
        QTest::newRow("both on: only the welcome page")
            << QVariant(true) << QVariant(true) << false << welcomePage;
        QTest::newRow("welcome off") << QVariant(false) << QVariant(true) << false << tip;
        QTest::newRow("welcome off, tips missing") << QVariant(false) << QVariant() << false << tip;
        QTest::newRow("both off") << QVariant(false) << QVariant(false) << false << none;
        QTest::newRow("a document was opened") << QVariant(true) << QVariant(true) << true << none;
    }

    void startChoice()
    {
        QFETCH(QVariant, welcome);
        QFETCH(QVariant, tips);
        QFETCH(bool, documentOpened);
        QFETCH(int, expected);
        QSettings settings;
        if (welcome.isValid())
            settings.setValue(KVZTipsWidget::ShowWelcomePageOnStartKey, welcome);
        if (tips.isValid())
            settings.setValue(KVZTipsWidget::ShowTipsOnStartKey, tips);
        QCOMPARE(int(KVZTipsWidget::startPageToShow(documentOpened)), expected);
    }

    void uncheckingTheWelcomeBoxShowsTheTipNextTime()
    {
        KVZTipsWidget tips(nullptr, false);
        KVZTipsWidget welcome(nullptr, true);
        // Both forms name their box checkBoxShowTips, but each box writes the key of its own form.
        // Clearing this one leaves the tips switched on, so the next start falls through to the
        // tip.
        welcome.findChild<QCheckBox*>("checkBoxShowTips")->setChecked(false);
        QCOMPARE(QSettings().value(KVZTipsWidget::ShowWelcomePageOnStartKey).toBool(), false);
        QCOMPARE(KVZTipsWidget::startPageToShow(false), KVZTipsWidget::StartPage::Tip);
        tips.findChild<QCheckBox*>("checkBoxShowTips")->setChecked(false);
        QCOMPARE(KVZTipsWidget::startPageToShow(false), KVZTipsWidget::StartPage::None);
        // A box built on a stored false stays clear and writes nothing.
        KVZTipsWidget again(nullptr, true);
        QVERIFY(!again.findChild<QCheckBox*>("checkBoxShowTips")->isChecked());
    }

    void showTipsFromTheWelcomePage()
    {
        KVZTipsWidget tips(nullptr, false);
        KVZTipsWidget welcome(nullptr, true);
        QSignalSpy spy(&welcome, &KVZTipsWidget::showTipRequested);
        welcome.show();
        // On the welcome form this button moves to no other entry. It hides the page and emits
        // showTipRequested once.
        welcome.on_pushButtonNext_clicked();
        QVERIFY(!welcome.isVisible());
        QCOMPARE(spy.count(), 1);
        // The tip dialog shows the tip prepared at start, not a further one.
        QCOMPARE(tips.currentIndex(), 0);
    }

    void welcomeLinks()
    {
        QSettings().setValue(KVZHelp::HelpBaseGermanKey, "https://help.example/de/help");
        QSettings().setValue(KVZTipsWidget::VideoCourseUrlKey, "https://video.example/course");
        KVZTipsWidget welcome(nullptr, true);
        QSignalSpy demo(&welcome, &KVZTipsWidget::openDemoProjectRequested);
        welcome.show();

        welcome.slot_anchorClicked(QUrl("startHelp"));
        QVERIFY(welcome.isVisible());
        welcome.slot_anchorClicked(QUrl("startYouTube"));
        QVERIFY(welcome.isVisible());
        welcome.slot_anchorClicked(QUrl("StartHelp")); // case matters: nothing
        QCOMPARE(KVZDesktop::calls().size(), 2);
        QCOMPARE(KVZDesktop::calls().at(0).url.toString(),
                 QString("https://help.example/de/help/Kurzlehrgang.htm"));
        QCOMPARE(KVZDesktop::calls().at(1).url.toString(), QString("https://video.example/course"));

        bool visibleWhenOpened = false;
        // The spy only counts signals. This lambda runs during the emit and so catches whether the
        // page is still visible at that moment.
        connect(&welcome, &KVZTipsWidget::openDemoProjectRequested, this,
                [&] { visibleWhenOpened = welcome.isVisible(); });
        welcome.slot_anchorClicked(QUrl("openDemoProject"));
        QCOMPARE(demo.count(), 1);
        QVERIFY(visibleWhenOpened); // opened first, closed afterwards
        QVERIFY(!welcome.isVisible());

        // The demo link has hidden the page. Without showing it again the last check would pass
        // whatever startProgram does.
        welcome.show();
        welcome.slot_anchorClicked(QUrl("startProgram"));
        QVERIFY(!welcome.isVisible());
    }
};

KVZ_TEST_MAIN(TestTips)
#include "tst_tips.moc"
