/*
 * Exercises the report definition and the objects around it: section order, ownership and
 * deletion, data sources, page options, scales, script arguments, group tracking and variables.
 * The tests build what they need locally, mostly a VedadoDef filled through its own add functions,
 * and then check indices, lists and QPointers after adding, removing or resetting. A few tests
 * also measure time, to show that the work grows in step with the number of objects. The logging
 * filter and the override screen DPI are process-wide, so the tests that change them set them
 * back.
 */
#include "ThreadClock.h"
#include "vedadodef.h"
#include "vedadofielditem.h"
#include "vedadogroup.h"
#include "vedadoscale.h"
#include "vedadosection.h"
#include "vedadostringlistdatasource.h"
#include "vedadovariable.h"

#include <QElapsedTimer>
#include <QtTest>

#include <numeric>

// QTest::addColumn and QFETCH carry the function through the metatype system in aggregates(),
// which needs this declaration.
Q_DECLARE_METATYPE(VedadoVariable::FunctionType)

namespace {

// The definition is only passed to the constructor here; the source is not yet listed. The caller
// picks addDataSource(s) or addDocumentDataSource, and that choice decides whether resetForRun()
// deletes it.
VedadoDataSource *newSource(VedadoDef &def, const QString &id,
                            VedadoDataSource::DataSourceType type = VedadoDataSource::StringList)
{
    auto *source = new VedadoStringListDataSource(&def);
    source->setID(id);
    source->setDataSourceType(type);
    return source;
}

// Registers the field in four lists: the section's items and engine items, and the definition's
// field items and dynamic items. Deleting the field has to clear it from each of them, which
// forgetsWhatIsDeleted() checks.
VedadoFieldItem *addField(VedadoDef &def, VedadoSection *section)
{
    auto *field = new VedadoFieldItem(&def);
    section->addItem(field);
    section->addItemForEngine(field);
    def.addFieldItem(field);
    def.addDynamicItem(field);
    return field;
}

// reset() comes last, once the function and the initial value are both in place. The variable is
// returned by value, so each caller has its own state.
VedadoVariable startedVariable(VedadoVariable::FunctionType function, double initValue = 0)
{
    VedadoVariable variable;
    variable.setFunction(function);
    variable.setInitValue(initValue);
    variable.reset();
    return variable;
}

/// The aggregate by its textbook definition.
double aggregate(VedadoVariable::FunctionType function, const QVector<double> &values)
{
    // The 0.0L start value makes std::accumulate add in long double; with 0.0 it would add in
    // double. The values must not be empty: the mean would divide by zero and the minimum and
    // maximum would dereference end(). The aggregates() test skips that case.
    const long double sum = std::accumulate(values.begin(), values.end(), 0.0L);
    const long double mean = sum / values.size();
    long double squares = 0;
    for (double value : values)
        squares += (value - mean) * (value - mean);

    switch (function) {
    case VedadoVariable::Count:
        return values.size();
    case VedadoVariable::Sum:
        return sum;
    case VedadoVariable::Average:
        return mean;
    case VedadoVariable::StandardDeviation:
        // This is the population deviation, divided by n and not by n - 1. For {2, 4} the mean is
        // 3, the squares add up to 2, and the result is sqrt(2 / 2) = 1.
        return std::sqrt(squares / values.size());
    case VedadoVariable::Minimum:
        return *std::min_element(values.begin(), values.end());
    // Stands for Maximum, but also catches any function not listed above, so a new function needs
    // its own case before it is added to the test rows.
    default:
        return *std::max_element(values.begin(), values.end());
    }
}

} // namespace

