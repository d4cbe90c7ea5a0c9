#include "kvztaborder.h"
#include "kvztestsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// The Tab order of widgets made of parts, on a small window: a tab widget, whose focus goes
// to its tab bar, made before the fields it is ordered after.
class TstTabOrder : public QObject
{
    Q_OBJECT

private slots:
    // The tab widget hands Tab that reaches it to its tab bar: were it left where it was made,
    // Tab from the last button would jump to the tab bar and never reach the first field.
    void anOwnerGoesWithItsPart_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("Tab") << Qt::Key_Tab << QStringList{"first", "inPage", "tab bar", "last"};
        QTest::newRow("Shift+Tab") << Qt::Key_Backtab << QStringList{"tab bar", "inPage", "first", "last"};
    }

    void anOwnerGoesWithItsPart()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, stops);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* tabs = new QTabWidget(&window);
        auto* page = new QWidget;
        auto* inPage = new QLineEdit(page);
        inPage->setObjectName(QStringLiteral("inPage"));
        tabs->addTab(page, QStringLiteral("Seite"));
        auto* first = new QLineEdit(&window);
        first->setObjectName(QStringLiteral("first"));
        auto* last = new QPushButton(QStringLiteral("OK"), &window);
        last->setObjectName(QStringLiteral("last"));
        for (QWidget* widget :
             {static_cast<QWidget*>(tabs), static_cast<QWidget*>(first), static_cast<QWidget*>(last)})
            layout->addWidget(widget);
        QTabBar* bar = tabs->findChild<QTabBar*>();
        bar->setObjectName(QStringLiteral("tab bar"));
        KVZTabOrder::chain({first, inPage, bar, last});

        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        last->setFocus(Qt::OtherFocusReason);
        QStringList reached;
        for (int press = 0; press < stops.size(); ++press) {
            KvzTest::pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, stops);
    }
};

KVZ_TEST_MAIN(TstTabOrder)
#include "tst_taborder.moc"
