/*
 * Checks the table of language names and the menu built from it. buildLanguageMenu() fills a menu
 * with one checkable action per configured language and gives the window an exclusive action group
 * that can be found by name. Rebuilding is the delicate part: the previous group has to go, but
 * only after Qt has finished with it, so two tests deliver the deferred deletions themselves and
 * then count what is left.
 */
#include "dizlanguage.h"

#include <QtTest>

namespace {

QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << action->text();
    return texts;
}

// Returns null if the window has no such group. After a rebuild it has to find the new group even
// while the old one still waits to be deleted.
QActionGroup *languageGroup(const QWidget &window)
{
    return window.findChild<QActionGroup *>(DIZLanguage::languageGroupName(), Qt::FindDirectChildrenOnly);
}

// Counts descendants at any depth but not the root itself, so leftovers below the menu are noticed
// too.
int objectCount(const QObject &root)
{
    return int(root.findChildren<QObject *>().size());
}

} // namespace

class TestDesignerLanguage : public QObject
{
    Q_OBJECT

private slots:
    void table()
    {
        DIZLanguage language(nullptr);
        QCOMPARE(language.codes().size(), 185);
        QCOMPARE(language.languageName("00"), "Default");
        QCOMPARE(language.languageName("he"), "Hebrew");
        QCOMPARE(language.languageName("nb"), QString::fromUtf8("Norwegian Bokmål"));
        QVERIFY(language.languageName("hz").isEmpty());
        // Codes are case-sensitive; one that is not found gives an empty name.
        QVERIFY(language.languageName("EN").isEmpty());

        QComboBox combo;
        combo.addItem("(none)");
        // The languages are appended to what the box already holds: one entry plus 185 makes 186,
        // and the first language lands at index 1.
        language.fillComboBox(&combo);
        QCOMPARE(combo.count(), 186);
        QCOMPARE(combo.itemText(1), "Default");
        QCOMPARE(combo.itemData(1).toString(), "00");
        QCOMPARE(combo.itemData(combo.findText("Hebrew")).toString(), "he");
        // Two names can share a code, so a code does not identify a single entry.
        QCOMPARE(combo.itemData(combo.findText("Modern Hebrew")).toString(), "he");
        QCOMPARE(combo.itemText(combo.count() - 1), "Zulu");
        QCOMPARE(combo.findData("hz"), -1);
    }

    void menu()
    {
        QWidget window;
        QMenu menu;
        DIZLanguage language(nullptr);
        language.setLanguages("00,en,de");
        language.setCurrentLanguage("en");
        language.buildLanguageMenu(&menu, nullptr, &window);
        QCOMPARE(actionTexts(menu), QStringList({"Default", "English", "German"}));
        QList<bool> checked;
        for (const QAction *action : menu.actions())
            checked << action->isChecked();
        QCOMPARE(checked, QList<bool>({false, true, false}));

        QActionGroup *group = languageGroup(window);
        QVERIFY(group && group->isExclusive());
        QSignalSpy triggered(group, &QActionGroup::triggered);
        // Index 2 is German. The exclusive group unchecks English, and the receiver learns the
        // language from the action's data, not from its visible text.
        menu.actions().at(2)->trigger();
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).value<QAction *>()->data().toString(), "de");
        QVERIFY(!menu.actions().at(1)->isChecked());

        // Empty pieces between the commas are skipped, and building again replaces the earlier
        // entries instead of adding to them.
        language.setLanguages(",en,,de,");
        language.buildLanguageMenu(&menu, nullptr, &window);
        QCOMPARE(actionTexts(menu), QStringList({"English", "German"}));

        // An empty list is ignored and the languages set before stay in force.
        language.setLanguages(QString());
        language.buildLanguageMenu(&menu, nullptr, &window);
        QCOMPARE(actionTexts(menu), QStringList({"English", "German"}));
    }

    // The main window passes no group of its own, so every rebuild has to clear away the previous one.
    void rebuildingLeavesNothing()
    {
        QWidget window;
        auto *menu = new QMenu(&window);
        DIZLanguage language(nullptr);
        language.setLanguages("00,en,de,fr");
        language.setCurrentLanguage("de");
        language.buildLanguageMenu(menu, nullptr, &window);
        // Taken after the first build, so the count already includes one group and its actions; a
        // rebuild may replace these but not add to them.
        const int before = objectCount(window);
        for (int i = 0; i < 1000; ++i)
            language.buildLanguageMenu(menu, languageGroup(window), &window);
        for (int i = 0; i < 1000; ++i)
            language.buildLanguageMenu(menu, nullptr, &window);
        // Objects given to deleteLater() wait for an event loop, and none runs here, so their
        // deletion is delivered by hand before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(objectCount(window), before);
        QCOMPARE(menu->actions().size(), 4);
        QCOMPARE(menu->actions().at(2)->text(), "German");
        QVERIFY(menu->actions().at(2)->isChecked());
    }

    // Showing the designer window activates a document, which rebuilds the menu while Qt walks the window's
    // children: the old group must outlive that walk.
    void rebuildingWhileTheWindowShowsItsChildren()
    {
        class RebuildOnShow : public QWidget
        {
        public:
            // The pointers are only borrowed. The language and the menu are destroyed before the
            // window deletes this child, so nothing but showEvent() may use them.
            RebuildOnShow(QWidget *window, QMenu *menu, DIZLanguage *language)
                : QWidget(window), m_window(window), m_menu(menu), m_language(language)
            {}

        protected:
            void showEvent(QShowEvent *) override { m_language->buildLanguageMenu(m_menu, nullptr, m_window); }

        private:
            QWidget *m_window;
            QMenu *m_menu;
            DIZLanguage *m_language;
        };

        QWidget window;
        QMenu menu;
        DIZLanguage language(nullptr);
        language.setLanguages("00,en");
        new RebuildOnShow(&window, &menu, &language);
        language.buildLanguageMenu(&menu, nullptr, &window);
        // A QPointer turns null when its object is destroyed, which tells a group that still waits
        // for deletion from one that is gone.
        const QPointer<QActionGroup> old = languageGroup(window);
        window.show();
        QVERIFY(old);
        QVERIFY(languageGroup(window) != old);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QCOMPARE(window.findChildren<QActionGroup *>().size(), 1);
        QCOMPARE(actionTexts(menu), QStringList({"Default", "English"}));
    }
};

QTEST_MAIN(TestDesignerLanguage)
#include "tst_designerlanguage.moc"