class tst_Definition : public QObject
{
    Q_OBJECT

private slots:
    void ordersSections()
    {
        VedadoDef def;
        // A QPointer turns null when its object is destroyed. Adding a second page header must
        // delete the first one, not merely unlink it.
        const QPointer<VedadoSection> replaced = def.addPageHeader();
        def.addPageHeader();
        QVERIFY(!replaced);
        def.addDetail()->setId("orders");
        VedadoSection *detail = def.addDetail();
        VedadoGroup *outer = def.addGroup(detail);
        VedadoGroup *inner = def.addGroup(detail);
        inner->setId("city");

        // A braced list is evaluated from left to right, so the sections are created in this
        // order, with each group's header before its footer. It is also the expected order on the
        // page, so the indices below must rise.
        const QList<VedadoSection *> sections = {def.pageHeader(),          def.addReportHeader(),
                                                 def.details().first(),     def.addGroupHeader(outer),
                                                 def.addGroupHeader(inner), detail,
                                                 def.addGroupFooter(inner), def.addGroupFooter(outer),
                                                 def.addReportFooter(),     def.addPageFooter()};
        const auto layout = [&sections] {
            QStringList places;
            for (const VedadoSection *section : sections)
                places << section->id() + QString::number(section->layoutIndex());
            return places.join(' ');
        };
        // Each place is the id followed directly by the index, so Detail2250 is Detail2 at 250.
        // The first detail sits at 150 and the second at 250. Headers of the second detail's
        // groups count up from 201 and their footers count down from 299, which puts the outer
        // group's sections outside the inner group's.
        QCOMPARE(layout(), "PH1 RH5 orders150 201 202 Detail2250 298 299 RF999995 PF999999");
        QCOMPARE(inner->footer()->caption(), "Group footer [Detail2.city]");
        QCOMPARE(detail->caption(), "Detail [Detail2]");

        outer->setNestedLevel(1);
        def.sortGroups(detail);
        QCOMPARE(detail->groups(), (QList<VedadoGroup *>{outer, inner}));
        // With inner at level 0 and outer at 1 the sort swaps the groups, and their existing
        // sections must follow: the outer header moves from 201 to 202 and the outer footer from
        // 299 to 298.
        inner->setNestedLevel(0);
        def.sortGroups(detail);
        QCOMPARE(layout(), "PH1 RH5 orders150 202 201 Detail2250 299 298 RF999995 PF999999");
    }

    void detailsAddedAfterARemovalAreNumberedAfresh()
    {
        // A detail added after the others keeps theirs as they are, unless one has gone from before them.
        VedadoDef def;
        VedadoSection *first = def.addDetail();
        VedadoSection *second = def.addDetail();
        VedadoSection *third = def.addDetail();
        QCOMPARE(third->layoutIndex(), 350);
        def.removeDetail(first);
        // Adding a detail closes the gap left by the first one: the second moves from 250 to 150
        // and the third from 350 to 250. The new one is then the third present, hence index 350
        // and the id Detail3.
        VedadoSection *fourth = def.addDetail();
        QCOMPARE(second->layoutIndex(), 150);
        QCOMPARE(third->layoutIndex(), 250);
        QCOMPARE(fourth->layoutIndex(), 350);
        QCOMPARE(fourth->id(), "Detail3");
        // Taking away the last detail leaves no gap, so the next one simply gets the same index
        // again.
        def.removeDetail(fourth);
        QCOMPARE(def.addDetail()->layoutIndex(), 350);
    }

    void releasesManySourcesAtOnce()
    {
        // The definition's own sources were each looked for in a list of them: 40,000 took 35 s, and this more than
        // five minutes.
        constexpr int count = 120000;
        QLoggingCategory::setFilterRules("vedado.debug=false");
        VedadoDef def;
        QPointer<VedadoDataSource> kept = new VedadoStringListDataSource(&def);
        kept->setID("host");
        def.addDataSource(kept);
        QList<QPointer<VedadoDataSource>> own;
        for (int index = 0; index < count; ++index) {
            auto *source = new VedadoStringListDataSource(&def);
            source->setID(QString::number(index));
            // Sources added this way belong to the document and are deleted by resetForRun(),
            // while the one added with addDataSource() above must stay listed and alive.
            def.addDocumentDataSource(source);
            own.append(source);
        }
        def.resetForRun();
        QCOMPARE(def.dataSources().keys(), QStringList{"host"});
        QVERIFY(kept);
        // The pointers are checked as well as the list, since a source could be dropped from the
        // list and still exist.
        QVERIFY(std::none_of(own.cbegin(), own.cend(), [](const auto &source) { return source; }));
        QLoggingCategory::setFilterRules(QString());
    }

