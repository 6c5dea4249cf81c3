/*
 * Checks how report items exchange values with Qt forms through a mapper and two item factories,
 * and what a sample renderer and a sample function produce. The item's parameters hash is the
 * shared state: updateWidget() copies it into widgets found by object name, updateData() copies
 * the widgets back into it, and afterUpdateData() then moves chosen parameters into the item's own
 * properties. The order matters, because the item's text or class ID stays as it was until that
 * last step. The renderer is tested by painting into an image and reading pixels back.
 */
#include "dizgraphitemtestdialog.h"
#include "diztestdialogfactory.h"
#include "diztestfielddemowidgetfactory.h"
#include "diztestfieldmainwidget.h"
#include "diztestfieldmainwidget2.h"
#include "diztestfunction.h"
#include "diztestgraphrenderer.h"
#include "dizwidgetmapper.h"
#include "vedadodef.h"
#include "vedadofielditem.h"
#include "vedadographitem.h"
#include "vedadovariable.h"

#include <QtTest>

namespace {

using Parameters = QHash<QString, QVariant>;

// The object name given here doubles as the key under which DIZWidgetMapper reads and stores the
// widget's value. The parent owns the widget, so callers may drop the returned pointer.
template <typename Widget>
Widget *named(QWidget *parent, const QString &name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

// A mapper that gives up: its factory leaves widgets and item alone.
class NoMappingFactory : public DIZItemWidgetFactory
{
public:
    QWidget *createWidget(VedadoItem *, WidgetType, QWidget *) override { return nullptr; }
    // Without a mapper updateData() has nothing to copy with; fieldFactory() uses this to check
    // that the parameters stay equal even after a widget has changed.
    DIZWidgetMapper *createMapper(VedadoItem *, QObject *) override { return nullptr; }
};

// The rectangle is one pixel smaller than the image each way, so its right and bottom edges still
// land on pixels. A 121 by 101 image gets a 120 by 100 rectangle, which divides evenly into six
// columns of 20.
QImage paintedGraph(DIZTestGraphRenderer &renderer, VedadoGraphItem *item, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and barHeight() needs opaque white to know where a bar
    // stops.
    image.fill(Qt::white);
    renderer.setItem(item);
    QPainter painter(&image);
    renderer.paintEditorItem(&painter, QRectF(QPointF(0, 0), QSizeF(size) - QSizeF(1, 1)), QString());
    return image;
}

// The height of the bar in a column of pixels, counted from the bottom edge up to the first white pixel.
int barHeight(const QImage &image, int x)
{
    // Counting starts two rows above the bottom row, at y = 98 for an image 101 high, so the
    // result can be a few pixels off the painted height. A column that is white there gives 0.
    int height = 0;
    for (int y = image.height() - 3; y > 0 && image.pixel(x, y) != qRgb(255, 255, 255); --y)
        ++height;
    return height;
}

} // namespace

class TestDesignerExtensions : public QObject
{
    Q_OBJECT

private slots:
    void mapperBothWays()
    {
        QWidget form;
        named<QLineEdit>(&form, "text");
        named<QComboBox>(&form, "choice")->addItems({"a", "b", "c"});
        named<QSpinBox>(&form, "count");
        named<QDoubleSpinBox>(&form, "rate")->setDecimals(3);
        named<QDateTimeEdit>(&form, "stamp");
        named<QDateEdit>(&form, "day");
        named<QPlainTextEdit>(&form, "note");
        named<QTextEdit>(&form, "rich");
        named<QCheckBox>(&form, "flag");
        named<QRadioButton>(&form, "option");
        named<QSlider>(&form, "level");
        named<QDial>(&form, "turn");
        named<QTimeEdit>(&form, "time")->setTime(QTime(1, 2));
        named<QFontComboBox>(&form, "font");
        auto *group = named<QGroupBox>(&form, "group");
        named<QSpinBox>(group, "nested");

        const QDateTime stamp(QDate(2024, 5, 6), QTime(7, 8, 9));
        // "count" is given as text to a spin box, which has to show 12; it comes back as an int
        // below.
        Parameters parameters = {{"text", "hello"},     {"choice", 2},        {"count", "12"},
                                 {"rate", 1.25},        {"stamp", stamp},     {"day", QDate(2020, 1, 2)},
                                 {"note", "a\nb"},      {"rich", "<b>x</b>"}, {"flag", true},
                                 {"option", true},      {"level", 40},        {"turn", 30},
                                 {"time", QTime(5, 5)}, {"nested", 3}};
        DIZWidgetMapper mapper(nullptr);
        // Neither a form nor a container is set yet, so this call has to return without doing
        // anything.
        mapper.updateWidget();
        mapper.setWidget(&form);
        mapper.setDataContainer(&parameters);
        mapper.updateWidget();
        QCOMPARE(form.findChild<QLineEdit *>("text")->text(), "hello");
        QCOMPARE(form.findChild<QComboBox *>("choice")->currentIndex(), 2);
        QCOMPARE(form.findChild<QSpinBox *>("count")->value(), 12);
        QCOMPARE(form.findChild<QDateTimeEdit *>("stamp")->dateTime(), stamp);
        QCOMPARE(form.findChild<QPlainTextEdit *>("note")->toPlainText(), "a\nb");
        QVERIFY(form.findChild<QTextEdit *>("rich")->toHtml().contains("font-weight"));
        QVERIFY(form.findChild<QRadioButton *>("option")->isChecked());
        QCOMPARE(form.findChild<QSpinBox *>("nested")->value(), 3);
        // QTimeEdit derives from QDateTimeEdit and QFontComboBox from QComboBox, so a plain cast
        // to the base class would pick them up. The mapper has to pass over both: the time stays
        // 1:02 although the parameters hold 5:05, and neither name is stored below.
        QCOMPARE(form.findChild<QTimeEdit *>("time")->time(), QTime(1, 2));

        // With the hash emptied, whatever is found afterwards was written by updateData() and is
        // not left over from the setup.
        parameters.clear();
        mapper.updateData();
        // A combo box is stored as its index, here 2, not as its text.
        QCOMPARE(parameters.value("choice").type(), QVariant::Int);
        QCOMPARE(parameters.value("rate").type(), QVariant::Double);
        QCOMPARE(parameters.value("rate").toDouble(), 1.25);
        QCOMPARE(parameters.value("day").toDate(), QDate(2020, 1, 2));
        QCOMPARE(parameters.value("flag").toBool(), true);
        QCOMPARE(parameters.value("turn").toInt(), 30);
        QVERIFY(!parameters.contains("time"));
        QVERIFY(!parameters.contains("font"));
        // The line edits inside spin boxes and date editors belong to those widgets.
        QVERIFY(!parameters.contains("qt_spinbox_lineedit"));
        QCOMPARE(parameters.value("count").type(), QVariant::Int);
    }

