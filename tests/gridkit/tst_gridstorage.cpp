// The XML forms of filters, summaries and groups; the filter's history and its words.

#include "Files.h"
#include "GridFixture.h"
#include "SwappedFile.h"

#include <QRandomGenerator>
#include <QTimeZone>
#include <QtTest>

#include <functional>

using namespace Korvan;
using Condition = GridFilterCondition;

namespace {

// Row c has no value in its second column and row e an empty text. The two show up as separate
// "[]" groups in expandedGroupsComeBack, while a filter for a blank value catches both. In the
// third column a, c, e and f hold 1, b and d hold 2. The expected rows and sums below follow from
// these numbers, so a changed row changes several tests.
const QList<QVariantList> people = {{"a", "A", 1}, {"b", "B", 2}, {"c", QVariant(), 1},
                                    {"d", "A", 2}, {"e", "", 1},  {"f", "C", 1}};

// An empty array stands for a failed save. A test that compares two results of this function
// should therefore also have seen the filter load or save properly.
QByteArray saved(const GridFilter *filter)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return filter->saveToDevice(&buffer) ? buffer.data() : QByteArray();
}

// The XML is taken by value because QBuffer needs a QByteArray it may change; the copy lives until
// the load is over.
bool load(GridFilter *filter, QByteArray xml)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    return filter->loadFromDevice(&buffer);
}

template <typename T>
QByteArray savedElement(const T *object)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    // Declared before the object writes its first element, so that the Korvan prefix is bound on
    // that element. The readers do not depend on the address: filterWith binds the same prefix to
    // another one.
    writer.writeNamespace("urn:any", "Korvan");
    object->saveToXML(&writer);
    return xml;
}

template <typename T>
bool loadElement(T *object, const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // The result is not looked at. When the text is cut off before its first tag, loadFromXML gets
    // a reader that has already failed and has to return false by itself.
    reader.readNextStartElement();
    return object->loadFromXML(&reader);
}

QByteArray filterWith(const QByteArray &content)
{
    return "<?xml version='1.0'?><Korvan:Filter xmlns:Korvan='u' version='1.0' active='yes'>" + content
           + "</Korvan:Filter>";
}

// Opens a group and an item depth times, puts the given item innermost and closes them in reverse.
// With a depth of 2 the item sits in a group that is itself the item of a group.
QByteArray groupWith(const QByteArray &item, int depth = 1)
{
    return QByteArray("<Korvan:GroupCondition><Korvan:Item>").repeated(depth) + item
           + QByteArray("</Korvan:Item></Korvan:GroupCondition>").repeated(depth);
}

// Puts bytes in QDataStream form into a filter with one value condition. The bytes need not form a
// whole value, which is how the tests hand damaged ones to the loader.
QByteArray filterWithValue(const QByteArray &bytes)
{
    return filterWith(groupWith("<Korvan:ValueCondition column='0' role='0' operator='0'><Korvan:Value>"
                                + bytes.toBase64() + "</Korvan:Value></Korvan:ValueCondition>"));
}

// Values of different types that must survive saving. Some are awkward on purpose of their
// content: a text with a character XML must escape, a byte array that starts with a zero and so
// needs its length, the largest 64-bit number, a bit array that does not fill whole bytes, and a
// map nested in a list.
QVariantList storableValues()
{
    return {QVariant(),
            true,
            -3,
            2.5,
            ~0ULL,
            "x<y",
            QChar('q'),
            QByteArray("\0\1", 2),
            QDate(2020, 2, 29),
            QTime(1, 2),
            QDateTime::fromSecsSinceEpoch(5, Qt::OffsetFromUTC, 3600),
            QUrl("a:b"),
            QBitArray(11, true),
            QStringList{"a", "b"},
            QVariantList{1, QVariantMap{{"k", 2}}}};
}