    void freesManyDetailsAtOnce()
    {
        // Each freed detail was searched for in the lists of sections, and each group's sections among all of them:
        // 40,000 details with a group header each took 25 s to free.
        constexpr int count = 60000;
        // Held by a smart pointer so that the destruction can be started, and timed, at a chosen
        // point.
        auto def = std::make_unique<VedadoDef>();
        QVector<const QObject *> expected;
        QVector<const QObject *> freed;
        // Records the address of each section as it is destroyed, in order of destruction. By the
        // time destroyed() is emitted only the QObject part is left, so the pointer is good for
        // comparing but not for use as a section.
        const auto watch = [&freed](VedadoSection *section) {
            connect(section, &QObject::destroyed, [&freed](QObject *gone) { freed.append(gone); });
            return section;
        };
        for (int index = 0; index < count; ++index) {
            VedadoSection *detail = watch(def->addDetail());
            VedadoGroup *group = def->addGroup(detail);
            expected.append(watch(def->addGroupHeader(group)));
            if (index == 0) {
                // A header that a later one displaced still goes with its group, as does the footer.
                expected.append(watch(def->addGroupHeader(group)));
                expected.append(watch(def->addGroupFooter(group)));
            }
            // The detail follows its group's sections because the comparison below also fixes the
            // order: header, header, footer, detail for the first index, then header, detail for
            // the others, 120,002 sections in all.
            expected.append(detail);
        }
        // What Qt has posted for each new scene is delivered, as the event loop would; freeing scenes that still have
        // posted events costs time in Qt itself.
        QCoreApplication::sendPostedEvents();
        QElapsedTimer timer;
        timer.start();
        def.reset();
        // The limit is wide enough for a slow machine yet still tells the two behaviours apart: 25
        // s for 40,000 details, growing with the square of the count, would be about 56 s for
        // 60,000.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(freed, expected);
    }

    void placesGroupSectionsWithoutSearching()
    {
        // Each new header and footer looked for its group among all of its detail's: 20,000 groups took 0.8 s.
        const auto addSections = [](int count) {
            // The best of three rounds counts, which leaves out delays caused by other work on the
            // machine. The result is in nanoseconds, or -1 if the sections ended up at the wrong
            // index.
            qint64 quickest = std::numeric_limits<qint64>::max();
            for (int round = 0; round < 3; ++round) {
                VedadoDef def;
                VedadoSection *detail = def.addDetail();
                for (int n = 0; n < count; ++n)
                    def.addGroup(detail);
                // The groups already exist when the clock starts, so only adding the headers and
                // footers is measured.
                ThreadClock clock;
                clock.start();
                for (VedadoGroup *group : detail->groups()) {
                    def.addGroupHeader(group);
                    def.addGroupFooter(group);
                }
                quickest = std::min(quickest, clock.nsecsElapsed());
                const VedadoGroup *last = detail->groups().constLast();
                // Headers count up from 101 and footers down from 199 in the first detail. With
                // three groups the last header is at 103 and the last footer at 197.
                if (last->header()->layoutIndex() != 101 + count - 1
                    || last->footer()->layoutIndex() != 199 - count + 1)
                    return qint64(-1);
                QCoreApplication::sendPostedEvents();
            }
            return quickest;
        };
        const QString grew = growthOutOfStep(addSections, 5000, "groups");
        QVERIFY2(grew.isEmpty(), qPrintable(grew));

        // The places follow removals and reordering.
        VedadoDef def;
        VedadoSection *detail = def.addDetail();
        QList<VedadoGroup *> groups;
        for (int n = 0; n < 4; ++n)
            groups << def.addGroup(detail);
        // takeFirst() also drops the group from the local list, so at(0) is now the former second
        // group and at(2) the last. They become first and third in the detail, hence 101 and 197.
        def.removeGroup(detail, groups.takeFirst());
        QCOMPARE(def.addGroupHeader(groups.at(0))->layoutIndex(), 101);
        QCOMPARE(def.addGroupFooter(groups.at(2))->layoutIndex(), 197);
        // Level 9 sends this group behind the other two. The local list keeps its old order, so
        // at(0) is now the third group, with its header at 103, and at(1) is the first, at 101.
        groups.at(0)->setNestedLevel(9);
        def.sortGroups(detail);
        QCOMPARE(def.addGroupHeader(groups.at(0))->layoutIndex(), 103);
        QCOMPARE(def.addGroupHeader(groups.at(1))->layoutIndex(), 101);
    }

