/*
 * Builds a page of sample editors: browsers for text, fonts, files and tags, fields for numbers
 * and dates, a calendar, two lists and a letter with a tool bar. Helper functions each make one
 * part, and createEditorsPage() places them. Two widgets are created there first because the
 * helpers need them: the calendar, which numbersAndDates() keeps in step with the order date, and
 * the letter, whose text size the tool bar changes. The widgets get their parents as the layouts
 * take them in, and the page is returned without one, for the caller to place.
 */
#include "Pages.h"

#include <ZCAction.h>
#include <ZCCalendar.h>
#include <ZCEditBrowserEstilos.h>
#include <ZCEditBrowserFont.h>
#include <ZCEditBrowserMenu.h>
#include <ZCEditBrowserStringList.h>
#include <ZCEditBrowserTexto.h>
#include <ZCListBoxCheck.h>
#include <ZCListBoxFont.h>
#include <ZCListBoxText.h>
#include <ZCToolBar.h>
#include <ZDateEditBrowser.h>
#include <ZDateTimeEditBrowser.h>
#include <ZFilePathEditBrowser.h>
#include <ZNumberSpinBoxBrowser.h>
#include <ZTextEdit.h>
#include <ZTimeEditBrowser.h>

#include <QAbstractTextDocumentLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QtMath>

