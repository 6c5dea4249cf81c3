/*
 * Checks the completion lists of the script editor and the sample page built on it. The two api
 * resources are reduced to plain names and held against what a QJSEngine and the meta-objects of
 * the widget classes really offer. The other tests go through ShownPage, which builds a fresh page
 * and waits until its completion data is ready before anything is typed or run. Sets of names are
 * compared as joined strings, so a failure prints the names that differ.
 */
#include "Files.h"
#include "Pages.h"

#include <ZCChartView.h>
#include <ZCComboTree.h>
#include <ZDateEditBrowser.h>
#include <ZFont.h>
#include <ZGaugeWidget.h>
#include <ZLineEdit.h>
#include <ZNumberSpinBox.h>
#include <ZTextEdit.h>
#include <ZThumbWheel.h>

#include <Qsci/qsciapis.h>
#include <Qsci/qsciscintilla.h>

#include <QJSEngine>
#include <QtTest>
#include <QtWidgets>

#include <memory>

// The data rows of classListAgreesWithTheMetaObjects carry this pointer type, and addColumn
// accepts only types known to the meta-type system.
Q_DECLARE_METATYPE(const QMetaObject *)

namespace {

/// The entries of a list without their arguments.
QSet<QString> namesIn(const QString &path)
{
    QSet<QString> names;
    // An entry is cut at its first parenthesis, so "f(a)" and "f(a, b)" both become "f" and
    // overloads fall together in the set.
    for (const QString &entry : QString::fromUtf8(readFile(path)).split('\n', Qt::SkipEmptyParts))
        names << entry.section('(', 0, 0);
    return names;
}

// Starts at the offsets of the type, so inherited members are left out; the caller walks up the
// superclasses and compares each class with its own part of the list.
QSet<QString> ownScriptableMembers(const QMetaObject *type)
{
    QSet<QString> members;
    for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
        if (type->property(i).isScriptable())
            members << type->property(i).name();
    }
    for (int i = type->methodOffset(); i < type->methodCount(); ++i) {
        // Signals count as public methods too, so they have to be listed like slots and invokable
        // methods.
        if (type->method(i).access() == QMetaMethod::Public)
            members << type->method(i).name();
    }
    for (int i = type->enumeratorOffset(); i < type->enumeratorCount(); ++i) {
        for (int key = 0; key < type->enumerator(i).keyCount(); ++key)
            members << type->enumerator(i).key(key);
    }
    // These two come from QObject. With them taken out here, the list fails the comparison if it
    // names them.
    return members - QSet<QString>{"deleteLater", "destroyed"};
}

QString joined(const QSet<QString> &names)
{
    return QStringList(names.values()).join(' ');
}

/// The sample host's page, shown and ready to complete.
struct ShownPage
{
    ShownPage()
    {
        // The spy exists before the page is shown, so a preparation that ends early is still
        // recorded.
        QSignalSpy prepared(page->findChild<QsciAPIs *>(), &QsciAPIs::apiPreparationFinished);
        page->show();
        // A constructor cannot fail a test by returning, so a timeout of one minute aborts the
        // whole run.
        if (!prepared.wait(60000))
            qFatal("The API lists were not prepared.");
        editor->setFocus();
    }

    QString run(const QString &script) const
    {
        editor->setText(script);
        QTest::mouseClick(page->findChild<QPushButton *>(), Qt::LeftButton);
        return result->text();
    }

    // Declared first because the two pointers below are looked up in the page while the members
    // are initialized.
    const std::unique_ptr<QWidget> page{createScriptPage()};
    QsciScintilla *const editor = page->findChild<QsciScintilla *>();
    QLabel *const result = page->findChild<QLabel *>("result");
};

} // namespace

