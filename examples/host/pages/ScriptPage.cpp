/*
 * Runs a script from an editor against live widgets beside it. createWidgets() names the widgets
 * and collects them in m_widgets; from that list createEditor() builds the completion entries and
 * run() the script's global variables, so it has to be filled first. One object name thus serves
 * as form label, completion prefix and variable. Each run evaluates the whole text in a new
 * engine, but the widgets persist and keep what earlier runs set on them.
 */
#include "Meters.h"
#include "Pages.h"

#include <ZFont.h>
#include <ZLineEdit.h>
#include <ZProgressBar.h>
#include <ZThumbWheel.h>

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QJSEngine>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// The handler is connected before the wheel is set, so a change to 120 reaches it: the load
// becomes 100 * 120 / 200 = 60, and the caption reads "Normal" as 120 is below 160. The closing
// string is the script's value, which run() shows.
const char sampleScript[] = R"(// Each widget on the right goes by its label.
// Type a name and a full stop to see its members.
var font = new ZFont(caption.font.family(), 12);
font.setWeight(ZFont.Bold);
caption.font = font;

gauge.maximum = wheel.maximum = 200;
gauge.nominal = 100;
gauge.critical = 160;
gauge.suffix = " kPa";

function showPressure(pressure) {
    gauge.value = pressure;
    load.value = Math.round(100 * pressure / gauge.maximum);
    caption.text = pressure < gauge.critical
        ? "Normal" : "Too high";
}

wheel.valueChanged.connect(showPressure);
wheel.value = 120;
"Turn the wheel.";
)";

/// QsciAPIs forgets what stands before the full stop once a member is begun. This keeps to that object's members.
class MemberApis : public QsciAPIs
{
public:
    using QsciAPIs::QsciAPIs;

    // For "gauge.ma" the context is "gauge", "ma". The first lookup replaces the last word with an
    // empty one and so asks for all members of gauge; the loop then keeps those that start with
    // "ma".
    void updateAutoCompletionList(const QStringList &context, QStringList &list) override
    {
        QStringList members;
        if (context.size() > 1)
            QsciAPIs::updateAutoCompletionList(context.mid(0, context.size() - 1) << QString(), members);
        // A lone word, or an object without known members, falls back to the base class's lookup.
        // The loop below then has nothing to do, so last() is only called on a context of two
        // words or more.
        if (members.isEmpty())
            QsciAPIs::updateAutoCompletionList(context, list);
        for (const QString &member : qAsConst(members)) {
            if (member.startsWith(context.last()))
                list << member;
        }
    }
};

// A file that cannot be opened gives an empty list, and the widgets then simply get no entries of
// their own.
QStringList apiList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

/// The editor cannot know the type of a variable, so an object gets the entries of its classes under its own name.
void addObject(QsciAPIs *apis, const QObject *object, const QStringList &classEntries)
{
    // Climbs the superclasses so that inherited members are offered too: for the widget named
    // load, an entry starting "QProgressBar::" is added again starting "load::". PressureGauge has
    // no Q_OBJECT, so its walk starts at the meta object of its base.
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        const QString prefix = QString(type->className()) + "::";
        for (const QString &entry : classEntries) {
            if (entry.startsWith(prefix))
                apis->add(object->objectName() + "::" + entry.mid(prefix.size()));
        }
    }
}