namespace {

QWidget *titled(const QString &title, QWidget *widget)
{
    auto *box = new QGroupBox(title);
    (new QVBoxLayout(box))->addWidget(widget);
    return box;
}

// The menu is a child of the browser, and its action works directly on the line edit inside it.
QWidget *customer()
{
    auto *browser = new ZLineEditBrowser;
    auto *menu = new QMenu(QObject::tr("Customer"), browser);
    menu->addAction(QObject::tr("Clear"), browser->getLineEdit(), &QLineEdit::clear);
    browser->setText("Ferretería Norte");
    browser->SetMenu(menu);
    browser->hideButton();
    return browser;
}

// The menu ends up as a submenu "Abroad" with two choices, a separator and "Courier". The number
// that addSubMenu() returns is what puts an action into that submenu.
QWidget *shipping()
{
    auto *browser = new ZCEditBrowserMenu;
    const int abroad = browser->addSubMenu(QObject::tr("Abroad"));
    const auto choice = [browser](const QString &text) {
        auto *action = new QAction(text, browser);
        // The text is captured by copy, so each action still has its own when it is triggered,
        // long after this function has returned.
        QObject::connect(action, &QAction::triggered, browser, [browser, text] { browser->setText(text); });
        return action;
    };
    browser->addActionToSubMenu(choice(QObject::tr("By air")), abroad);
    browser->addActionToSubMenu(choice(QObject::tr("By sea")), abroad);
    browser->addSeparador();
    browser->addAction(choice(QObject::tr("Courier")));
    // No action has been triggered yet, so the starting text is set by hand, in the same words as
    // its choice.
    browser->setText(QObject::tr("Courier"));
    return browser;
}

QWidget *browsers()
{
    auto *path = new ZFilePathEditBrowser;
    path->setPlaceholderText(QObject::tr("Choose a file"));
    // A font that the user chooses reads as QFont::toString() has it; the sample starts with a plainer text.
    auto *font = new ZCEditBrowserFont;
    // A family "Sans Serif" at 10 points reads "Sans Serif, 10 pt".
    font->setText(QObject::tr("%1, %2 pt").arg(font->GetChosenFont().family()).arg(font->GetChosenFont().pointSize()));
    auto *styles = new ZCEditBrowserEstilos;
    styles->setEstilos(0b101, {QObject::tr("Urgent"), QObject::tr("Fragile"), QObject::tr("Insured")}, 0b111);
    auto *tags = new ZCEditBrowserStringList;
    tags->SetStringList({QObject::tr("Hardware"), QObject::tr("Wholesale")});
    auto *notes = new ZCEditBrowserTexto(nullptr, true);
    notes->SetTexto(QObject::tr("Deliver <b>before noon</b> at the <i>back door</i>."));
    // A text edit asks for room for many lines; the notes' field is as tall as the lines its text wraps into at its
    // width, so that none is cut, and a narrow window scrolls the page instead.
    auto *notesText = notes->findChild<QTextEdit *>();
    // The layout reports a new size when a change of width wraps the text differently, so the
    // height follows the width.
    QObject::connect(notesText->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, notes,
                     [notes, notesText](const QSizeF &size) {
                         // The browser takes its editor's wish to grow, and has no margins of its own.
                         const int height = qCeil(size.height()) + 2 * notesText->frameWidth();
                         // The height is rounded up so that a fraction of a pixel does not cut the
                         // last line: a document 50.4 high in a frame of 1 gives 51 + 2 = 53. The
                         // editor and the browser around it get the same height.
                         notesText->setFixedHeight(height);
                         notes->setFixedHeight(height);
                     });

    auto *box = new QGroupBox(QObject::tr("Browsers (F4)"));
    auto *form = new QFormLayout(box);
    form->addRow(QObject::tr("Customer"), customer());
    form->addRow(QObject::tr("Attachment"), path);
    form->addRow(QObject::tr("Label font"), font);
    form->addRow(QObject::tr("Handling"), styles);
    form->addRow(QObject::tr("Shipping"), shipping());
    form->addRow(QObject::tr("Tags"), tags);
    form->addRow(QObject::tr("Notes"), notes);
    return box;
}

// Fills in the form and links the order date with the calendar, which it receives but does not
// place.
QWidget *numbersAndDates(ZCCalendar *calendar)
{
    // The sample's amounts are written as its reports write them.
    const QLocale numbers(QLocale::English, QLocale::Ireland);
    auto *total = new ZNumberSpinBox;
    total->setLocale(numbers);
    total->setNumericFormat(ZNumberSpinBox::NFormatLocalCurrency);
    // The range comes before the value, because a spin box holds a value to the range it has at
    // that moment: 1234567.5 fits under 1e7, but not under the 99.99 that a QDoubleSpinBox starts
    // with.
    total->setRange(0, 1e7);
    total->setValue(1234567.5);
    auto *weight = new ZNumberSpinBoxBrowser;
    weight->setLocale(numbers);
    weight->setSuffix(" kg");
    weight->setValue(12.5);

    auto *ordered = new ZDateEditBrowser;
    ordered->setDisplayFormat("dd/MM/yyyy");
    ordered->setCalendarPopup(true);
    ordered->setDate(QDate::currentDate().addDays(-2));
    // The calendar takes the starting date before the two are connected.
    calendar->setFecha(ordered->date());
    // The two connections form a circle that ends by itself: a date picked in the calendar changes
    // the field, the field passes it back, and setting a date the field already has reports no
    // change.
    QObject::connect(calendar, &ZCCalendar::fechaSelected, ordered, &ZDateEditBrowser::setDate);
    QObject::connect(ordered, &ZDateEditBrowser::dateChanged, calendar, &ZCCalendar::setFecha);
    auto *delivered = new ZDateTimeEditBrowser;
    delivered->setDisplayFormat("dd/MM/yyyy HH:mm");
    delivered->setCalendarPopup(true);
    auto *opens = new ZTimeEditBrowser;
    opens->setTime(QTime(8, 30));

    // The buttons of these browsers do what a host's subclass makes them do; here there is nothing for them to open.
    for (ZAbstractBrowser *browser : std::initializer_list<ZAbstractBrowser *>{weight, ordered, delivered, opens})
        browser->hideButton();

    auto *box = new QGroupBox(QObject::tr("Numbers and dates"));
    auto *form = new QFormLayout(box);
    form->addRow(QObject::tr("Total"), total);
    form->addRow(QObject::tr("Weight"), weight);
    form->addRow(QObject::tr("Ordered"), ordered);
    form->addRow(QObject::tr("Delivered"), delivered);
    form->addRow(QObject::tr("Opens at"), opens);
    return box;
}

// The actions keep a plain pointer to the editor, so the editor has to live as long as the bar;
// both end up in the same page.
ZCToolBar *toolBar(ZTextEdit *editor)
{
    auto *bar = new ZCToolBar(nullptr, ZCToolBar::TextoSegunOrientacion | ZCToolBar::MenusAlPasar);
    auto *view = new QToolButton;
    view->setText(QObject::tr("Letter size"));
    // QToolButton::setMenu() does not take ownership, so the button is made the menu's parent.
    view->setMenu(new QMenu(view));
    setupActionIconQtPrintPreview(view->menu()->addAction(QObject::tr("Larger"), [editor] { editor->zoomIn(); }),
                                  QLatin1String("zoom-in"));
    setupActionIconQtPrintPreview(view->menu()->addAction(QObject::tr("Smaller"), [editor] { editor->zoomOut(); }),
                                  QLatin1String("zoom-out"));
    bar->addWidget(view);

    auto *copies = new ZCListBoxCheck;
    copies->addItem(QObject::tr("Accounts"), true, 1);
    copies->addItem(QObject::tr("Warehouse"), false, 2);
    auto *action = new ZCAction(QObject::tr("Copies to"), bar);
    bar->addAction(action);
    action->SetShortcut(Qt::Key_F9, Qt::WindowShortcut, true);
    // The list has to be given to the action before GetPopup() is used below to size and connect
    // the pop-up.
    action->SetWidgetPopup(copies, bar);
    // A list asks for room for many rows: the pop-up opens as tall as its two, and its grip makes it larger.
    const int rows = copies->count() * copies->sizeHintForRow(0) + 2 * copies->frameWidth();
    // Two rows of 20 pixels in a frame of 1 give 42. The count and the row height are read from
    // the list, so its items must be added before this.
    copies->setMinimumHeight(rows);
    QWidget *popup = action->GetPopup();
    popup->resize(popup->sizeHint().width(), rows);
    // Triggering the action, from the bar or by its shortcut, is what opens the pop-up.
    QObject::connect(action, &QAction::triggered, action->GetPopup(), &QWidget::show);
    return bar;
}

} // namespace