    void mapperEdgeCases()
    {
        QWidget form;
        auto *first = named<QLineEdit>(&form, "same");
        auto *second = named<QLineEdit>(&form, "same");
        auto *unnamed = new QCheckBox(&form);
        unnamed->setChecked(true);
        auto *spin = named<QSpinBox>(&form, "missing");
        spin->setValue(5);
        Parameters parameters = {{"same", "both"}};
        DIZWidgetMapper mapper(nullptr);
        mapper.setWidget(&form);
        mapper.setDataContainer(&parameters);
        mapper.updateWidget();
        QCOMPARE(first->text(), "both");
        QCOMPARE(second->text(), "both");
        // A missing parameter does not leave the widget alone: the 5 in the spin box becomes 0 and
        // the ticked box is cleared.
        QCOMPARE(spin->value(), 0);
        QVERIFY(!unnamed->isChecked());

        // Both editors write to the key "same", and the first still holds "both". The expected
        // "later" means that the second one, created last, is also written last and wins.
        second->setText("later");
        unnamed->setChecked(true);
        mapper.updateData();
        QCOMPARE(parameters.value("same").toString(), "later");
        // A widget without a name is not skipped; its value goes under the empty key.
        QCOMPARE(parameters.value(QString()).toBool(), true);
    }

    // The custom tool ID picks the widgets: 1025 gives the second main widget and no extra tabs,
    // 1024 gives the first one and a tab, and an ID such as 1 gives none. reset() is called before
    // the widgets of another tool are created.
    void fieldFactory()
    {
        VedadoDef def;
        VedadoFieldItem field(&def);
        field.setCustomToolId(1025);
        DIZTestFieldDemoWidgetFactory factory;
        QDialog dialog;
        auto *pages = new QTabWidget(&dialog);
        factory.reset();
        QWidget *main = factory.createWidget(&field, DIZItemWidgetFactory::MainWidget, &dialog);
        QVERIFY(qobject_cast<DIZTestFieldMainWidget2 *>(main));
        QVERIFY(!factory.createWidget(&field, DIZItemWidgetFactory::ExtraTab1, pages));
        QVERIFY(!factory.createWidget(&field, DIZItemWidgetFactory::ExtraTab2, pages));
        // Requests answered with null are not recorded, so only the main widget takes part in the
        // updates.
        QCOMPARE(factory.widgets().size(), 1);

        field.parametersRef().insert("w2_x1", 77);
        factory.updateWidget(&field);
        QCOMPARE(main->findChild<QSpinBox *>("w2_x1")->value(), 77);
        main->findChild<QLineEdit *>("fieldTxt")->setText("from the widget");
        factory.updateData(&field);
        QCOMPARE(field.parameter("fieldTxt").toString(), "from the widget");
        // updateData() reaches only the parameters; the field's text follows in afterUpdateData().
        QVERIFY(field.text() != "from the widget");
        factory.afterUpdateData(&field);
        QCOMPARE(field.text(), "from the widget");

        field.setCustomToolId(1024);
        // The widget in main has to survive this reset, since it is handed to another factory
        // further down.
        factory.reset();
        QVERIFY(qobject_cast<DIZTestFieldMainWidget *>(
            factory.createWidget(&field, DIZItemWidgetFactory::MainWidget, &dialog)));
        QWidget *page = factory.createWidget(&field, DIZItemWidgetFactory::ExtraTab1, pages);
        QCOMPARE(page->windowTitle(), "Form");
        QVERIFY(page->findChild<QSpinBox *>("wVal3"));
        field.setCustomToolId(1);
        QVERIFY(!factory.createWidget(&field, DIZItemWidgetFactory::MainWidget, &dialog));

        NoMappingFactory silent;
        silent.addWidget(main);
        const Parameters before = field.parameters();
        // The parameters hold 77 under this name, so a mapping that did run would show up as a
        // change to 1.
        main->findChild<QSpinBox *>("w2_x1")->setValue(1);
        silent.updateData(&field);
        QCOMPARE(field.parameters(), before);
    }

