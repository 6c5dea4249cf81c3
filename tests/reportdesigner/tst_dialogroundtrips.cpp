/*
 * Opens the report designer's dialogs one at a time and checks three things: leaving a dialog
 * untouched keeps the report's meaning, text editors show all four frame lines, and the listed
 * dialogs fit a small screen. Before every row, init() writes richReport() to a file and loads it
 * into a fresh main window, so rows share no document. Each test first queues a callback with
 * ModalDriver and then calls open(), which turns the row's name into a designer call. The callback
 * acts on the dialog while open() is still running.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "QtDialogsMain.h"
#include "Tools.h"
#include "dizdef.h"
#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizsectionscene.h"
#include "vedadopageoption.h"

#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace ReportXml;

namespace {

/// Every kind of item and section, with values that the dialogs' controls cannot show or that they used to lose.
QString richReport()
{
    // Every item of the header and the footer must keep its own tag, because item() finds the item
    // to edit by tag alone and in these two sections alone.
    const QString header =
        band("reportheader",
             label("A justified label with spaced letters", 0, "alignment='40' wordbreak='1' letterSpacing='2.5'")
                 + element("field", box(30, 30) + "wordbreak='1' type='num' formatting='1' precision='-1' format='e'",
                           "rows.col0")
                 + element("rectangle", box(0, 20, 6) + "roundX='150' roundY='7'") + element("ellipse", box(25, 20, 6))
                 + element("image", box(50, 20, 6))
                 + element("barcode", "posX='75' posY='0' width='20' height='20' barcodeType='58'", "rows.col0")
                 + element("line", box(0, 25, 27) + "lineStyle='dashdot' lineWidth='0.35'"),
             "height='30'");
    // The content items lie in the footer, where they do not cover the header's.
    const QString footer = band(
        "reportfooter",
        element("text", box(0, 40) + "resource='param' plain='true' alignment='40' printWhen='1 &gt; 0'", "greeting")
            + element("graph", box(45, 25) + "classID='bars'", "&lt;chart kind=\"bar\"&gt;a&#160;b\nc&lt;/chart&gt;")
            + element("graphicsview", box(75, 25) + "classID='scene1' printWhen='1'", "")
            + element("crosstab", box(0, 40, 10) + "datasource='rows' cellSpacing='0.3' headerColumnWidth='150.5'",
                      "<cell ct='0' dt='7' alignment='40' fontSize='100' formatting='1' precision='-1'/>")
            + element("table", box(45, 40, 10) + "model='sales' cellSpacing='2.5' precision='-1' hiddenRows='1,3'"),
        "height='20'");
    // A bare > is legal inside an XML attribute, so this expression needs no escape; a < would
    // have to be written as an entity.
    const QString groups = group("rows.col0", band("groupheader", label("g")), "pageBreakExp='rows.col1 > 2'");
    const QString body =
        header + details(detail(field("$D{rows.col1}"), "datasource='rows' pageBreakExp='rows.col0 == 3'", groups))
        + footer;
    // The two variables differ in kind: one sums an expression per report, the other is a system
    // function with an empty expression, which a dialog could easily drop.
    const QString variables = element("variables", {},
                                      element("variable", "id='total' funcType='sum' scope='report'", "$D{rows.1}")
                                          + element("variable", "id='clock' funcType='system' scope='group'", ""));
    // The SQL source names a driver and connection details that must survive as plain text. The
    // second source supplies the "rows" that the fields, the detail and the crosstab refer to.
    const QString sources = element("datasource",
                                    "id='db' type='sql' connection='external' connID='c' driver='QFOO' host='h' "
                                    "database='d' user='u' fwOnly='true'",
                                    "select 1")
                            + listSource("rows");
    return report(body + variables, "<language>00,xx,yy</language><encoding>latin-1</encoding>", sources);
}

/// The sides of an editor along which its dialog's picture shows no frame line: no pixel darker than the editor's
/// background and its frame's light inner line near the middle of that side.
QStringList sidesWithoutFrame(const QImage &dialog, QWidget *editor)
{
    // The grabbed picture is measured in device pixels but widget geometry in logical ones. At a
    // ratio of 1.5 an editor at x = 10 begins at pixel 15.
    const double ratio = dialog.devicePixelRatio();
    // The position is taken relative to the editor's window, so the picture must be a grab of that
    // same window.
    const QRectF logical(editor->mapTo(editor->window(), QPoint()), editor->size());
    // QRectF's right and bottom edges lie just past the last pixel, while QRect counts its corners
    // as inside. With ratio 1, x = 10 and width 100, the right side becomes 110 although the last
    // pixel is 109; the inward steps of the search make up for this.
    const QRect frame(QPointF(logical.topLeft() * ratio).toPoint(), QPointF(logical.bottomRight() * ratio).toPoint());
    constexpr int lightest = 220;
    const auto dark = [&](int x, int y) { return qGray(dialog.pixel(x, y)) < lightest; };
    QStringList missing;
    const auto check = [&](const char *side, auto pixelAt) {
        // A fractional scale may round the line a device pixel either way.
        bool found = false;
        // Steps run from one pixel outside the side to two inside it, and one dark pixel among the
        // four is enough.
        for (int step = -1; step <= 2; ++step)
            found = found || pixelAt(step);
        if (!found)
            missing << side;
    };
    const QPoint middle = frame.center();
    // Each side is probed at its middle only, away from the corners, where the neighbouring side's
    // line would count as a hit.
    check("top", [&](int step) { return dark(middle.x(), frame.top() + step); });
    check("bottom", [&](int step) { return dark(middle.x(), frame.bottom() - step); });
    check("left", [&](int step) { return dark(frame.left() + step, middle.y()); });
    check("right", [&](int step) { return dark(frame.right() - step, middle.y()); });
    return missing;
}

} // namespace

/// Each dialog, opened on a rich report and left with OK or Cancel untouched, leaves the report meaning the same.
class TestDialogRoundTrips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void init()
    {
        // Settings stored by an earlier row or run must not influence how the window and its
        // dialogs start.
        QSettings().clear();
        QFile file(m_folder.filePath("rich.rdx"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(richReport().toUtf8());
        // Closing flushes the text to disk; the window reads the same file by name right
        // afterwards.
        file.close();
        m_window = std::make_unique<DIZMainWindow>();
        m_window->open(file.fileName());
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
        // A family that this machine lacks, which the page dialog must not replace by its substitute.
        m_document->reportDef()->option()->setDefaultFont(QFont("Arial", 13));
    }

    void cleanup()
    {
        // The document may be touched only before the window is reset, since the window supplied
        // the pointer.
        if (m_document)
            m_document->setModified(false);
        m_window.reset();
    }

    void untouchedDialogsKeepTheReport_data()
    {
        // Twenty dialogs, each left by OK and by Cancel, give 40 rows. OK matters because it
        // writes the controls' values back even when nobody changed them.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("ok");
        for (const char *dialog : {"page",           "data sources",   "details",        "group",    "variables",
                                   "detail section", "header section", "footer section", "label",    "field",
                                   "rectangle",      "ellipse",        "line",           "image",    "barcode",
                                   "text",           "graph",          "graphicsview",   "crosstab", "table"}) {
            QTest::addRow("%s, OK", dialog) << dialog << true;
            QTest::addRow("%s, Cancel", dialog) << dialog << false;
        }
    }

    void untouchedDialogsKeepTheReport()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, ok);
        // Both texts go through the same canonical form, so only differences in meaning count, not
        // the way the XML is laid out.
        const QByteArray before = canonicalXml(m_document->saveToString());
        // Guards the comparison: if loading had already dropped these values, before and after
        // would agree and the test would prove nothing.
        QVERIFY(before.contains("QFOO") && before.contains("system") && before.contains("rows.col0 == 3"));
        QVERIFY(before.contains("scene1") && before.contains("greeting") && before.contains("150.5")
                && before.contains("hiddenRows") && before.contains("dashdot"));

        // The callback has to be queued before open(), because control does not come back here
        // until the dialog is closed.
        ModalDriver driver;
        driver.then([ok, dialog](QWidget *widget) {
            QApplication::setActiveWindow(widget);
            // Pictures are written on the OK rows only, so each dialog is saved once, into the
            // folder that the environment variable names.
            if (ok && !qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES"))
                widget->grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/" + dialog + ".png");
            auto *buttons = widget->findChild<QDialogButtonBox *>();
            QVERIFY2(buttons, widget->metaObject()->className());
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        open(dialog);
        // Zero pending callbacks proves that a dialog really appeared; without this check, a call
        // that opened nothing would pass as an untouched report.
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected().isEmpty());

        const QByteArray after = canonicalXml(m_document->saveToString());
        QVERIFY2(after == before, differences(before, after).constData());
    }

    /// Run at a fractional scale factor too, where the editors' frames used to lose a line.
    void editorsShowTheirWholeFrames_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char *dialog : {"label", "field", "text"})
            QTest::newRow(dialog) << dialog;
    }

    void editorsShowTheirWholeFrames()
    {
        QFETCH(QString, dialog);
        QStringList faults;
        int editors = 0;
        ModalDriver driver;
        driver.then([&](QWidget *widget) {
            // One grab serves all editors of the dialog. The image keeps the device pixel ratio,
            // which sidesWithoutFrame() reads from it.
            const QImage picture = widget->grab().toImage();
            for (QAbstractScrollArea *editor : widget->findChildren<QAbstractScrollArea *>()) {
                // Hidden editors are not in the picture, and frameless ones have no line to look
                // for.
                if (!editor->isVisible() || editor->frameShape() == QFrame::NoFrame)
                    continue;
                ++editors;
                const QStringList missing = sidesWithoutFrame(picture, editor);
                if (!missing.isEmpty())
                    faults << editor->objectName() + ": " + missing.join(' ');
            }
            widget->close();
        });
        open(dialog);
        QCOMPARE(driver.pending(), 0);
        // An empty list of faults means something only if at least one framed editor was examined.
        QVERIFY(editors > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    /// Run with large fonts too: each dialog can be made small enough for a screen of 1024 x 768 together with the
    /// window manager's frame, so that its buttons are never cut off below the screen.
    void dialogsFitASmallScreen_data()
    {
        // The ellipse, the line and the header and footer sections are not measured here, although
        // the round trip above opens them.
        QTest::addColumn<QString>("dialog");
        for (const char *dialog :
             {"page", "data sources", "details", "group", "variables", "detail section", "label", "field", "rectangle",
              "image", "barcode", "text", "graph", "graphicsview", "crosstab", "table"})
            QTest::newRow(dialog) << dialog;
    }

    void dialogsFitASmallScreen()
    {
        QFETCH(QString, dialog);
        constexpr QSize SmallScreen(1024, 768);
        // The frame that openbox's default theme gives a dialog at 120 dpi: a 22-pixel title bar above, a 5-pixel
        // handle below and a 1-pixel border at each side.
        constexpr QMargins Frame(1, 22, 1, 5);
        // The font that an X11 desktop without settings gives, which the offscreen platform does not.
        const QFont original = QApplication::font();
        QApplication::setFont(QFont("Sans Serif", 9));
        // QCOMPARE and QVERIFY2 return from the function on failure, so a guard puts the font back
        // on every way out; otherwise the small font would leak into later rows.
        auto restoreFont = qScopeGuard([&original] { QApplication::setFont(original); });
        QSize least;
        ModalDriver driver;
        driver.then([&least](QWidget *widget) {
            // Takes the larger of the layout's minimum and an explicitly set one, separately for
            // width and height: 300 x 200 and 0 x 400 give 300 x 400.
            least = widget->minimumSizeHint().expandedTo(widget->minimumSize());
            widget->close();
        });
        open(dialog);
        QCOMPARE(driver.pending(), 0);
        // The margins add 2 pixels to the width and 27 to the height, so the largest dialog that
        // passes is 1022 x 741.
        const QSize outer = least.grownBy(Frame);
        QVERIFY2(outer.width() <= SmallScreen.width() && outer.height() <= SmallScreen.height(),
                 qPrintable(QString("%1 x %2 and its frame").arg(least.width()).arg(least.height())));
    }

private:
    // Names with a designer call of their own are matched first; any other name is taken as an
    // item's tag, so a new item row needs no branch here.
    void open(const QString &dialog)
    {
        if (dialog == "page")
            m_window->pageSettingsDialog();
        else if (dialog == "data sources")
            m_window->dataSourcesDialog();
        else if (dialog == "details")
            m_window->detailsDialog();
        else if (dialog == "variables")
            m_window->variablesDialog();
        else if (dialog == "group")
            m_window->groupSettings(m_document, scene(VedadoSection::GroupHeader));
        else if (dialog == "detail section")
            m_document->sectionPropDialog(scene(VedadoSection::Detail));
        else if (dialog == "header section")
            m_document->sectionPropDialog(scene(VedadoSection::ReportHeader));
        else if (dialog == "footer section")
            m_document->sectionPropDialog(scene(VedadoSection::ReportFooter));
        else
            m_document->itemEdit(item(dialog));
    }

    // Returns the scene of the first section of this type, or null if the document has none.
    DIZSectionScene *scene(VedadoSection::Type type) const
    {
        for (DIZDesignSection *section : m_document->designSections()) {
            if (section->sectionScene()->type() == type)
                return section->sectionScene();
        }
        return nullptr;
    }

    // Searches the header before the footer and returns the first match. The group header's label
    // is therefore not found, and both sections must exist in the report.
    VedadoItem *item(const QString &tag) const
    {
        for (const VedadoSection::Type type : {VedadoSection::ReportHeader, VedadoSection::ReportFooter}) {
            for (QGraphicsItem *graphic : scene(type)->items()) {
                // A scene may hold graphics items that are not report items, so the cast filters
                // them before the tag is compared.
                if (auto *engineItem = dynamic_cast<VedadoItem *>(graphic); engineItem && engineItem->tag() == tag)
                    return engineItem;
            }
        }
        return nullptr;
    }

    // One folder serves the whole run; init() truncates and rewrites the report in it for each
    // row.
    QTemporaryDir m_folder;
    std::unique_ptr<DIZMainWindow> m_window;
    // Borrowed from the window and set anew by each init().
    DIZDocument *m_document = nullptr;
};

ZCL_TEST_MAIN_WITH_QT_DIALOGS(TestDialogRoundTrips)
#include "tst_dialogroundtrips.moc"