QWidget *createEditorsPage()
{
    auto *calendar = new ZCCalendar;
    auto *cities = new ZCListBoxText;
    cities->AddStrings({"Bilbao", "Gijón", "Sevilla", "Valencia"});
    auto *fonts = new ZCListBoxFont;
    fonts->addFont(QFont("Sans Serif"));
    fonts->addFont(QFont("Monospace"));
    // An ignored height keeps the lists' own wish for many rows out of the layout: the box of
    // numbers and dates beside them sets the height of the row, and they fill it.
    for (QWidget *list : std::initializer_list<QWidget *>{cities, fonts})
        list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto *letter = new ZTextEdit;
    letter->SetText(QObject::tr("Your order has <b>left our warehouse</b> and is due <i>on Monday</i>."));

    auto *middle = new QHBoxLayout;
    middle->addWidget(numbersAndDates(calendar), 1);
    middle->addWidget(titled(QObject::tr("Cities"), cities), 1);
    middle->addWidget(titled(QObject::tr("Fonts"), fonts), 1);

    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // A layout's menu bar sits above the grid and takes none of its rows, so the numbering below
    // starts at 0 with the browsers.
    grid->setMenuBar(toolBar(letter));
    grid->addWidget(browsers(), 0, 0);
    grid->addWidget(titled(QObject::tr("Calendar"), calendar), 0, 1);
    grid->addLayout(middle, 1, 0, 1, 2);
    grid->addWidget(letter, 2, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    // Only the letter's row stretches, so extra height goes to its text.
    grid->setRowStretch(2, 1);
    // This comes last because it is given just the page: the fields have to be inside it by then.
    keepFieldTextsWhole(page);
    return page;
}