    // This factory serves whole dialogs, hence the null for MainWidget. The choice depends on tool
    // ID and class ID: 751 gets a dialog with its number in the title, while ID 0 with "GT01" gets
    // none.
    void graphFactory()
    {
        VedadoDef def;
        VedadoGraphItem graph(&def);
        graph.setClassID("bars");
        DIZTestDialogFactory factory;
        QCOMPARE(factory.createWidget(&graph, DIZItemWidgetFactory::MainWidget, nullptr), nullptr);

        // No parent is passed, so the unique_ptr is the only owner of the dialog.
        std::unique_ptr<QDialog> dialog(factory.createDialog(&graph, nullptr));
        QCOMPARE(dialog->windowTitle(), "Dialog");
        // The added editor is found by name like the form's own controls. While it is empty it
        // must not wipe the class ID: "bars" stays until "abc" is typed.
        auto *classId = new QLineEdit(dialog.get());
        classId->setObjectName("classID");
        graph.parametersRef().insert("numCols", 9);
        factory.updateWidget(dialog.get(), &graph);
        QCOMPARE(dialog->findChild<QSpinBox *>("numCols")->value(), 9);
        factory.updateData(dialog.get(), &graph);
        factory.afterUpdateData(&graph);
        QCOMPARE(graph.classID(), "bars");
        classId->setText("abc");
        factory.updateData(dialog.get(), &graph);
        factory.afterUpdateData(&graph);
        QCOMPARE(graph.classID(), "abc");

        graph.setCustomToolId(751);
        // The new dialog is created before reset() deletes the old one. The editor in classId dies
        // with the old dialog and cannot be used from here on.
        dialog.reset(factory.createDialog(&graph, nullptr));
        QCOMPARE(dialog->windowTitle(), "Dialog Type: 751");
        graph.setCustomToolId(0);
        graph.setClassID("GT01");
        QCOMPARE(factory.createDialog(&graph, nullptr), nullptr);
    }