/// A saved date-time as Qt writes it, with its time spec and the bytes after it given as they stand.
QByteArray storedDateTime(qint8 spec, const std::function<void(QDataStream &)> &rest)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A type number and a null flag come first, as QVariant writes them, so the bytes can be read
    // back as a QVariant. What has to follow depends on the spec: an offset needs its seconds, a
    // time zone its description, and rest supplies them.
    stream << quint32(QMetaType::QDateTime) << qint8(0) << QDate(2021, 3, 1) << QTime(10, 0) << spec;
    rest(stream);
    return bytes;
}

QByteArray storedValue(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// A condition from outside the library, true for the odd model rows 1, 3 and 5, which are b, d and
// f. It has no state, so a new object serves as a clone.
class OddRows : public GridFilterCondition
{
public:
    OddRows() : GridFilterCondition(nullptr) {}
    bool isTrue(int modelRow) const override { return modelRow % 2; }
    OddRows *clone() const override { return new OddRows; }
    QString createPresentation() const override { return "odd"; }
    int conditionCount() const override { return 1; }
    // Reading the text also moves the reader on to the element's end tag, where the surrounding
    // group can carry on. An empty element gives an empty text and so counts as loaded.
    bool loadFromXML(QXmlStreamReader *reader) override { return reader->readElementText().isEmpty(); }
};

} // namespace

// The grids of these tests sit on the one m_table, which no test changes. Where a slot has a
// partner ending in _data, Qt Test runs that first and then the slot once for each row it added.
class TestGridStorage : public QObject
{
    Q_OBJECT

    Table m_table{"ncv", people};

private slots:
    void filterAndHistoryComeBack()
    {
        TestGrid grid(&m_table);
        grid.filterBy(1, Condition::Equal, {"A"});
        auto *root = new GridFilterGroupCondition(grid.filter());
        root->setGroupOperator(Condition::ANDNOT);
        root->addValue(2, Qt::EditRole, 1, Condition::LessOrEqual);
        // The filter now reads: third column at most 1, and not a blank second column. The first
        // part leaves a, c, e and f; c and e are blank, so "a f" remains.
        root->addGroup(Condition::OR)->addValue(1, Qt::DisplayRole, QVariant());
        grid.filter()->setCondition(root, true);
        const QByteArray xml = saved(grid.filter());
        QVERIFY(xml.contains(R"(<Korvan:ValueCondition column="2" role="2" operator="3">)"));
        QVERIFY(xml.contains("<Korvan:Value>AAAAAgAAAAAB</Korvan:Value>"));

        TestGrid other(&m_table);
        other.filterBy(0, Condition::Like, {"b"});
        const QByteArray before = saved(other.filter());
        // Goes through each length short of the whole text. Trailing white space is trimmed first,
        // because a text that lacks only that is still a complete document and would load. A
        // refused load must leave the filter as it was, so nothing may be taken over before the
        // end has been read.
        for (int size = 0; size < xml.trimmed().size(); ++size) {
            QVERIFY(!load(other.filter(), xml.left(size)));
            QVERIFY(!loadElement(other.filter(), xml.left(size)));
            QCOMPARE(saved(other.filter()), before);
        }
        // The replacement changes start and end tags alike, so the XML stays well formed. Element
        // names are read without regard to case, and saving restores the usual spelling.
        QVERIFY(load(other.filter(), QByteArray(xml).replace("GroupCondition", "GROUPcondition")));
        QCOMPARE(saved(other.filter()), xml);
        QCOMPARE(other.shown(), "a f");
        QCOMPARE(other.filter()->condition()->typeId(), QMetaType::type("GroupCondition"));

        // An unknown element is skipped rather than refused, and a filter that holds nothing else
        // leaves the current condition and history in place.
        QVERIFY(load(other.filter(), filterWith("<Korvan:Unknown/>")));
        QCOMPARE(saved(other.filter()), xml);
        QVERIFY(load(other.filter(), QByteArray(xml).replace(R"(active="true")", R"(active="False")")));
        QVERIFY(!other.filter()->isActive());
    }