class TestScripting : public QObject
{
    Q_OBJECT

private slots:
    void languageListAgreesWithTheEngine()
    {
        const QSet<QString> listed = namesIn(":/api/javascript.api");
        QJSEngine engine;
        for (const QString &name : listed) {
            // The prefix gives a global an owner as well: "parseFloat" is tested as 'parseFloat'
            // in this, and "Math::floor" as 'floor' in this.Math.
            QStringList path = ("this::" + name).split("::");
            const QString member = path.takeLast();
            QVERIFY2(engine.evaluate(QString("'%1' in %2").arg(member, path.join('.'))).strictlyEquals(true),
                     qPrintable(name));
        }
        const QStringList globals = engine.evaluate("Object.getOwnPropertyNames(this)").toVariant().toStringList();
        QVERIFY(!globals.isEmpty());
        // The opposite direction covers global names only; members of built-in objects are not
        // searched for gaps in the list.
        QCOMPARE(joined(QSet<QString>(globals.begin(), globals.end()) - listed), QString());
    }

    void classListAgreesWithTheMetaObjects_data()
    {
        QTest::addColumn<const QMetaObject *>("type");
        for (const QMetaObject *type :
             {&ZFont::staticMetaObject, &ZLineEdit::staticMetaObject, &ZNumberSpinBox::staticMetaObject,
              &ZDateEditBrowser::staticMetaObject, &ZCComboTree::staticMetaObject, &ZTextEdit::staticMetaObject,
              &ZGaugeWidget::staticMetaObject, &ZCChartView::staticMetaObject})
            QTest::newRow(type->className()) << type;
    }

    void classListAgreesWithTheMetaObjects()
    {
        QFETCH(const QMetaObject *, type);
        const QSet<QString> names = namesIn(":/api/zclgui.api");
        // Climbs to QObject, whose superclass is null, so inherited classes need entries of their
        // own.
        for (; type; type = type->superClass()) {
            const QString className = QString(type->className()).section("::", -1);
            QVERIFY2(names.contains(className), qPrintable(className));
            QSet<QString> listed;
            for (const QString &name : names) {
                if (name.startsWith(className + "::"))
                    listed << name.section("::", 1);
            }
            const QSet<QString> members = ownScriptableMembers(type);
            QCOMPARE(joined(members - listed), QString());
            QCOMPARE(joined(listed - members), QString());
        }
    }

    void editorCompletes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completed");
        const auto row = [](const char *name, const char *typed, const char *completed) {
            QTest::newRow(name) << typed << completed;
        };
        row("built-in function", "parseF", "parseFloat");
        row("member of a built-in object", "Math.flo", "Math.floor");
        row("class", "new ZFo", "new ZFont");
        row("enumerator", "ZFont.Demi", "ZFont.DemiBold");
        row("widget's property", "gauge.pre", "gauge.prefix");
        row("inherited from Qt", "wheel.sin", "wheel.singleStep");
        row("object of unknown type", "name.toUpp", "name.toUpperCase");
    }

    // A new page for each row keeps the text and the open list of one case out of the next.
    void editorCompletes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, completed);
        const ShownPage shown;
        shown.editor->clear();
        QTest::keyClicks(shown.editor, typed);
        QVERIFY(shown.editor->isListActive());
        QTest::keyClick(shown.editor, Qt::Key_Tab);
        QCOMPARE(shown.editor->text(), completed);
    }

    void scriptDrivesTheWidgets()
    {
        const ShownPage shown;
        auto *wheel = shown.page->findChild<ZThumbWheel *>();
        const auto *gauge = shown.page->findChild<ZGaugeWidget *>();
        const auto *caption = shown.page->findChild<ZLineEdit *>();
        QCOMPARE(shown.result->text(), "Turn the wheel.");
        QVERIFY(caption->QWidget::font().bold());
        QCOMPARE(caption->text(), "Normal");
        QTest::keyClick(wheel, Qt::Key_End);
        // End takes the wheel to its maximum, and the handlers of the start script pass that on to
        // the gauge and the caption.
        QCOMPARE(gauge->value(), 200.0);
        QCOMPARE(caption->text(), "Too high");

        // A new run ends the handlers of the one before.
        QCOMPARE(shown.run("caption.text = 'Año'; wheel.value = 10; gauge.value"), "200");
        // Had the old handlers survived, the wheel's move to 10 would have changed the gauge and
        // overwritten this text.
        QCOMPARE(caption->text(), "Año");
        QCOMPARE(shown.run("load.value = 1;\nvalve.open();"), "Line 2: ReferenceError: valve is not defined");
    }
};

QTEST_MAIN(TestScripting)
#include "tst_scripting.moc"