    void forgetsWhatIsDeleted()
    {
        VedadoDef def;
        VedadoSection *parent = def.addDetail();
        VedadoSection *child = def.addDetail();
        parent->addChildSection(child);
        VedadoFieldItem *kept = addField(def, parent);
        addField(def, child);
        for (int n = 0; n < 4; ++n) {
            VedadoGroup *group = def.addGroup(child);
            addField(def, def.addGroupHeader(group));
            // The second header displaces the first, whose field must then vanish from the
            // definition's lists along with it.
            addField(def, def.addGroupHeader(group));
            addField(def, def.addGroupFooter(group));
        }

        VedadoGroup *group = child->groups().first();
        def.removeGroupFooter(group);
        QVERIFY(!group->footer());
        // A page footer is not a detail, so removeDetail() must leave it alone.
        def.removeDetail(def.addPageFooter());
        QVERIFY(def.pageFooter());
        // Deleting an item directly, without telling the section or the definition, must still
        // take it out of their lists.
        delete addField(def, parent);
        // Removing the child detail has to take its groups, their headers and footers and all
        // their fields with it, and unlink it from its parent. Only the parent and its one
        // remaining field are left for the checks below.
        def.removeDetail(child);

        QCOMPARE(def.details(), QList<VedadoSection *>{parent});
        QVERIFY(def.groupSections().isEmpty());
        QVERIFY(parent->childSections().isEmpty());
        QCOMPARE(parent->engineItems(), QList<VedadoItem *>{kept});
        QCOMPARE(def.fieldItems(), QList<VedadoFieldItem *>{kept});
        QCOMPARE(def.dynamicItems(), QList<VedadoItem *>{kept});
    }

    void itemOutlivesItsDefinition()
    {
        auto def = std::make_unique<VedadoDef>();
        VedadoSection *detail = def->addDetail();
        const std::unique_ptr<VedadoItem> item(addField(*def, detail));
        // Once it is out of both section lists the item belongs to the unique_ptr alone, and the
        // section's end must not delete it. The definition still lists it as a field, so it must
        // clear the item's pointers back to itself as it goes.
        detail->removeItem(item.get());
        detail->removeItemForEngine(item.get());
        def.reset();
        QVERIFY(!item->reportDef());
        QVERIFY(!item->engineSection());
    }

