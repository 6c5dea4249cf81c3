/*
 * Tables the host's pages as picture name, title and factory, and widens line edits to fit the
 * text they show. The table stores function pointers, so building it creates no page; that happens
 * when an entry's create function is called.
 */
#include "Pages.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QObject>

// The titles are translated while the table is built, so a translator has to be installed before
// the call.
std::vector<Page> hostPages()
{
    // clang-format off
    return {
        {"report-list", QObject::tr("Reports"), createReportsPage},
        {"designer", QObject::tr("Report designer"), createDesignerPage},
        {"grid", QObject::tr("Data grid"), createGridPage},
        {"editors", QObject::tr("Editors"), createEditorsPage},
        {"item-views", QObject::tr("Item views"), createItemViewsPage},
        {"dashboard", QObject::tr("Dashboard"), createDashboardPage},
        {"charts", QObject::tr("Charts"), createChartsPage},
        {"cover-flow", QObject::tr("Cover flow"), createCoverFlowPage},
        {"small-widgets", QObject::tr("Small widgets"), createSmallWidgetsPage},
        {"dialogs", QObject::tr("Dialogs and wizards"), createDialogsPage},
        {"painting", QObject::tr("Painting helpers"), createPaintingPage},
        {"script", QObject::tr("Script editor"), createScriptPage},
        {"kit-widgets", QObject::tr("Kit widgets"), createKitWidgetsPage},
        {"kit-window", QObject::tr("Window frame"), createKitWindowPage},
        {"grid-scene", QObject::tr("Grid scene"), createGridScenePage},
    };
    // clang-format on
}

void keepFieldTextsWhole(QWidget *page)
{
    // A field asks for room for 17 'x' besides its margins and frame.
    constexpr int hintedLetters = 17;
    // The search is recursive and measures the text shown at this moment; a longer text set later
    // does not widen the field.
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        const QString text = field->displayText();
        if (text.isEmpty() || qobject_cast<QAbstractSpinBox *>(field->parent()))
            continue;
        const QFontMetrics metrics = field->fontMetrics();
        // With a hint of 131 px and an 'x' of 7 px, 131 - 17 * 7 leaves 12 px around the text, so
        // a text of 100 px gets a minimum of 113.
        const int around = field->sizeHint().width() - hintedLetters * metrics.horizontalAdvance(QLatin1Char('x'));
        // The cursor stands after the last letter.
        field->setMinimumWidth(qMax(field->minimumWidth(), metrics.horizontalAdvance(text) + around + 1));
    }
}
