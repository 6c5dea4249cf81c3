#include "HostFolders.h"
#include "HostWindow.h"

#include <ZCApplication.h>
#include <ZCDragTableView.h>
#include <ZCEditBrowserTexto.h>
#include <ZCFootView.h>
#include <ZCFrameColor.h>
#include <ZCListBoxCheck.h>
#include <ZCPaletaWidget.h>
#include <ZCPaletaWidgetItem.h>
#include <ZCSettings.h>
#include <ZImageWidget.h>
#include <ZThermometerWidget.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChartView>
#include <QDockWidget>
#include <QFormLayout>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>

/// The host's window as a user sizes it.
class TestHostWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useHostFolders(m_folder); }

    void everyPageKeepsItsWidgetsApartAtTheLeastSize()
    {
        const ZCApplication platform("zclhost");
        HostWindow window;
        showAtTheLeastSize(window);
        auto *dock = window.findChild<QDockWidget *>("Pages");
        auto *list = dock ? qobject_cast<QListWidget *>(dock->widget()) : nullptr;
        auto *pages = qobject_cast<QStackedWidget *>(window.centralWidget());
        QVERIFY(list && pages);
        QCOMPARE(list->count(), pages->count());
        QWidget *editors = nullptr;

        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            QWidget *shown = pages->currentWidget();
            auto *area = qobject_cast<QScrollArea *>(shown);
            QWidget *page = area ? area->widget() : shown;
            QTRY_VERIFY(page->isVisible());
            const QString name = page->objectName();
            if (name == "editors")
                editors = page;
            // A box that wraps its items asks for more room once it knows its width.
            const auto needed = [page] { return page->minimumSizeHint().expandedTo(page->minimumSize()); };
            QTRY_VERIFY2(page->width() >= needed().width() && page->height() >= needed().height(),
                         qPrintable(QString("%1: %2 x %3 given, %4 x %5 needed")
                                        .arg(name)
                                        .arg(page->width())
                                        .arg(page->height())
                                        .arg(needed().width())
                                        .arg(needed().height())));
            // What does not fit is reached by scrolling.
            if (area) {
                if (page->height() > area->viewport()->height())
                    QTRY_VERIFY2(area->verticalScrollBar()->isVisible(), qPrintable(name));
                if (page->width() > area->viewport()->width())
                    QTRY_VERIFY2(area->horizontalScrollBar()->isVisible(), qPrintable(name));
            }
            // No button is pressed flat, such as those of a layout that wraps them.
            for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
                if (button->isVisibleTo(page) && !button->text().isEmpty())
                    QTRY_VERIFY2(
                        button->height() >= button->minimumSizeHint().height(),
                        qPrintable(QString("%1: %2 is %3 px high").arg(name, button->text()).arg(button->height())));
            }
        }

        // The editors' form, where rows had been laid over each other.
        QVERIFY(editors);
        list->setCurrentRow(pages->indexOf(editors->parentWidget()->parentWidget()));
        QTRY_VERIFY(editors->isVisible());
        auto *form = editors->findChild<QFormLayout *>();
        QVERIFY(form);
        for (int row = 1; row < form->rowCount(); ++row) {
            const QRect above = form->itemAt(row - 1, QFormLayout::FieldRole)->geometry();
            const QRect below = form->itemAt(row, QFormLayout::FieldRole)->geometry();
            QVERIFY2(below.top() >= above.bottom() + 1, qPrintable(QString("row %1").arg(row)));
            QVERIFY(below.height() >= form->itemAt(row, QFormLayout::FieldRole)->minimumSize().height());
        }
    }

    /// Qt Charts shortens an axis or legend label to "..." when its chart is given too little room for it.
    void chartsShowTheirLabelsWholeAtTheLeastSize()
    {
        AtTheLeastSize host("charts");
        QWidget *charts = host.page;
        QVERIFY(charts);
        const auto views = charts->findChildren<QtCharts::QChartView *>();
        QCOMPARE(views.size(), 6);
        QStringList shortened;
        for (QtCharts::QChartView *view : views) {
            QTRY_VERIFY(view->isVisible());
            QCoreApplication::processEvents();
            int labels = 0;
            for (QGraphicsItem *item : view->scene()->items()) {
                auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
                if (!text || !text->isVisible() || text->toPlainText().isEmpty())
                    continue;
                ++labels;
                if (text->toPlainText().contains("..."))
                    shortened += QString("%1: \"%2\"").arg(view->chart()->title(), text->toPlainText());
            }
            QVERIFY2(labels >= 4, qPrintable(view->chart()->title()));
        }
        QVERIFY2(shortened.isEmpty(), qPrintable(shortened.join(", ")));
    }

    /// The fit modes' views had no minimum of their own and were squeezed to nothing, leaving only their captions.
    void paintingShowsEveryFitModeAtTheLeastSize()
    {
        AtTheLeastSize host("painting");
        QWidget *painting = host.page;
        QVERIFY(painting);
        const auto views = painting->findChildren<ZImageWidget *>();
        QCOMPARE(views.size(), 6);
        for (ZImageWidget *view : views) {
            QTRY_VERIFY(view->isVisible());
            const QSize shown = view->contentsRect().size();
            QVERIFY2(shown.width() >= view->sizeHint().width() / 2 && shown.height() >= view->sizeHint().height() / 2,
                     qPrintable(QString("%1 x %2").arg(shown.width()).arg(shown.height())));
        }
    }

    /// The thermometer draws to the scale of its height; in a narrow column its numbers ran over both edges.
    void thermometerKeepsItsNumbersInsideAtTheLeastSize()
    {
        AtTheLeastSize host("dashboard");
        QWidget *dashboard = host.page;
        QVERIFY(dashboard);
        auto *thermometer = dashboard->findChild<ZThermometerWidget *>();
        QVERIFY(thermometer);
        QTRY_VERIFY(thermometer->isVisible());
        // Nothing but the background at its outermost columns.
        QTRY_VERIFY2(cleanEdges(thermometer),
                     qPrintable(QString("%1 x %2").arg(thermometer->width()).arg(thermometer->height())));
    }

    /// The notes' text edit could be pressed to a few pixels, cutting its one line at the top and the bottom, or
    /// show the top of a line that its text wrapped into.
    void editorsShowTheNotesLinesWholeAtTheLeastSize()
    {
        const ZCApplication platform("zclhost");
        HostWindow window;
        QTextEdit *text = notesAtTheLeastSize(window);
        QVERIFY(text);
        QTRY_VERIFY(text->document()->documentLayout()->blockBoundingRect(text->document()->firstBlock()).isValid());
        QCoreApplication::processEvents();
        const int shown = text->viewport()->height();
        int lines = 0;
        int whole = 0;
        for (QTextBlock block = text->document()->firstBlock(); block.isValid(); block = block.next()) {
            const QRectF place = text->document()->documentLayout()->blockBoundingRect(block);
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QRectF line = block.layout()->lineAt(i).rect().translated(place.topLeft());
                QVERIFY2(
                    line.bottom() <= shown || line.top() >= shown,
                    qPrintable(
                        QString("line %1 at %2 to %3 of %4 px").arg(i).arg(line.top()).arg(line.bottom()).arg(shown)));
                ++lines;
                whole += line.bottom() <= shown;
            }
        }
        // The field is as tall as its text.
        QCOMPARE(whole, lines);
    }

    /// Under the light style sheet the calendar beside the notes grows, and the notes' row grew with it: a one-line
    /// field at the bottom of a tall empty row, beside a tall button.
    void editorsKeepTheNotesAsTallAsTheirTextUnderTheLightStyleSheet()
    {
        const ZCApplication platform("zclhost");
        HostWindow window;
        QTextEdit *text = notesAtTheLeastSize(window);
        QVERIFY(text);
        window.resize(1180, 760);
        GetApplication()->SetCSSNieve();
        QVERIFY(!qApp->styleSheet().isEmpty());
        QCoreApplication::processEvents();
        const int wanted = qCeil(text->document()->size().height()) + 2 * text->frameWidth();
        const int field = text->height();
        // The browser around the field.
        const int row = text->parentWidget()->height();
        qApp->setStyleSheet(QString());
        QCOMPARE(field, wanted);
        QCOMPARE(row, field);
    }

    /// The colour frame beside the palette was pressed so narrow that it cut "#2fdcdc, 47 % opaque" to "...".
    void smallWidgetsShowEachColourTextWholeAtTheLeastSize()
    {
        AtTheLeastSize host("small-widgets");
        QWidget *page = host.page;
        QVERIFY(page);
        auto *palette = page->findChild<ZCPaletaWidget *>();
        QVERIFY(palette);
        QTRY_VERIFY(palette->isVisible());
        const QList<ZCFrameColor *> frames = palette->parentWidget()->findChildren<ZCFrameColor *>();
        QCOMPARE(frames.size(), 2);
        // Written upwards beside the palette, and across it.
        ZCFrameColor *upwards = frames.first();
        ZCFrameColor *across = frames.last();
        const QList<ZCPaletaWidgetItem *> cells = palette->getItems();
        for (int index = 0; index < cells.size(); ++index) {
            if (!cells[index]->isEnabled())
                continue;
            const QColor color = cells[index]->getColor();
            const QString name = color.name();
            const QString text =
                color.alpha() == 255 ? name : QString("%1, %2 % opaque").arg(name).arg(qRound(100 * color.alphaF()));
            QVERIFY2(upwards->height() >= upwards->fontMetrics().horizontalAdvance(name), qPrintable(name));
            QVERIFY2(across->width() >= across->fontMetrics().horizontalAdvance(text),
                     qPrintable(QString("\"%1\" in %2 px").arg(text).arg(across->width())));
        }
    }

    /// Fields were pressed narrower than their texts, which then scrolled: "erretería Norte", "2.168.001.010".
    void widgetPagesShowTheirFieldsTextsWholeAtTheLeastSize_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"editors", "small-widgets", "dialogs"})
            QTest::newRow(page) << page;
    }

    void widgetPagesShowTheirFieldsTextsWholeAtTheLeastSize()
    {
        QFETCH(QString, page);
        AtTheLeastSize host(page);
        QWidget *shown = host.page;
        QVERIFY(shown);
        QStringList cut;
        for (QLineEdit *field : shown->findChildren<QLineEdit *>()) {
            if (!field->isVisible() || field->displayText().isEmpty())
                continue;
            // With the cursor at the end, a text that fits has not been scrolled to show it.
            field->setCursorPosition(field->displayText().size());
            if (field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x()
                < field->fontMetrics().horizontalAdvance(field->displayText()))
                cut += QString("\"%1\" in %2 px").arg(field->displayText()).arg(field->width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    /// The stock table was pressed narrower than its texts: "Bo...", "W..." and a header "rticl" cut at both ends.
    void itemViewsShowTheStockWholeAtTheLeastSize()
    {
        AtTheLeastSize host("item-views");
        QWidget *page = host.page;
        QVERIFY(page);
        auto *table = page->findChild<ZCDragTableView *>();
        QVERIFY(table);
        QTRY_VERIFY(table->isVisible());
        QCoreApplication::processEvents();
        const QHeaderView *header = table->horizontalHeader();
        // The style draws a cell's text within its text rectangle, inside the focus frame's margins.
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        QStringList cut;
        for (int column = 0; column < header->count(); ++column) {
            if (header->sectionSize(column) < header->sectionSizeHint(column))
                cut += QString("header %1").arg(column);
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QModelIndex index = table->model()->index(row, column);
                QStyleOptionViewItem option;
                option.initFrom(table);
                option.rect = table->visualRect(index);
                option.features = QStyleOptionViewItem::HasDisplay;
                option.text = index.data().toString();
                const QRect text = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
                if (text.width() - 2 * margin < table->fontMetrics().horizontalAdvance(option.text))
                    cut += QString("\"%1\" in %2 px").arg(option.text).arg(text.width() - 2 * margin);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    /// With a large font the stock table scrolls its rows, and its footer, stretched over the scroll bar's width too,
    /// stood off the table's columns.
    void itemViewsKeepTheStockFooterUnderItsColumns()
    {
        const QFont normal = QApplication::font();
        QFont large = normal;
        large.setPointSize(2 * normal.pointSize());
        QApplication::setFont(large);
        const auto restore = qScopeGuard([normal] { QApplication::setFont(normal); });
        AtTheLeastSize host("item-views");
        QWidget *page = host.page;
        auto *table = page ? page->findChild<ZCDragTableView *>() : nullptr;
        auto *footer = page ? page->findChild<ZCFootView *>() : nullptr;
        QVERIFY(table && footer);
        QTRY_VERIFY(table->isVisible() && table->verticalScrollBar()->isVisible());
        const QHeaderView *header = table->horizontalHeader();
        const auto rightOf = [page](const QHeaderView *line, int column) {
            return line->mapTo(page, QPoint(line->sectionViewportPosition(column) + line->sectionSize(column), 0)).x();
        };
        // The table's frame sets its header a pixel further in than the footer.
        for (int column = 0; column < header->count(); ++column)
            QTRY_VERIFY2(qAbs(rightOf(footer, column) - rightOf(header, column)) <= 1,
                         qPrintable(QString("column %1 ends at %2 above, %3 below")
                                        .arg(column)
                                        .arg(rightOf(header, column))
                                        .arg(rightOf(footer, column))));
    }

    /// The copies' list opened by F9 was a box of empty rows under its two entries.
    void editorsOpenTheCopiesListAsTallAsItsEntries()
    {
        AtTheLeastSize host("editors");
        QWidget *editors = host.page;
        QVERIFY(editors);
        QTRY_VERIFY(editors->isVisible());
        auto *copies = editors->findChild<ZCListBoxCheck *>();
        QVERIFY(copies);
        QTest::keyClick(&host.window, Qt::Key_F9);
        QTRY_VERIFY(copies->isVisible());
        const QRect last = copies->visualItemRect(copies->item(copies->count() - 1));
        QVERIFY(last.isValid());
        const int empty = copies->viewport()->height() - last.bottom() - 1;
        QVERIFY2(empty < last.height(), qPrintable(QString("%1 px under the last row").arg(empty)));
        QTest::keyClick(copies, Qt::Key_Escape);
        QTRY_VERIFY(!copies->isVisible());
    }

    /// A dock left floating came back behind the window when the host started again, and the list of pages was gone.
    void aFloatingDockComesBackAboveTheWindow()
    {
        const ZCApplication platform("zclhost");
        {
            HostWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *pages = window.findChild<QDockWidget *>("Pages");
            QVERIFY(pages);
            pages->setFloating(true);
            QTRY_VERIFY(pages->isVisible() && pages->isWindow());
            // What closing the window keeps.
            window.SaveSettings();
        }
        // As the host starts: the settings are read before the window is shown.
        HostWindow window;
        window.LoadSettings();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *pages = window.findChild<QDockWidget *>("Pages");
        QVERIFY(pages && pages->isFloating());
        QTRY_VERIFY(pages->isVisible());
        const QPoint middle = pages->geometry().center();
        QVERIFY(window.geometry().contains(middle));
        QTRY_COMPARE(QApplication::topLevelAt(middle), pages);
    }

    /// A window kept on a larger screen came back running off this one, its docks and buttons out of reach.
    void aGeometryKeptOnALargerScreenComesBackWithinThisOne()
    {
        const ZCApplication platform("zclhost");
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        const auto forget = qScopeGuard([] { ZCSettings().remove("MainWindow"); });
        {
            HostWindow window;
            window.move(room.center());
            window.resize(room.size() * 3 / 2);
            window.SaveSettings();
        }
        HostWindow window;
        window.LoadSettings();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2(room.contains(window.frameGeometry()), qPrintable(QString("%1 x %2 at %3, %4")
                                                                           .arg(window.frameGeometry().width())
                                                                           .arg(window.frameGeometry().height())
                                                                           .arg(window.frameGeometry().x())
                                                                           .arg(window.frameGeometry().y())));
    }

private:
    /// The text edit of the editors page's notes, shown at the window's least size; null when it is not there.
    static QTextEdit *notesAtTheLeastSize(HostWindow &window)
    {
        QWidget *editors = pageAtTheLeastSize(window, "editors");
        auto *notes = editors ? editors->findChild<ZCEditBrowserTexto *>() : nullptr;
        if (!notes || !QTest::qWaitFor([notes] { return notes->isVisible(); }))
            return nullptr;
        return notes->findChild<QTextEdit *>();
    }

    static bool cleanEdges(QWidget *widget)
    {
        const QImage picture = widget->grab().toImage();
        for (const int x : {0, picture.width() - 1}) {
            for (int y = 0; y < picture.height(); ++y) {
                if (picture.pixel(x, y) != picture.pixel(0, 0))
                    return false;
            }
        }
        return true;
    }

    static void showAtTheLeastSize(HostWindow &window)
    {
        window.show();
        window.resize(window.minimumSize());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    /// The sample host shown at its least size with one of its pages picked and laid out; the page is null when there
    /// is no such page.
    struct AtTheLeastSize
    {
        explicit AtTheLeastSize(const QString &name) : page(pageAtTheLeastSize(window, name)) {}

        const ZCApplication platform{QStringLiteral("zclhost")};
        HostWindow window;
        QWidget *page;
    };

    /// Shows the window at its least size and picks the page by the list, as a user does; null when there is no such
    /// page.
    static QWidget *pageAtTheLeastSize(HostWindow &window, const QString &name)
    {
        showAtTheLeastSize(window);
        if (QTest::currentTestFailed())
            return nullptr;
        auto *list = qobject_cast<QListWidget *>(window.findChild<QDockWidget *>("Pages")->widget());
        auto *pages = qobject_cast<QStackedWidget *>(window.centralWidget());
        for (int i = 0; i < pages->count(); ++i) {
            auto *area = qobject_cast<QScrollArea *>(pages->widget(i));
            if (area && area->widget()->objectName() == name) {
                list->setCurrentRow(i);
                if (!QTest::qWaitFor([area] { return area->isVisible(); }))
                    return nullptr;
                QCoreApplication::processEvents();
                return area;
            }
        }
        return nullptr;
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(TestHostWindow)
#include "tst_hostwindow.moc"