    void valuesComeBackAndDamagedOnesDoNoHarm()
    {
        TestGrid grid(&m_table);
        // The fixed seed makes the damage the same in each run, so a failure can be repeated.
        QRandomGenerator random(5);
        for (const QVariant &value : storableValues()) {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << value;
            QVERIFY2(load(grid.filter(), filterWithValue(bytes)), value.typeName());
            const auto *loaded = static_cast<GridFilterValueCondition *>(grid.filter()->condition()->getCondition(0));
            QCOMPARE(loaded->values().values(), QVariantList{value});

            // A value cut short at whatever byte must be refused, even with no bytes at all;
            // otherwise a half-read value would end up in the condition.
            for (int size = 0; size < bytes.size(); ++size)
                QVERIFY2(!load(grid.filter(), filterWithValue(bytes.left(size))), value.typeName());
            // One byte is overwritten, perhaps with the value it had. The outcome is not checked,
            // since the changed bytes can still form a proper value; what counts is that the load
            // returns.
            for (int round = 0; round < 100; ++round) {
                QByteArray damaged = bytes;
                damaged[random.bounded(bytes.size())] = char(random.bounded(256));
                load(grid.filter(), filterWithValue(damaged));
            }
        }
    }

    void dateTimesSaveAgain_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QDateTime>("expected");
        const QDate date(2021, 3, 1);
        const QTime time(10, 0);
        // The four ways a QDateTime can know its time: local, UTC, a fixed offset (here one and a
        // half hours behind UTC) and a named zone. Their ISO texts end differently, which keeps
        // the row names apart.
        for (const QDateTime &value :
             {QDateTime(date, time, Qt::LocalTime), QDateTime(date, time, Qt::UTC),
              QDateTime(date, time, Qt::OffsetFromUTC, -5400), QDateTime(date, time, QTimeZone("Europe/Madrid"))})
            QTest::newRow(qPrintable(value.toString(Qt::ISODate))) << storedValue(value) << value;
        // No zone is called UTX. Qt reads the date-time with no zone at all, which it cannot write.
        QTest::newRow("unknown zone") << QByteArray::fromBase64("AAAAEAAAAAAAACWFHQAAA+gDAAAABgBVAFQAWA==")
                                      << QDateTime(QDate(2020, 2, 29), QTime(0, 0, 1), Qt::LocalTime);
        // Qt::TimeSpec has no value 7. The date and time are kept and taken as local time.
        QTest::newRow("unknown spec") << storedDateTime(7, [](QDataStream &) {})
                                      << QDateTime(date, time, Qt::LocalTime);
        QTest::newRow("no date") << storedValue(QDateTime(QDate(), time, Qt::UTC)) << QDateTime(QDate(), time, Qt::UTC);
    }

    void dateTimesSaveAgain()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QDateTime, expected);
        const QTemporaryDir folder;
        const QString path = folder.filePath("filter.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(filterWithValue(bytes)) > 0);
        // Closing writes out what QFile still holds back, so the loader finds the whole filter.
        file.close();

        TestGrid grid(&m_table);
        QVERIFY(grid.filter()->loadFromFile(path));
        const auto *loaded = static_cast<GridFilterValueCondition *>(grid.filter()->condition()->getCondition(0));
        const QDateTime value = loaded->values().values().value(0).toDateTime();
        QCOMPARE(value, expected);
        // Equal QDateTime values name the same moment, even when one is in UTC and the other in a
        // zone. Spec and zone are therefore compared on their own.
        QCOMPARE(value.timeSpec(), expected.timeSpec());
        QCOMPARE(value.timeZone(), expected.timeZone());

        QVERIFY(grid.filter()->saveToFile(path));
        const QByteArray first = saved(grid.filter());
        // A second grid reads what the first one wrote and must save the same text. A date-time
        // that Qt could read but not write again would show up here.
        TestGrid other(&m_table);
        QVERIFY(other.filter()->loadFromFile(path));
        QCOMPARE(saved(other.filter()), first);
    }

    void refusesBadFilters_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // fromHex skips the spaces, which merely part the type, the null flag and what follows.
        const auto value = [](const QByteArray &hex) { return filterWithValue(QByteArray::fromHex(hex)); };
        const QByteArray emptyGroup = "<Korvan:GroupCondition/>";
        // The attribute after the number is part of the search text, so the version in the XML
        // declaration stays as it is and only the filter's own version changes.
        QTest::newRow("version") << filterWith(emptyGroup).replace("'1.0' active", "'1.1' active");
        QTest::newRow("text after the end") << filterWith(emptyGroup) + "<more";
        // QString is a name Qt's type system knows, yet no condition. Being a registered type is
        // not enough for an element to be created.
        QTest::newRow("any meta type") << filterWith(groupWith("<Korvan:QString/>"));
        QTest::newRow("pins") << filterWith(groupWith("<Korvan:FrozenValueCondition/>"));
        QTest::newRow("empty item") << filterWith(groupWith(""));
        // A group may leave out its operator, as groupWith does, but a value condition without a
        // role is refused.
        QTest::newRow("no role") << filterWith(groupWith("<Korvan:ValueCondition column='0' operator='0'/>"));
        // A hand-edited operator that the grid does not know.
        QTest::newRow("value operator") << filterWith(
            groupWith("<Korvan:ValueCondition column='0' role='0' operator='77'/>"));
        QTest::newRow("negative value operator")
            << filterWith(groupWith("<Korvan:ValueCondition column='0' role='0' operator='-2'/>"));
        // On a value condition 3 means LessOrEqual; a group has its own operators, and this number
        // is not among them.
        QTest::newRow("group operator") << filterWith("<Korvan:GroupCondition operator='3'/>");
        QTest::newRow("bad history") << filterWith(emptyGroup + "<Korvan:FilterHistory><x/></Korvan:FilterHistory>");
        // The text is well formed, so a reader that calls itself for each level would go 20000
        // calls deep. The load has to give up before the stack does.
        QTest::newRow("deep groups") << filterWith(groupWith(emptyGroup, 20000));
        // Here and in the rows up to the polygon a huge length is announced with nothing behind
        // it. The loader must not trust the number and reserve memory for it.
        QTest::newRow("huge list") << value("00000009 00 7fffffff");
        QTest::newRow("huge string list") << value("0000000b 00 7fffffff");
        QTest::newRow("huge text") << value("0000000a 00 7ffffffe");
        QTest::newRow("huge bit array") << value("0000000d 00 ffffffff");
        QTest::newRow("huge polygon") << value("00000047 00 7fffffff");
        QTest::newRow("user type") << value("00000400 00 00000002 7800");
        // Lists of one item within each other, 50000 deep, with an invalid QVariant innermost: the
        // same danger to the stack as with the groups, but inside a single value.
        QTest::newRow("deep lists") << value(QByteArray("00000009 00 00000001").repeated(50000) + "00000000 01");
        const auto offset = [](qint32 seconds) {
            return filterWithValue(storedDateTime(Qt::OffsetFromUTC, [=](QDataStream &s) { s << seconds; }));
        };
        QTest::newRow("offset past a day") << offset(2000000000);
        // This is -50401 seconds, one second more than 14 hours behind UTC.
        QTest::newRow("offset past a zone") << offset(-14 * 3600 - 1);
        const QByteArray customZone = storedDateTime(Qt::TimeZone, [](QDataStream &s) {
            // Qt writes a zone made from a plain offset under this first text, followed by its id,
            // offset, names, country and comment. The 999999 seconds come to more than eleven
            // days.
            s << QString("OffsetFromUtc") << QString("Far") << 999999 << QString("f") << QString("F") << 0 << QString();
        });
        QTest::newRow("zone past a day") << filterWithValue(customZone);
        QByteArray list;
        // The header of a list with one item. The date-time appended to it brings its own type
        // number and so becomes that item, which shows that values are checked inside containers
        // too.
        QDataStream(&list, QIODevice::WriteOnly) << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
        QTest::newRow("date-time in a list") << filterWithValue(list + customZone);
    }

    void refusesBadFilters()
    {
        QFETCH(QByteArray, xml);
        TestGrid grid(&m_table);
        grid.filterBy(0, Condition::Like, {"b"});
        const QByteArray before = saved(grid.filter());
        QVERIFY(!load(grid.filter(), xml));
        QCOMPARE(saved(grid.filter()), before);
    }

    void readsTheConditionsOfAHost()
    {
        TestGrid grid(&m_table);
        const QByteArray xml = filterWith(groupWith("<Korvan:Odd/>"));
        // The name is the element's name without its prefix. Factories belong to the class and not
        // to one filter, so the entry would be seen by later tests as well; the nullptr below
        // takes it out again, after which the same XML is refused.
        GridFilter::addFactory("Odd", new OddRows);
        QVERIFY(load(grid.filter(), xml));
        QCOMPARE(grid.shown(), "b d f");
        GridFilter::addFactory("Odd", nullptr);
        QVERIFY(!load(grid.filter(), xml));
    }

    void keepsTheOldFileOnAFullDisk()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("filter.xml");
        TestGrid grid(&m_table);
        grid.filterBy(0, Condition::Like, {"b"});
        QVERIFY(grid.filter()->saveToFile(path));
        grid.filterBy(0, Condition::Like, {"c"});
        {
            // The disk is full while this object lives, so the block has to end before the file is
            // read again.
            const FullDisk disk(100);
            QVERIFY(!grid.filter()->saveToFile(path));
        }
        QVERIFY(grid.filter()->loadFromFile(path));
        // The grid was filtered for c before the failed save. Showing b proves that the file still
        // holds the earlier filter and that it was read.
        QCOMPARE(grid.shown(), "b");
        QVERIFY(!grid.filter()->loadFromFile(folder.filePath("none.xml")));
    }

    void readsNoFileWithoutEnd()
    {
        const QTemporaryDir folder;
        TestGrid grid(&m_table);
        grid.filterBy(0, Condition::Like, {"b"});
        // Nobody writes to the pipe, so reading it would wait for ever.
        QVERIFY(!grid.filter()->loadFromFile(makePipe(folder.filePath("pipe.xml"))));
        QVERIFY(!grid.filter()->loadFromFile("/dev/zero"));
        QCOMPARE(grid.shown(), "b");

        // Nor a pipe put in the file's place once its name was looked at, through which a filter comes.
        grid.filterBy(0, Condition::Like, {"c"});
        // The file holds the filter for b and the pipe would deliver the one for c, so the shown
        // row tells which of them was read.
        const QByteArray other = saved(grid.filter());
        grid.filterBy(0, Condition::Like, {"b"});
        const QString path = writeFile(folder.filePath("filter.xml"), saved(grid.filter()));
        const SwappedFile swapped(path, other);
        QVERIFY(!grid.filter()->loadFromFile(path));
        // Without this check the refusal would prove little, as the swap might not have taken
        // place.
        QVERIFY(swapped.swapped());
        QCOMPARE(swapped.deliveries(), 0);
        QCOMPARE(grid.shown(), "b");
    }

    void readsNoEntitiesThatStandForTooMuch()
    {
        TestGrid grid(&m_table);
        grid.filterBy(0, Condition::Like, {"c"});
        const QByteArray other = saved(grid.filter());
        grid.filterBy(0, Condition::Like, {"b"});
        // Adds an unknown element, which a load skips, filled with references to an entity of 4000
        // characters. The DOCTYPE has to stand between the XML declaration and the root element,
        // hence the second replacement.
        const auto withEntities = [&other](int references) {
            QByteArray xml = other;
            xml.replace("</Korvan:Filter>",
                        "<Korvan:Other>" + QByteArray("&x;").repeated(references) + "</Korvan:Other></Korvan:Filter>");
            return xml.replace("?>", "?><!DOCTYPE Korvan:Filter [<!ENTITY x '" + QByteArray(4000, 'x') + "'>]>");
        };
        // Qt bounds what each reference adds, not all of them: these 20 KB stand for 20 million characters.
        QVERIFY(!load(grid.filter(), withEntities(5000)));
        QCOMPARE(grid.shown(), "b");
        // One reference loads, so it is the sum of the references that gets the other text
        // refused, not the DOCTYPE or the entity as such.
        QVERIFY(load(grid.filter(), withEntities(1)));
        QCOMPARE(grid.shown(), "c");
    }

    void historyKeepsFive()
    {
        TestGrid grid(&m_table);
        GridFilterHistory &history = *grid.filter()->history();
        // Six filters go in and five stay: a drops out, which leaves b at index 0 and f at index
        // 4. Clearing the condition afterwards adds no entry. QPoint serves as a pair, so that a
        // failure prints both numbers.
        for (const QVariantList &row : people)
            grid.filterBy(0, Condition::Equal, {row[0]});
        grid.filter()->setCondition(nullptr, true);
        QCOMPARE(QPoint(history.count(), history.currentIndex()), QPoint(5, 4));

        grid.filter()->setActive(false);
        history.setCurrentIndex(1);
        // Index 1 is c, and choosing it makes the filter active again. Index 5 lies past the end
        // and changes nothing.
        history.setCurrentIndex(5);
        QCOMPARE(grid.shown(), "c");
        QSignalSpy changed(&history, &GridFilterHistory::changed);
        // Setting a condition from the middle of the history drops the entries after it. Of b, c,
        // d, e and f the first two stay and the new one follows, which makes three with the last
        // one current. The condition handed in is the filter's own, so it must survive being
        // replaced by itself.
        grid.filter()->setCondition(grid.filter()->condition(), true);
        QCOMPARE(QPoint(history.count(), history.currentIndex()), QPoint(3, 2));
        QCOMPARE(changed.count(), 1);

        // The index -9 fits no entry of the empty history. The load succeeds all the same, and the
        // next filter must land at index 0.
        QVERIFY(load(grid.filter(), filterWith("<Korvan:FilterHistory currentIndex='-9'/>")));
        grid.filterBy(0, Condition::Equal, {"a"});
        QCOMPARE(QPoint(history.count(), history.currentIndex()), QPoint(1, 0));
    }

    void presentsConditions()
    {
        TestGrid grid(&m_table);
        GridFilter &filter = *grid.filter();
        QCOMPARE(filter.getPresentation(nullptr), "<Filter is Empty>");
        GridFilterGroupCondition root(&filter);
        GridFilterGroupCondition *inner = root.addGroup(Condition::OR);
        inner->addValue(0, Qt::DisplayRole, QVariant(), Condition::NotEqual);
        inner->addValue(2, Qt::DisplayRole, 4, Condition::LessOrEqual);
        QCOMPARE(filter.getPresentation(&root), "'n' is not Blank OR 'v' Less or Equal '4'");

        root.setGroupOperator(Condition::ANDNOT);
        GridFilterValueCondition *set = root.addValue(1, Qt::DisplayRole, "x");
        set->addValue("y");
        // The order of the two values is not fixed here: turning y into x makes either order give
        // the same text.
        QCOMPARE(filter.getPresentation(&root).replace('y', 'x'),
                 "('n' is not Blank OR 'v' Less or Equal '4') NOT ('c' Equal 'x' OR 'c' Equal 'x')");
        QCOMPARE(root.conditionCount(), 4);

        for (int i = 0; i < 1000; ++i)
            set->addValue(i);
        // A thousand more values would give well over 10000 characters. The text is cut soon after
        // it has passed 1024.
        const int length = filter.getPresentation(set).size();
        QVERIFY(length >= 1024 && length < 1050);
    }

    void summariesComeBack()
    {
        // Returns the footer, then the summary of the first group, which holds the rows with 1 in
        // the third column, then that of the group for row a within it.
        const auto texts = [](TestGrid &grid) {
            GridModelDataBinding *value = grid.getDataBinding(2);
            return QStringList({grid.summary()->getFooterSummaryDisplayText(value),
                                grid.summary()->getGroupSummaryDisplayText(grid.modelGroup(0), value),
                                grid.summary()->getGroupSummaryDisplayText(grid.modelGroup(1), value)});
        };
        TestGrid grid(&m_table);
        TestGrid other(&m_table);
        // Both grids start with the same groups and a footer that counts the 6 rows, so a load
        // that was refused can be told from one that took effect.
        for (TestGrid *each : {&grid, &other}) {
            each->groupBy(2);
            each->groupBy(0);
            each->summary()->setFooterSetting(each->getDataBinding(2), Qt::DisplayRole, GridSummary::CountSummary);
        }
        GridModelDataBinding *value = grid.getDataBinding(2);
        grid.summary()->setFooterSetting(value, Qt::DisplayRole, GridSummary::MaxSummary);
        grid.summary()->setDefaultGroupSetting(value, Qt::DisplayRole, GridSummary::SumSummary);
        grid.summary()->setGroupSetting(grid.getDataBinding(0), value, Qt::DisplayRole, GridSummary::NoneSummary);
        const QByteArray xml = savedElement(grid.summary());

        for (int size = 0; size < xml.size(); ++size) {
            QVERIFY(!loadElement(other.summary(), xml.left(size)));
            QCOMPARE(texts(other), QStringList({"6", "", ""}));
        }
        QVERIFY(loadElement(other.summary(), xml));
        // The footer shows the largest value, 2. The first group adds up four rows of 1 to 4, and
        // the groups of the first column have their summary switched off.
        QCOMPARE(texts(other), QStringList({"MAX=2", "SUM=4", ""}));
        // No column 9 exists, so the setting that silenced the first column no longer reaches it.
        // The default sum applies there, and the group of row a shows 1.
        QVERIFY(loadElement(other.summary(), QByteArray(xml).replace(R"(groupColumn="0")", R"(groupColumn="9")")));
        QCOMPARE(texts(other), QStringList({"MAX=2", "SUM=4", "SUM=1"}));

        // A type of 0 outside a grouped column names no summary, and takes none away.
        const QByteArray none = R"(<Korvan:FooterSetting column="2" type="0"/>)"
                                R"(<Korvan:GroupSettingItem><Korvan:GroupSetting column="2" type="0"/>)"
                                R"(</Korvan:GroupSettingItem></Korvan:Summary>)";
        QVERIFY(loadElement(other.summary(), QByteArray(xml).replace("</Korvan:Summary>", none)));
        QCOMPARE(texts(other), QStringList({"MAX=2", "SUM=4", ""}));
    }

    void expandedGroupsComeBack()
    {
        const auto group = [](TestGrid &grid) {
            const GridUpdateScope update(&grid);
            grid.setCellFocus(GridRow(), 0);
            grid.groupBy(1);
            grid.groupBy(2);
        };
        TestGrid grid(&m_table);
        group(grid);
        // Neither the group B nor the groups for the value 2 may be opened, so the saved state
        // mixes open and closed groups.
        grid.view.allows = [](const GridModelGroup *group) { return group->value != "B" && group->value != 2; };
        grid.expandAllGroup();
        const QByteArray xml = savedElement(&grid);
        QVERIFY(xml.contains(R"(<Korvan:Group valueType="10" column="1" depth="0" index="2" value="A"/>)"
                             R"(<Korvan:Group valueType="2" column="2" depth="1" index="1"/>)"));

        TestGrid other(&m_table);
        for (int size = 0; size < xml.size(); ++size)
            QVERIFY(!loadElement(&other, xml.left(size)));
        group(other);
        // The refused loads have opened nothing: the five outer groups are closed.
        QCOMPARE(other.shown(), "[] [] [A] [B] [C]");
        QVERIFY(loadElement(&other, xml));
        group(other);
        // The grid is grouped anew after the load, and the groups still open as saved. B and the 2
        // under A stay closed, while the two blank groups are told apart.
        QCOMPARE(other.shown(), "[] [1] c [] [1] e [A] [1] a [2] [B] [C] [1] f");
    }
};

// Supplies main with an application object and runs the slots. The moc file has to be included
// below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestGridStorage)
#include "tst_gridstorage.moc"