    void resets()
    {
        VedadoDef def;
        addField(def, def.addGroupHeader(def.addGroup(def.addDetail())));
        def.addVariable(new VedadoVariable);
        def.addParameter("p", 1);
        def.addStringList("l", {"a"});
        def.addScript(VedadoScript());
        const QPointer<VedadoDataSource> host = newSource(def, "host");
        const QPointer<VedadoDataSource> custom = newSource(def, "custom", VedadoDataSource::Custom);
        const QPointer<VedadoDataSource> read = newSource(def, "read");
        def.addDataSources({host, custom});
        def.addDocumentDataSource(read);

        // Clears what came from the document, namely sections, fields, variables and the source
        // registered as a document source. The two sources added by the host stay, whatever their
        // type.
        def.resetForRun();
        QVERIFY(def.findChildren<VedadoSection *>().isEmpty());
        QVERIFY(def.variables().isEmpty() && def.fieldItems().isEmpty());
        QVERIFY(!read);
        QCOMPARE(def.dataSourceIdList(), (QStringList{"custom", "host"}));

        def.setDeleteDataSources(false);
        // Without deletion the host source is only taken off the list and its object lives on. The
        // custom source stays listed, and the parameter survives because of the false argument.
        def.reset(false);
        QVERIFY(host);
        QCOMPARE(def.dataSourceIdList(), QStringList{"custom"});
        QCOMPARE(def.parameter("p"), 1);

        def.setDeleteDataSources(true);
        // The source was unlisted by the previous reset, so it has to be listed again for the next
        // one to find and delete it.
        def.addDataSource(host);
        def.reset(true);
        QVERIFY(!host && custom);
        QVERIFY(def.parameters().isEmpty() && def.stringLists().isEmpty());
        QCOMPARE(def.scripts().size(), 1);

        // With the arguments spelled out like this even the custom source is deleted, which the
        // shorter calls above leave in place.
        def.reset(true, true, true, true, false);
        QVERIFY(!custom);
    }

    void listsLivingDataSources()
    {
        VedadoDef def;
        def.addDataSources({newSource(def, "c"), newSource(def, "b"), newSource(def, "a")});
        def.dataSource("a")->setEnabled(false);
        // A source deleted from outside must disappear from the lookup and from the lists, rather
        // than stay behind as a dangling entry.
        delete def.dataSource("b");
        QVERIFY(!def.dataSource("b"));
        QCOMPARE(def.dataSourceIdList(), QStringList{"c"});
        // The plain call leaves out the disabled source a, while passing Begin includes it. The
        // ids come back sorted, although they were added as c, b, a.
        QCOMPARE(def.dataSourceIdList(VedadoDataSource::Begin), (QStringList{"a", "c"}));
    }

    void filesVariables()
    {
        VedadoDef def;
        auto *first = new VedadoVariable;
        first->setID("a");
        def.addVariable(first);
        VedadoVariable again = startedVariable(VedadoVariable::Sum, 5);
        again.setID("a");
        // The id is already filed, so the existing variable takes over the initial value 5 and the
        // new object is not kept. That is why a local variable can be passed here.
        def.addVariable(&again);
        QCOMPARE(def.variable("a"), first);
        QCOMPARE(first->initValue(), 5.0);

        auto *second = new VedadoVariable;
        def.addVariable(second);
        QVERIFY(!def.renameVariable(second, "a"));
        QVERIFY(def.renameVariable(second, "b"));
        def.removeVariable(first);
        QCOMPARE(def.variableIdList(), QStringList{"b"});
    }

    void followsPaperAndOrientation()
    {
        VedadoPageOption option;
        QCOMPARE(option.purePageSize(), QSizeF(170, 267));
        option.setOrientation(VedadoPrinter::Landscape);
        // The name is matched without regard to case, and for a known paper the given size is
        // ignored. A3 is 297 x 420, turned by the landscape set before.
        option.setPaperSize("a3", QSizeF(1, 1));
        QCOMPARE(option.paperSize(), VedadoPrinter::A3);
        QCOMPARE(option.pageSizeMM(), QSizeF(420, 297));
        option.setPaperSize(VedadoPrinter::A5, VedadoPrinter::Portrait);
        QCOMPARE(option.pageSizeMM(), QSizeF(148, 210));

        // An unknown name makes the paper custom and takes the size as given, here 100 x 200.
        option.setPaperSize("LETTERX", QSizeF(100, 200));
        QCOMPARE(option.paperSize(), VedadoPrinter::Custom);
        option.setOrientation(VedadoPrinter::Landscape);
        // Setting the same orientation again must not turn the page a second time: 100 x 200
        // became 200 x 100 and stays so, also when Custom is chosen again.
        option.setOrientation(VedadoPrinter::Landscape);
        option.setPaperSize(VedadoPrinter::Custom);
        QCOMPARE(option.pageSizeMM(), QSizeF(200, 100));
        option.swapOrientation();
        QCOMPARE(option.pageSizeMM(), QSizeF(100, 200));
    }