QsciScintilla *createEditor(const QWidgetList &widgets)
{
    auto *editor = new QsciScintilla;
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto *lexer = new QsciLexerJavaScript(editor);
    lexer->setDefaultFont(font);
    lexer->setFont(font);

    // The lexer owns the entries and the editor owns the lexer, so all three go together.
    auto *apis = new MemberApis(lexer);
    apis->load(":/api/javascript.api");
    apis->load(":/api/zclgui.api");
    const QStringList classEntries = apiList(":/api/zclgui.api");
    for (const QWidget *widget : widgets)
        addObject(apis, widget, classEntries);
    // Completion works on the prepared form of the entries, so everything must be loaded and added
    // before this call.
    apis->prepare();

    editor->setLexer(lexer);
    editor->setUtf8(true);
    editor->setAutoCompletionSource(QsciScintilla::AcsAPIs);
    editor->setAutoCompletionThreshold(3);
    editor->setAutoIndent(true);
    editor->setIndentationsUseTabs(false);
    editor->setTabWidth(4);
    editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    editor->setMarginsFont(font);
    editor->setMarginLineNumbers(0, true);
    // The margin is as wide as this text, which gives room for line numbers of four digits.
    editor->setMarginWidth(0, "0000");
    editor->setMarginWidth(1, 6);
    editor->setText(sampleScript);
    // Tracking widens the scroll range only for lines that have been drawn, so it starts at the sample's widest.
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : QString(sampleScript).split('\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    editor->setScrollWidth(widest);
    editor->setScrollWidthTracking(true);
    return editor;
}

class ScriptPage : public QWidget
{
public:
    ScriptPage();

private:
    QWidget *createWidgets();
    void run();

    // Not owning: the widgets belong to the group box that createWidgets() returns.
    QWidgetList m_widgets;
    QsciScintilla *m_editor;
    QLabel *m_result = new QLabel;
    // Destroyed before the QWidget base deletes the child widgets, so the engine never outlives
    // the objects it wraps.
    std::unique_ptr<QJSEngine> m_engine;
};

ScriptPage::ScriptPage()
{
    // Must come before createEditor(), which reads the m_widgets that this call fills.
    QWidget *widgets = createWidgets();
    m_editor = createEditor(m_widgets);
    m_result->setObjectName("result");
    m_result->setTextFormat(Qt::PlainText);
    m_result->setWordWrap(true);

    auto *runButton = new QPushButton(tr("Run (F5)"));
    runButton->setShortcut(Qt::Key_F5);
    connect(runButton, &QPushButton::clicked, this, &ScriptPage::run);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_editor, 0, 0, 1, 2);
    grid->addWidget(runButton, 1, 0);
    grid->addWidget(m_result, 1, 1);
    grid->addWidget(widgets, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);
    // Runs the sample at once, so the page opens with the widgets already set; it needs the
    // editor, the widgets and the result label in place.
    run();
}

QWidget *ScriptPage::createWidgets()
{
    auto *box = new QGroupBox(tr("Widgets"));
    auto *form = new QFormLayout(box);
    // The name is left untranslated because scripts use it as a variable.
    const auto add = [this, form](const QString &name, QWidget *widget) {
        widget->setObjectName(name);
        form->addRow(name, widget);
        m_widgets << widget;
    };
    auto *gauge = new PressureGauge;
    gauge->setFixedSize(220, 220);
    gauge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    add("gauge", gauge);
    add("wheel", new ZThumbWheel(0, 100, 10, 0, Qt::Horizontal));
    add("load", new ZProgressBar);
    add("caption", new ZLineEdit);
    return box;
}

void ScriptPage::run()
{
    // The handlers that the last run connected end with its engine.
    m_engine = std::make_unique<QJSEngine>();
    QJSValue global = m_engine->globalObject();
    // Gives scripts the class itself, both to construct with new ZFont(...) and to read
    // enumerators such as ZFont.Bold.
    global.setProperty("ZFont", m_engine->newQMetaObject<ZFont>());
    // The widgets have a parent by now, so the engine's garbage collector leaves them alone.
    for (QWidget *widget : qAsConst(m_widgets))
        global.setProperty(widget->objectName(), m_engine->newQObject(widget));

    const QJSValue result = m_engine->evaluate(m_editor->text());
    // A thrown error comes back as the result and carries its line number. A script that ends
    // without a value gives undefined, shown as "Done.".
    if (result.isError())
        m_result->setText(tr("Line %1: %2").arg(result.property("lineNumber").toString(), result.toString()));
    else
        m_result->setText(result.isUndefined() ? tr("Done.") : result.toString());
}

} // namespace

QWidget *createScriptPage()
{
    return new ScriptPage;
}