    // The controls are reached by object name, which makes the names part of what is checked. With
    // a maximum of 149, a spin box asked for 150 holds 149.
    void testDialogForm()
    {
        DIZGraphItemTestDialog dialog(nullptr);
        QCOMPARE(dialog.objectName(), "DIZGraphItemTestDialog");
        auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(2), "Graph");
        QCOMPARE(dialog.findChild<QComboBox *>("comboBox")->itemText(5), "Strawberry");
        QCOMPARE(dialog.findChild<QSpinBox *>("numCols")->maximum(), 149);
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>("doubleSpinBox")->decimals(), 4);
    }

    void testRenderer()
    {
        VedadoDef def;
        auto *myVar1 = new VedadoVariable;
        myVar1->setID("myVar1");
        def.addVariable(myVar1);
        VedadoGraphItem graph(&def);
        DIZTestGraphRenderer renderer;
        QVERIFY(!renderer.isValidLocation(1));
        QVERIFY(renderer.isValidLocation(4));

        // No numCols parameter is set, and six bars are expected. The sampled x values 10, 30 up
        // to 110 are the middles of the 20 pixel wide columns.
        const QImage six = paintedGraph(renderer, &graph, QSize(121, 101));
        const QList<int> heights = {barHeight(six, 10), barHeight(six, 30), barHeight(six, 50),
                                    barHeight(six, 70), barHeight(six, 90), barHeight(six, 110)};
        // Rounding to tens absorbs the edge pixels that barHeight() misses: a count from 75 to 84
        // becomes 80.
        QList<int> percents;
        for (int height : heights)
            percents << int(std::lround(height / 100.0 * 100 / 10)) * 10;
        QCOMPARE(percents, QList<int>({80, 60, 40, 80, 40, 60}));
        QCOMPARE(QColor(six.pixel(10, 90)), QColor(0x95, 0xb2, 0xf5));

        graph.parametersRef().insert("numCols", 1);
        graph.parametersRef().insert("color1", "ff0000");
        const QImage one = paintedGraph(renderer, &graph, QSize(121, 101));
        // The bar shows a lighter tone of the parameter: ff0000 comes out as (255, 127, 127),
        // halfway to white. With a single column x = 100 lies inside the bar, while with six it
        // would be the boundary between the fifth and sixth.
        QCOMPARE(QColor(one.pixel(100, 90)), QColor(255, 127, 127));

        VedadoFieldItem field(&def);
        DIZTestFunction function;
        // The last two arguments are null, so the text has to come from the function itself.
        function.updateValue(&field, nullptr, nullptr);
        QCOMPARE(field.text(), "This is a user coded value!");
    }
};

QTEST_MAIN(TestDesignerExtensions)
#include "tst_designerextensions.moc"