    void scales()
    {
        const VedadoScale scale(254);
        // At 254 dpi a millimetre is 10 dots, so the lengths are 2.5 and -2.5. Halves round
        // upwards, giving 3 and -2.
        QCOMPARE(scale.mmToPoint({0.25, -0.25}), QPointF(3, -2));
        // A length too large for an int is held at the largest int, since converting it directly
        // would be undefined.
        QCOMPARE(scale.mmToPixel(1e300), std::numeric_limits<int>::max());
        QCOMPARE(VedadoScale(72).fontPointSizeToPixel(10), 10);

        // A failing QCOMPARE returns from the test at once, so the guard is what puts the shared
        // setting back in every case.
        const auto restore = qScopeGuard([] { VedadoScale::setOverrideScreenDpi(0); });
        VedadoScale::setOverrideScreenDpi(96);
        QCOMPARE(VedadoScale().screenFontFactor(), 1.25);
        VedadoScale::setOverrideScreenDpi(150);
        QCOMPARE(VedadoScale().dpi(), 150.0);
    }

    void parsesScriptArguments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantList>("arguments");
        const auto row = [](const char *text, const QVariantList &arguments) {
            QTest::newRow(text) << QString(text) << arguments;
        };
        // Unquoted numbers become int or double, quotes are stripped and an unquoted variable
        // reference stays as text.
        row("1,2.5,\"x\",$V{a},,abc", {1, 2.5, "x", "$V{a}", 0});
        // A comma or a space inside quotes belongs to the argument, blanks outside them do not,
        // and an empty pair of quotes is still an argument.
        row("\"Smith, John\", \" b \" ,\"\", 3", {"Smith, John", " b ", "", 3});
        row("\"$P{a}, b\",1", {"\"$P{a}, b\"", 1});
        row("\"open,2", {"ope", 2});
    }

    void parsesScriptArguments()
    {
        QFETCH(QString, text);
        QFETCH(QVariantList, arguments);
        VedadoScript script;
        script.setArguments(text);
        QCOMPARE(script.arguments(), arguments);
        // Comparing the lists is not enough: QVariant treats numbers of different types as equal,
        // so an int 1 would pass for a double 1.
        for (int n = 0; n < arguments.size(); ++n)
            QCOMPARE(script.arguments().at(n).type(), arguments.at(n).type());
    }

    void tracksGroupChanges()
    {
        VedadoDef def;
        VedadoStringListDataSource source;
        source.setStringList({"A", "A", "A", "B", "C"});
        QVERIFY(source.open() && source.first());
        VedadoSection *detail = def.addDetail();
        detail->setDataSource(&source);
        VedadoGroup *group = def.addGroup(detail);
        QCOMPARE(group->value(), "**CC**");

        QStringList ended;
        do {
            group->setValue(source.value(0).toString());
            const VedadoGroup::MetaInfo &last = group->lastMetaInfo();
            if (group->isGroupChanged())
                ended << QString("%1%2:%3%4")
                             .arg(last.firstValue)
                             .arg(last.firstRow)
                             .arg(last.lastValue)
                             .arg(last.lastRow);
        } while (source.next());
        // The first row ends a group that never had rows, hence the empty values and -1. A ends
        // when B arrives at row 3, and B when C arrives at row 4. C is still open at the end, so
        // it is counted but not listed.
        QCOMPARE(ended, (QStringList{"-1:-1", "A0:A2", "B3:B3"}));
        QCOMPARE(group->counter(), 3);
    }

    void aggregates_data()
    {
        QTest::addColumn<VedadoVariable::FunctionType>("function");
        QTest::addColumn<double>("offset");
        for (const char *name : {"count", "sum", "average", "std", "min", "max"}) {
            // Around -5000 every value is negative, which shows up a maximum that starts from 0.
            // Around 1e9 the squares are near 1e18, where neighbouring doubles lie 128 apart, so a
            // deviation taken from plain sums of squares would be far off.
            for (double offset : {0.0, -5000.0, 1e9})
                QTest::addRow("%s around %g", name, offset) << VedadoVariable::nameToFunction(name) << offset;
        }
    }

    void aggregates()
    {
        QFETCH(VedadoVariable::FunctionType, function);
        QFETCH(double, offset);
        VedadoVariable variable = startedVariable(function);
        QVector<double> values;
        const auto agrees = [&] {
            const double expected = aggregate(function, values);
            // The relative part allows for rounding in large results: a sum near 2e11 may differ
            // by about 0.02, while small results are held to about 1e-6.
            return std::abs(variable.value().toDouble() - expected) < 1e-6 + 1e-13 * std::abs(expected);
        };

        QRandomGenerator random(7);
        for (int n = 0; n < 200; ++n) {
            const double value = offset + random.bounded(200.0) - 100;
            variable.update(value);
            // Undo must bring back the result without the newest value, which the list does not
            // hold yet, and Redo must bring that value in again. The first round has nothing to
            // compare with after its Undo.
            variable.correction(VedadoVariable::Undo);
            QVERIFY(values.isEmpty() || agrees());
            variable.correction(VedadoVariable::Redo);
            values.append(value);
            QVERIFY(agrees());
        }
    }

    void carriesARecordToTheNextPage()
    {
        VedadoVariable highest = startedVariable(VedadoVariable::Maximum);
        highest.update(3);
        highest.update(9);
        highest.correction(VedadoVariable::Undo);
        QCOMPARE(highest.value(), 3.0);
        highest.reset();
        // The undone 9 has to survive the reset in between, so that the record taken off one page
        // counts on the next.
        highest.correction(VedadoVariable::Redo);
        QCOMPARE(highest.value(), 9.0);
    }

    void undoesDownToNothing()
    {
        for (auto function : {VedadoVariable::Average, VedadoVariable::StandardDeviation, VedadoVariable::Maximum}) {
            VedadoVariable variable = startedVariable(function);
            variable.update(-4);
            variable.correction(VedadoVariable::Undo);
            QCOMPARE(variable.value(), 0.0);
        }
        VedadoVariable deviation = startedVariable(VedadoVariable::StandardDeviation);
        // Undo without any update before it must also leave 0, with no division by a count of
        // zero.
        deviation.correction(VedadoVariable::Undo);
        QCOMPARE(deviation.value(), 0.0);
    }

    void startsFromTheInitialValue()
    {
        VedadoVariable count = startedVariable(VedadoVariable::Count, 2.7);
        // Even a null value is counted. The fraction of the initial 2.7 does not round the result
        // up: it is 3, as an int.
        count.update(QVariant());
        QCOMPARE(count.value().type(), QVariant::Int);
        QCOMPARE(count.value(), 3);

        // An initial value other than 0 acts as a floor, so -7 does not replace -2. The initial 0
        // used in aggregates() sets no such floor, as maxima near -4900 must come out there.
        VedadoVariable floored = startedVariable(VedadoVariable::Maximum, -2);
        floored.update(-7);
        QCOMPARE(floored.value(), -2.0);

        VedadoVariable sum = startedVariable(VedadoVariable::Sum, 1234567);
        QCOMPARE(sum.initValueToString(), "1234567");
        // Replaces the running value, so the large initial value no longer counts: 10 + 2.5 =
        // 12.5, with the text converted to a number.
        sum.modifyValue(10);
        sum.update("2.5");
        QCOMPARE(sum.value(), 12.5);
        QCOMPARE(startedVariable(VedadoVariable::Minimum).initValueToString(), "1.79769e+308");
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included after the class.
QTEST_MAIN(tst_Definition)
#include "tst_definition.moc"
