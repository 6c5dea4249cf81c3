/*
 * Tests the grid's cell editors kind by kind without a grid: an EditorSite takes the view's place,
 * makes an editor from a repository, and loads, opens, closes and paints it. A Cell holds the one
 * model value that the site edits, so tests can compare what close() posts with what was loaded.
 * Repositories carry the settings and turn values into texts and sizes, while an editor shows one
 * value, idle or in a widget. Most of the memo tests compare painted images pixel by pixel, or
 * bound the time, the bytes read and the pictures decoded for long and unusual texts.
 */
#include "EditorSite.h"
#include "Files.h"
#include "Pictures.h"
#include "SwappedFile.h"

#include <KrvGridBlobEditor.h>
#include <KrvGridCheckBoxEditor.h>
#include <KrvGridComboBoxEditor.h>
#include <KrvGridDateTimeEditor.h>
#include <KrvGridDelegateAdapterEditor.h>
#include <KrvGridMemoEditor.h>
#include <KrvGridNumberText_p.h>
#include <KrvGridNumericEditor.h>
#include <KrvGridPaintHelpers.h>
#include <KrvGridPictureComboBoxEditor.h>
#include <KrvGridPictureEditor.h>
#include <KrvGridProgressBar.h>
#include <KrvGridProgressEditor.h>
#include <KrvGridStringEditor.h>
#include <KrvPictureComboBox.h>
#include <KrvPictureEditorWidget.h>
#include <KrvTextComboBox.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

/// One model cell holding \a value, for a site to edit.
struct Cell
{
    // The item passes to the model, which deletes it. QStandardItem keeps one value for the edit
    // and the display role, so the value given here is also what the cell displays.
    explicit Cell(const QVariant &value)
    {
        auto *item = new QStandardItem;
        item->setData(value, Qt::EditRole);
        model.appendRow(item);
    }
    // Made anew at each call, because a plain model index must not be kept across changes to the
    // model's structure.
    QModelIndex index() const { return model.index(0, 0); }
    QVariant value() const { return index().data(Qt::EditRole); }

    QStandardItemModel model;
};

/// A memo editor repository that takes its texts for HTML.
struct HtmlMemoRepository : GridMemoEditorRepository
{
    HtmlMemoRepository() { setHTML(true); }
};

/// An HTML memo cell of one value, loaded idle in a site of the size given.
struct HtmlMemoCell
{
    HtmlMemoCell(const QString &html, QSize size) : cell(html), site(&repository, size)
    {
        site.index = cell.index();
        site.load();
    }

    // The order of these members matters. They are constructed from the top down and destroyed
    // from the bottom up, so the repository and the cell exist before the site takes them, and are
    // still there when the site and its editor go.
    HtmlMemoRepository repository;
    Cell cell;
    EditorSite site;
};

QPixmap picture(int width, int height, const QColor &color = Qt::red)
{
    // A new QPixmap has undefined pixels until it is filled, and the tests count pixels by colour.
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    return pixmap;
}

// Asks matches about each pixel and adds its answer as 0 or 1. QImage::pixel() gives a QRgb for
// any image format, so the test functions work on every canvas used here.
int countOf(const QImage &image, const std::function<bool(QRgb)> &matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixel(x, y));
    return count;
}

// True for the darker half of the grey scale. Black text on a light cell counts, while the pale
// rims of smoothed letters do not, so the counts are less than all the ink.
bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

/// HTML that the grid does not lay out, and the reason that it shows in its place.
void refusedHtml()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("reason");
    const QString spacing = QStringLiteral("The text has tables whose spacing adds up to more than 10000000 pixels.");
    // The elements are never closed, so each div lies inside the one before it: 3,000 levels
    // against the 1,000 that the reason names.
    QTest::newRow("elements nested 3,000 deep")
        << QString("<div>").repeated(3000) + "x" << QStringLiteral("The text has elements nested more than 1000 deep.");
    QTest::newRow("a cell padded by 30,000,000")
        << QStringLiteral("<table cellpadding=30000000><tr><td>x</table>") << spacing;
    // No single padding passes the bound here, as 100,000 is a hundredth of it. The rows together
    // do: 400 of them make at least 40,000,000 pixels, so the spacing must be added up over the
    // table.
    QTest::newRow("400 rows padded by 100,000")
        << "<table cellpadding=100000>" + QString("<tr><td>x").repeated(400) + "</table>" << spacing;
    // Twenty levels of table, row and cell are only 60 elements deep, far below the bound on
    // nesting. So it is the count of nested tables, 20 against 12, that refuses this text.
    QTest::newRow("tables nested 20 deep") << QString("<table><tr><td>").repeated(20) + "x"
                                           << QStringLiteral("The text has tables nested more than 12 deep.");
}

} // namespace

class GridEditorsTest : public QObject
{
    Q_OBJECT

private slots:
    void loadingSetsContextAndEditingValues();
    void widgetChangesDuringLoadAreNotInput();
    void validationWithoutViewAcceptsAndCopies();
    void tooltipOnlyForElidedText();
    void cellsSharingAPainterPaintInTheirOwnFonts();
    void repositoryWidthAndHeight();
    void repositoryNotifiesWhenItShould();
    // Qt Test calls the slot with the same name and the suffix _data first and then runs the test
    // once for each row it made. Both have to be slots, and the names have to match, or QFETCH
    // finds no data.
    void autoSelectOnFocus_data();
    void autoSelectOnFocus();

    void passwordColumnsHideTheirText_data();
    void passwordColumnsHideTheirText();
    void linkCursorIsAlwaysGivenBack();
    void stringEditorPostsTypedText();

    void numericText_data();
    void numericText();
    void integersAsTheLocaleWritesThem_data();
    void integersAsTheLocaleWritesThem();
    void numericEditorPostsTheColumnType();
    void numericTextReadsBack_data();
    void numericTextReadsBack();

    void progressBarShowsIdleValuesWithoutModifying();

    void checkBoxTogglesOnlyWhileEditing();
    void checkBoxValues_data();
    void checkBoxValues();

    void comboBoxStoresByListType_data();
    void comboBoxStoresByListType();
    void comboBoxOfEmptyCellCanBeSet();
    void editableComboBoxStoresTypedText();

    void dateAndTimeEditorsPostTheirType_data();
    void dateAndTimeEditorsPostTheirType();
    void dateTimeLimitsOfTheHostSurvive();
    void dateTimeTexts();

    void memoIdleCellsWrapFromTheStart();
    void memoIdleCellsClipToTheCell_data();
    void memoIdleCellsClipToTheCell();
    void memoLinksReactInIdleCells();
    void memoHeightGrowsWithLines();
    void memoPostsHtmlInHtmlColumns();
    void memoShowsWhyItDoesNotLayOutAText_data() { refusedHtml(); }
    void memoShowsWhyItDoesNotLayOutAText();
    void memoLaysOutLargeOrdinaryTexts();
    void memoCutsALongPlainTextToWhatShows_data();
    void memoCutsALongPlainTextToWhatShows();
    void memoCutsALongRichTextToWhatShows_data();
    void memoCutsALongRichTextToWhatShows();
    void memoCutsAgainForASmallerFont();
    void memoCutsLinesPastTheEdge_data();
    void memoCutsLinesPastTheEdge();
    void memoRepaintsALongLineAtOnce_data();
    void memoRepaintsALongLineAtOnce();
    void memoPaintsAHugeUnbrokenWordAtOnce_data();
    void memoPaintsAHugeUnbrokenWordAtOnce();
    void memoLaysOutTheRowsThatShowOfALongTable_data();
    void memoLaysOutTheRowsThatShowOfALongTable();
    void memoDecodesNoPictureTooLarge_data();
    void memoDecodesNoPictureTooLarge();
    void memoShowsThePictureItChecked();
    void memoReadsNoStyleSheetThroughAPipe();
    void memoReadsNoMoreOfAFileThanItsBound_data();
    void memoReadsNoMoreOfAFileThanItsBound();
    void memoDecodesPicturesWithinOneBound();
    void memoDecodesPicturesWithinOneBoundForAllCells();
    void memoPastesRefusedHtmlAsItsText();

    void pictureMeasures();
    void pictureToVariant_data();
    void pictureToVariant();
    void picturePaintsScaledOrEmptyText();
    void pictureComboBoxCancelKeepsValue();

    void blobKeepsBytesByteForByte();
    void blobPostsBytesAsBytes();

    void delegateAdapterWithoutDelegate();
    void delegateAdapterEditsThroughFakeModel();
};

// An editor keeps two values. The context value is the cell's, set by loading; the editing value
// is what the widget holds, and exists only while editing. Opening fills the second from the first
// without counting as a change by the user.
void GridEditorsTest::loadingSetsContextAndEditingValues()
{
    GridStringEditorRepository repository;
    Cell cell(QStringLiteral("alpha"));
    EditorSite site(&repository);
    site.index = cell.index();

    site.load();
    QCOMPARE(site.editor->getContextValue(), QVariant("alpha"));
    QVERIFY(!site.base()->getEditingValue().isValid());
    QVERIFY(!site.editor->getCellWidget());

    site.open();
    auto *line = site.widget<QLineEdit>();
    QVERIFY(line);
    QCOMPARE(line->text(), QStringLiteral("alpha"));
    QCOMPARE(site.base()->getEditingValue(), QVariant("alpha"));
    QVERIFY(!site.editor->isContextModified());
    QVERIFY(site.editor->isValidated());

    // Leaving edit mode directly, without close(), posts nothing and takes the line edit away from
    // the cell.
    site.editor->setEditMode(false);
    QVERIFY(!site.editor->getCellWidget());
}

void GridEditorsTest::widgetChangesDuringLoadAreNotInput()
{
    GridNumericEditorRepository repository;
    Cell cell(5);
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    auto *spin = site.widget<QDoubleSpinBox>();
    QVERIFY(spin);
    // The editor writes 7 into the spin box, which announces a change of value as it would for a
    // key press. The editor must tell its own writing from the user's, or each loaded cell would
    // count as modified.
    site.editor->updateContext(7);
    QCOMPARE(spin->value(), 7.0);
    QVERIFY(!site.editor->isContextModified());
    // Settings pushed while the editor stands also change what the widget holds.
    repository.setMaximum(3);
    site.editor->repositoryUpdated();
    QCOMPARE(spin->value(), 3.0);
    QVERIFY(!site.editor->isContextModified());

    spin->setFocus();
    // A key press is real input: now the editor is modified, and the site has been told once that
    // the value is no longer validated.
    QTest::keyClick(spin, Qt::Key_Down);
    QVERIFY(site.editor->isContextModified());
    QCOMPARE(site.invalidations, 1);
}

void GridEditorsTest::validationWithoutViewAcceptsAndCopies()
{
    GridStringEditorRepository repository;
    Cell cell(QStringLiteral("a"));
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    // The typed letters go after the loaded "a", so the line holds "abc" while the context value
    // stays "a". validate() is what copies the editing value into the context.
    QTest::keyClicks(site.widget<QLineEdit>(), "bc");
    QVERIFY(site.editor->isContextModified());
    QVERIFY(!site.editor->isValidated());
    QCOMPARE(site.editor->getContextValue(), QVariant("a"));
    // Without handlers validation accepts and asks again next time.
    QVERIFY(site.editor->validate());
    QVERIFY(!site.editor->isValidated());
    QCOMPARE(site.editor->getContextValue(), QVariant("abc"));

    // With validation switched off, validate() still has to copy the value, as close() posts from
    // there. The "z" set by code, not typed, ends up in the cell all the same.
    repository.setValidationEnabled(false);
    site.base()->setEditingValue(QStringLiteral("z"));
    QVERIFY(site.editor->validate());
    QCOMPARE(site.editor->getContextValue(), QVariant("z"));
    QVERIFY(site.close());
    QCOMPARE(cell.value(), QVariant("z"));
}

void GridEditorsTest::tooltipOnlyForElidedText()
{
    GridStringEditorRepository repository;
    EditorSite site(&repository, QSize(60, 20));
    site.editor->updateContext(QStringLiteral("ok"));
    // The cell is painted before the question, as it is in a view before the pointer can rest on
    // it. "ok" fits into 60 pixels and needs no hint; the long text below is cut and gets the
    // whole text as its hint.
    site.paint();
    QCOMPARE(site.editor->getToolTipText(), QString());

    const QString longText = QStringLiteral("a text far too long for sixty pixels");
    site.editor->updateContext(longText);
    site.paint();
    QCOMPARE(site.editor->getToolTipText(), longText);
    // The repository's setting acts at once, without another paint or load of the cell.
    repository.setHintVisible(false);
    QCOMPARE(site.editor->getToolTipText(), QString());
}

void GridEditorsTest::cellsSharingAPainterPaintInTheirOwnFonts()
{
    // A view paints all its cells with one painter, so each cell finds the font that the one before it left.
    GridStringEditorRepository repository;
    EditorSite small(&repository);
    EditorSite large(&repository);
    QFont font = small.host.font();
    font.setPixelSize(9);
    small.host.setFont(font);
    font.setPixelSize(21);
    font.setBold(true);
    large.host.setFont(font);
    small.editor->updateContext(QStringLiteral("small"));
    large.editor->updateContext(QStringLiteral("large"));

    QImage image(small.host.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    // The sequence goes from the plain 9 pixel font to the bold one of 21 pixels, back, and forth
    // again. A cell that set its font only the first time, or never took boldness off, would paint
    // with its neighbour's font in the later rounds.
    for (EditorSite *site : {&small, &large, &small, &large}) {
        GridEditorStyleOption option;
        site->initOption(&option);
        site->editor->paintEvent(painter, option);
        QCOMPARE(painter.font().pixelSize(), site->host.font().pixelSize());
        QCOMPARE(painter.font().bold(), site->host.font().bold());
    }
}

void GridEditorsTest::repositoryWidthAndHeight()
{
    GridStringEditorRepository repository;
    // The answer for no size of its own is -1, not 0. An empty text has no width to ask for, and a
    // one-line text has no height that depends on its width.
    QCOMPARE(repository.widthForHeight(20, QString()), -1);
    const QFontMetrics metrics(QApplication::font());
    // The width is that of the text plus the height of one line of the font, which leaves room
    // around the text that grows with the font.
    QCOMPARE(repository.widthForHeight(20, QStringLiteral("Width")),
             metrics.size(Qt::TextSingleLine, QStringLiteral("Width")).width() + metrics.height());
    QCOMPARE(repository.heightForWidth(100, QStringLiteral("Width")), -1);
}

void GridEditorsTest::repositoryNotifiesWhenItShould()
{
    GridStringEditorRepository repository;
    quint64 seen = repository.generation();
    // Compares the generation with the last one seen and then remembers it, so each call tells
    // about the setters used since the call before. Even a setter expected to be silent needs its
    // own call, or its change would be put down to the next one.
    auto notified = [&] {
        const bool changed = repository.generation() != seen;
        seen = repository.generation();
        return changed;
    };
    // Setting the alignment that is already there is no change and must not make editors update
    // themselves.
    repository.setAlignment(repository.alignment());
    QVERIFY(!notified());
    repository.setAlignment(Qt::AlignLeft);
    QVERIFY(notified());
    // The same icon notifies nevertheless: QIcon has no comparison, so a setter cannot tell that
    // nothing changed.
    repository.setIcon(repository.icon());
    QVERIFY(notified());
    repository.setImmediatePost(true);
    QVERIFY(!notified());
    repository.setValidationEnabled(true);
    QVERIFY(notified());
    repository.setEchoMode(QLineEdit::Normal);
    QVERIFY(notified());

    GridDateTimeEditorRepository dates;
    const quint64 before = dates.generation();
    dates.setDateRange(QDate(2000, 1, 1), QDate(2001, 1, 1));
    // A date range counts as two changes, one for each of its limits.
    QCOMPARE(dates.generation(), before + 2);
}

void GridEditorsTest::autoSelectOnFocus_data()
{
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selected");
    QTest::newRow("auto select") << true << int(Qt::TabFocusReason) << true;
    // Coming back to the window is not entering the cell: the user's cursor and selection should
    // stand as they were left, so auto select does nothing for this reason.
    QTest::newRow("window activation") << true << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("no auto select") << false << int(Qt::TabFocusReason) << false;
}

void GridEditorsTest::autoSelectOnFocus()
{
    QFETCH(bool, autoSelect);
    QFETCH(int, reason);
    QFETCH(bool, selected);
    GridStringEditorRepository strings;
    strings.setAutoSelect(autoSelect);
    Cell cell(QStringLiteral("text"));
    EditorSite site(&strings);
    site.index = cell.index();
    site.open();
    // The event is built by hand and given to the editor directly, so the test needs no shown
    // window, and the same event serves the string and the date editor.
    QFocusEvent focus(QEvent::FocusIn, Qt::FocusReason(reason));
    site.editor->focusInEvent(&focus);
    QCOMPARE(site.widget<QLineEdit>()->hasSelectedText(), selected);

    GridDateEditorRepository dates;
    dates.setAutoSelect(autoSelect);
    Cell day(QDate(2020, 5, 6));
    EditorSite dateSite(&dates);
    dateSite.index = day.index();
    dateSite.open();
    auto *edit = dateSite.widget<QDateTimeEdit>();
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    dateSite.editor->focusInEvent(&focus);
    // A section of the date was selected just above. With auto select off, the focus must leave no
    // text selected in spite of that; with window activation the date editor is not checked, as
    // the earlier selection may then stay.
    if (reason != Qt::ActiveWindowFocusReason)
        QCOMPARE(!edit->sectionText(edit->currentSection()).isEmpty()
                     && edit->findChild<QLineEdit *>()->hasSelectedText(),
                 selected);
}

void GridEditorsTest::passwordColumnsHideTheirText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("shown");
    QTest::newRow("normal") << int(QLineEdit::Normal) << 6;
    QTest::newRow("password") << int(QLineEdit::Password) << 6;
    QTest::newRow("echo on edit") << int(QLineEdit::PasswordEchoOnEdit) << 6;
    // The secret has six characters, and each mode but this one shows six. Here not even its
    // length is to be seen.
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << 0;
}

void GridEditorsTest::passwordColumnsHideTheirText()
{
    QFETCH(int, mode);
    QFETCH(int, shown);
    GridStringEditorRepository repository;
    repository.setEchoMode(QLineEdit::EchoMode(mode));
    const QString secret = QStringLiteral("s3cr3t");
    const QString text = repository.valueToDisplayText(secret);
    QCOMPARE(text.size(), shown);
    // A masked text has the length of the secret but none of its letters; two characters that
    // occur in "s3cr3t" serve as the sample.
    if (mode != QLineEdit::Normal)
        QVERIFY(!text.contains('s') && !text.contains('3'));
    // The editor itself still edits the real text.
    QCOMPARE(repository.valueToText(secret), secret);

    // Twelve pixels are too few for six characters, so the text is cut, which for an ordinary
    // column calls for a hint with the whole text. For a password that hint would show the secret,
    // so it has to stay empty.
    EditorSite site(&repository, QSize(12, 20));
    site.editor->updateContext(secret);
    const QImage idle = site.paint();
    if (mode == QLineEdit::NoEcho)
        QCOMPARE(countOf(idle, isDark), 0);
    if (mode != QLineEdit::Normal)
        QCOMPARE(site.editor->getToolTipText(), QString());
}

void GridEditorsTest::linkCursorIsAlwaysGivenBack()
{
    GridStringEditorRepository repository;
    repository.setHLink(true);
    EditorSite site(&repository);
    site.editor->updateContext(QStringLiteral("https://example.org"));

    site.editor->mouseOverEvent(QPoint(3, 3));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Override cursors form a stack, on which each one set needs one restored. If this second
    // event pushed another cursor, the single restore when the editor opens would leave one
    // behind, and the check after open() would find it.
    site.editor->mouseOverEvent(QPoint(4, 3));
    site.open();
    QVERIFY(!QGuiApplication::overrideCursor());
    // The cursor was given back when the editor opened, so leaving now must not restore once more:
    // that would take away an override cursor set by somebody else.
    site.editor->mouseOutEvent();
    QVERIFY(!QGuiApplication::overrideCursor());

    site.close();
    site.editor->mouseOverEvent(QPoint(3, 3));
    // The pointer is still over the link when the editor is destroyed, and no event for leaving
    // will follow, so the destructor has to restore the cursor.
    site.editor.reset();
    QVERIFY(!QGuiApplication::overrideCursor());

    // Idle link cells paint blue.
    EditorSite painted(&repository);
    painted.editor->updateContext(QStringLiteral("link"));
    const QImage image = painted.paint();
    QVERIFY(countOf(image, [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80; }) > 5);
}

void GridEditorsTest::stringEditorPostsTypedText()
{
    GridStringEditorRepository repository;
    // Five characters are let in, so of the "hello world" typed below just "hello" reaches the
    // cell. The limit holds for typing, in the line edit itself.
    repository.setMaxLength(5);
    Cell cell(QStringLiteral("ab"));
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    QLineEdit *line = site.widget<QLineEdit>();
    QCOMPARE(line->maxLength(), 5);
    line->selectAll();
    QTest::keyClicks(line, "hello world");
    QVERIFY(site.close());
    QCOMPARE(cell.value(), QVariant("hello"));

    // Escape in the grid hides the editor without posting.
    site.open();
    QTest::keyClicks(site.widget<QLineEdit>(), "x");
    site.editor->setEditMode(false);
    QCOMPARE(cell.value(), QVariant("hello"));
}

void GridEditorsTest::numericText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("number");
    const QLocale locale = QLocale::system();
    // A double is written with two decimals, and an integer with none, each with the separators of
    // the system's locale.
    QTest::newRow("double") << QVariant(1234.5) << "$" << locale.toString(1234.5, 'f', 2);
    QTest::newRow("int") << QVariant(1234) << "" << locale.toString(1234);
    QTest::newRow("long long") << QVariant(qint64(-5)) << "" << locale.toString(-5);
    // A prefix that looks like a place marker. If the text were put together with chained calls of
    // QString::arg(), the number would replace this "%1" too, or the suffix's "%2" would be filled
    // in; both must come out as they were given.
    QTest::newRow("place marker in prefix") << QVariant(7) << "%1" << locale.toString(7);
    // A value that is no number is shown as its own text, still between the prefix and the suffix.
    QTest::newRow("text") << QVariant("n/a") << ""
                          << "n/a";
}

void GridEditorsTest::numericText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, prefix);
    QFETCH(QString, number);
    GridNumericEditorRepository repository;
    repository.setPrefix(prefix);
    repository.setSuffix(QStringLiteral(" %2kg"));
    QCOMPARE(repository.valueToText(value), prefix + number + " %2kg");
}

void GridEditorsTest::integersAsTheLocaleWritesThem_data()
{
    QTest::addColumn<QLocale>("locale");
    // The same language as the plain English row, with the group separators switched off by a
    // number option. 1234567 then has no commas, which shows that the options of the locale count
    // and not just its name.
    QLocale omitting(QLocale::English, QLocale::UnitedStates);
    omitting.setNumberOptions(QLocale::OmitGroupSeparator);
    const QList<QPair<const char *, QLocale>> locales = {
        {"C", QLocale::c()},
        {"system", QLocale::system()},
        {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"English without groups", omitting},
        {"German", QLocale(QLocale::German, QLocale::Germany)},
        {"French", QLocale(QLocale::French, QLocale::France)},
        {"Hindi", QLocale(QLocale::Hindi, QLocale::India)},
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain)},
        {"Polish", QLocale(QLocale::Polish, QLocale::Poland)},
        {"Arabic digits", QLocale(QLocale::Arabic, QLocale::Egypt)},
        {"Persian", QLocale(QLocale::Persian, QLocale::Iran)},
    };
    for (const auto &[name, locale] : locales)
        QTest::newRow(name) << locale;
}

void GridEditorsTest::integersAsTheLocaleWritesThem()
{
    QFETCH(QLocale, locale);
    // Both sides of the place where a separator first appears, 999 and 1000, and the ends of the
    // type. The smallest value has a magnitude one above the largest, so negating it as a signed
    // number would overflow.
    const QList<qlonglong> signedValues = {0,
                                           7,
                                           -7,
                                           999,
                                           -999,
                                           1000,
                                           -1000,
                                           12345,
                                           -12345,
                                           123456,
                                           -123456,
                                           1234567,
                                           100000,
                                           1000000,
                                           -999999999,
                                           std::numeric_limits<qlonglong>::min(),
                                           std::numeric_limits<qlonglong>::max()};
    for (const qlonglong value : signedValues)
        QCOMPARE(localeIntegerText(locale, value), locale.toString(value));
    const QList<qulonglong> unsignedValues = {0, 999, 1000, 4294967296ULL, std::numeric_limits<qulonglong>::max()};
    for (const qulonglong value : unsignedValues)
        QCOMPARE(localeIntegerText(locale, value), locale.toString(value));
    // The length of a number changes at each power of ten.
    constexpr qulonglong ten = 10;
    // The condition keeps power * ten within the type, in the body as well as in the step. The
    // last power tried is 10 to the 18th; the next step makes 10 to the 19th, which is above a
    // tenth of the maximum, and the loop ends.
    for (qulonglong power = ten; power <= std::numeric_limits<qulonglong>::max() / ten; power *= ten) {
        // For the power 1000 these are 999, 1000 and 9999: the longest number of three digits, and
        // the shortest and longest of four.
        for (const qulonglong value : {power - 1, power, power * ten - 1}) {
            QCOMPARE(localeIntegerText(locale, value), locale.toString(value));
            // The largest values of the loop exceed the signed type, such as a run of nineteen
            // nines, and cannot be negated in it.
            if (value <= qulonglong(std::numeric_limits<qlonglong>::max()))
                QCOMPARE(localeIntegerText(locale, -qlonglong(value)), locale.toString(-qlonglong(value)));
        }
    }
}

void GridEditorsTest::numericEditorPostsTheColumnType()
{
    // A host's repository keeps its default range; one chosen for an integer column edits integers over their
    // whole range.
    GridNumericEditorRepository hosts;
    QCOMPARE(hosts.maximum(), 99.99);
    QCOMPARE(hosts.minimum(), 0.0);

    GridNumericEditorRepository repository;
    repository.setValueType(QVariant::Int);
    Cell cell(1234);
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    auto *spin = site.widget<QDoubleSpinBox>();
    // With the default maximum of 99.99 the spin box would have cut the value to that. Choosing
    // the integer type has widened the range and dropped the decimals.
    QCOMPARE(spin->value(), 1234.0);
    QCOMPARE(spin->decimals(), 0);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QVERIFY(site.close());
    // The spin box works in doubles, so the editor has to turn the value back into the column's
    // type. A cell that changed from int to double would compare and display differently
    // afterwards.
    QCOMPARE(cell.value().userType(), int(QMetaType::Int));
    QCOMPARE(cell.value().toInt(), 1235);
}

void GridEditorsTest::numericTextReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("number") << "12.5" << true << QVariant(12.5);
    QTest::newRow("spaces around") << "  42.25 " << true << QVariant(42.25);
    QTest::newRow("prefix and suffix") << " $7.5 kg " << true << QVariant(7.5);
    // Blank text is read successfully as no value, so a user can empty a cell. That differs from
    // the last two rows, where the text is refused and the result is not looked at.
    QTest::newRow("spaces alone") << "   " << true << QVariant();
    // The repository of the test keeps its default range, whose maximum is 99.99, so 100 is a
    // number but not an acceptable one.
    QTest::newRow("above the range") << " 100 " << false << QVariant();
    QTest::newRow("no number") << " twelve " << false << QVariant();
}

void GridEditorsTest::numericTextReadsBack()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QVariant, value);
    GridNumericEditorRepository repository;
    repository.setPrefix("$");
    repository.setSuffix(" kg");
    QVariant result;
    QCOMPARE(repository.textToValue(text, result), read);
    if (read)
        QCOMPARE(result, value);
}

void GridEditorsTest::progressBarShowsIdleValuesWithoutModifying()
{
    GridProgressEditorRepository repository;
    Cell cell(150);
    EditorSite site(&repository);
    site.index = cell.index();
    auto *bar = site.widget<GridProgressBar>();
    QVERIFY(bar);
    // The bar ends at 99, so the loaded 150 is shown as 99. Loading has thus changed the number
    // without any input, and the editor must not count itself modified for it; else merely showing
    // the cell would lead to posting 99.
    QCOMPARE(bar->maximum(), 99);
    site.load();
    QCOMPARE(bar->value(), 99);
    QVERIFY(!site.editor->isContextModified());
    QCOMPARE(bar->editFieldKind(), GridProgressBar::NoEditField);

    repository.setDialEdit(true);
    site.open();
    QCOMPARE(site.editor->getCellWidget(), bar);
    QCOMPARE(bar->editFieldKind(), GridProgressBar::DialEditField);
    // The kind of edit field is taken up when editing begins, so the editor leaves edit mode and
    // opens again before the spin field is expected.
    repository.setDialEdit(false);
    site.editor->setEditMode(false);
    site.open();
    QCOMPARE(bar->editFieldKind(), GridProgressBar::SpinEditField);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Down);
    QVERIFY(site.close());
    // The Down key starts from the 99 that the bar shows, not from the 150 in the model, and so
    // posts 98.
    QCOMPARE(cell.value(), QVariant(98));
    // Unlike a line edit, the bar shows the value in idle cells as well, so the same widget stays
    // after the editor closes.
    QCOMPARE(site.editor->getCellWidget(), bar);
}

void GridEditorsTest::checkBoxTogglesOnlyWhileEditing()
{
    GridCheckBoxEditorRepository repository;
    QCOMPARE(int(repository.editorActivationPolicy()), 0xFFF);
    Cell cell(false);
    EditorSite site(&repository, QSize(40, 20));
    site.index = cell.index();
    site.load();
    auto *box = site.widget<GridCheckBox>();
    QVERIFY(box);
    site.host.show();

    // Idle: the click is undone at once.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 10));
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QVERIFY(!site.editor->isContextModified());

    // The same click at the same place now counts, since the editor is in edit mode.
    site.open();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 10));
    QCOMPARE(box->checkState(), Qt::Checked);
    QVERIFY(site.close());
    QCOMPARE(cell.value(), QVariant(true));
    QCOMPARE(repository.valueToText(true), QStringLiteral("true"));
}

void GridEditorsTest::checkBoxValues_data()
{
    QTest::addColumn<bool>("tristate");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<int>("state");
    QTest::newRow("two-state true") << false << QVariant(true) << int(Qt::Checked);
    // A text is read by QVariant's rule for booleans, by which "false" is false though the text is
    // not empty.
    QTest::newRow("two-state text") << false << QVariant("false") << int(Qt::Unchecked);
    // With three states the number is a Qt::CheckState: 1 is partly checked and 2 is checked. A
    // number that is no state, such as the 7 below, shows as unchecked.
    QTest::newRow("tristate partly") << true << QVariant(1) << int(Qt::PartiallyChecked);
    QTest::newRow("tristate checked") << true << QVariant(2) << int(Qt::Checked);
    QTest::newRow("tristate other") << true << QVariant(7) << int(Qt::Unchecked);
}

void GridEditorsTest::checkBoxValues()
{
    QFETCH(bool, tristate);
    QFETCH(QVariant, loaded);
    QFETCH(int, state);
    GridCheckBoxEditorRepository repository;
    repository.setTristate(tristate);
    EditorSite site(&repository, QSize(40, 20));
    site.editor->updateContext(loaded);
    auto *box = site.widget<GridCheckBox>();
    QCOMPARE(int(box->checkState()), state);
    site.editor->setEditMode(true);
    box->click();
    // The box posts the kind of value that its mode reads: a state number with three states and a
    // bool with two, so a "false" loaded as text becomes a bool once the box is clicked.
    const QVariant posted = site.base()->getEditingValue();
    if (tristate)
        QCOMPARE(posted.userType(), int(QMetaType::Int));
    else
        QCOMPARE(posted.userType(), int(QMetaType::Bool));
}

void GridEditorsTest::comboBoxStoresByListType_data()
{
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<int>("current");
    QTest::addColumn<QVariant>("chosen");
    // What a list stores depends on its type. A string list stores the chosen text, so picking the
    // third entry stores "blue".
    QTest::newRow("strings") << QVariant(QStringList{"red", "green", "blue"}) << QVariant("green") << 1
                             << QVariant("blue");
    // A list of variants stores positions. The value 2 selects the third entry, though its text
    // "x" stands at position 0 too; finding the entry by its text would select the first. Setting
    // index 2 later changes nothing here, and the cell keeps its 2.
    QTest::newRow("positions, later duplicate wins")
        << QVariant(QVariantList{"x", "y", "x"}) << QVariant(2) << 2 << QVariant(2);
    // A map shows its keys and stores their values. QMap sorts the keys as one, three, two, so the
    // value 3 is at index 1, and index 2 stores the value 2.
    QTest::newRow("map") << QVariant(QVariantMap{{"one", 1}, {"three", 3}, {"two", 2}}) << QVariant(3) << 1
                         << QVariant(2);
    // A value outside the list selects nothing, and choosing an entry afterwards still works.
    QTest::newRow("no match") << QVariant(QStringList{"a", "b", "c"}) << QVariant("z") << -1 << QVariant("c");
}

void GridEditorsTest::comboBoxStoresByListType()
{
    QFETCH(QVariant, list);
    QFETCH(QVariant, loaded);
    QFETCH(int, current);
    QFETCH(QVariant, chosen);
    GridComboBoxEditorRepository repository;
    Cell cell(loaded);
    cell.model.item(0)->setData(list, KrvGridComboBoxItemsRole);
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    auto *combo = site.widget<QComboBox>();
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), current);
    combo->setCurrentIndex(2);
    QVERIFY(site.close());
    QCOMPARE(cell.value(), chosen);
}

void GridEditorsTest::comboBoxOfEmptyCellCanBeSet()
{
    GridComboBoxEditorRepository repository;
    Cell cell(QVariant{});
    cell.model.item(0)->setData(QStringList{"a", "b"}, KrvGridComboBoxItemsRole);
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    auto *combo = site.widget<QComboBox>();
    QCOMPARE(combo->count(), 2);
    // No entry is selected, so the Down key goes to the first one. That is a change, though index
    // 0 is where an ordinary combo box starts, and so "a" is posted.
    QCOMPARE(combo->currentIndex(), -1);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QVERIFY(site.close());
    QCOMPARE(cell.value(), QVariant("a"));

    // A picture in a position list becomes an icon-only item.
    cell.model.item(0)->setData(QVariantList{picture(8, 8), "text"}, KrvGridComboBoxItemsRole);
    site.open();
    // Asked for again after the second open(), as an editor need not keep its widget between two
    // edits.
    combo = site.widget<QComboBox>();
    QVERIFY(combo->itemText(0).isEmpty());
    QVERIFY(!combo->itemIcon(0).isNull());
}

void GridEditorsTest::editableComboBoxStoresTypedText()
{
    GridComboBoxEditorRepository repository;
    repository.setComboBoxEditable(true);
    Cell cell(QStringLiteral("red"));
    cell.model.item(0)->setData(QStringList{"red", "green"}, KrvGridComboBoxItemsRole);
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    auto *combo = site.widget<QComboBox>();
    QVERIFY(combo->isEditable());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "purple");
    // Posted without Enter, and not added to the list.
    QVERIFY(site.close());
    QCOMPARE(cell.value(), QVariant("purple"));
    // By default QComboBox adds a typed text to its entries when Enter is pressed. The model's
    // list still has its two entries, so the typed value went into the cell alone.
    QCOMPARE(cell.index().data(KrvGridComboBoxItemsRole).toStringList(), (QStringList{"red", "green"}));
}

void GridEditorsTest::dateAndTimeEditorsPostTheirType_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<int>("postedType");
    QTest::addColumn<QString>("widgetClass");
    const QDate date(2020, 1, 2);
    const QTime time(10, 30);
    QTest::newRow("date") << int(GridEditor::Date) << QVariant(date) << int(QMetaType::QDate) << "QDateEdit";
    QTest::newRow("time") << int(GridEditor::Time) << QVariant(time) << int(QMetaType::QTime) << "QTimeEdit";
    QTest::newRow("date-time") << int(GridEditor::DateTime) << QVariant(QDateTime(date, time))
                               << int(QMetaType::QDateTime) << "QDateTimeEdit";
    // The widget follows the kind of editor, but the posted type follows the value: a date-time
    // edited as a date is posted as a date-time, so that the cell does not lose its type.
    QTest::newRow("date column holding date-times")
        << int(GridEditor::Date) << QVariant(QDateTime(date, time)) << int(QMetaType::QDateTime) << "QDateEdit";
    // A date kept as text is read into the date widget and comes back as a QDate, not as text.
    QTest::newRow("date of a text column")
        << int(GridEditor::Date) << QVariant("2020-01-02") << int(QMetaType::QDate) << "QDateEdit";
}

void GridEditorsTest::dateAndTimeEditorsPostTheirType()
{
    QFETCH(int, kind);
    QFETCH(QVariant, loaded);
    QFETCH(int, postedType);
    QFETCH(QString, widgetClass);
    std::unique_ptr<GridDateTimeEditorRepository> repository;
    if (kind == GridEditor::Date)
        repository = std::make_unique<GridDateEditorRepository>();
    else if (kind == GridEditor::Time)
        repository = std::make_unique<GridTimeEditorRepository>();
    else
        repository = std::make_unique<GridDateTimeEditorRepository>();
    QCOMPARE(int(repository->editorActivationPolicy()), 0x3FF);
    Cell cell(loaded);
    EditorSite site(repository.get());
    site.index = cell.index();
    site.open();
    auto *edit = site.widget<QDateTimeEdit>();
    QVERIFY(edit);
    QCOMPARE(QString(edit->metaObject()->className()), widgetClass);
    edit->setFocus();
    // The first section, whether that is the day, the month or the year in the locale's order. The
    // Up key changes the value in any of them, so the test does not depend on the format.
    edit->setCurrentSectionIndex(0);
    QTest::keyClick(edit, Qt::Key_Up);
    QVERIFY(site.editor->isContextModified());
    QVERIFY(site.close());
    QCOMPARE(cell.value().userType(), postedType);
}

void GridEditorsTest::dateTimeLimitsOfTheHostSurvive()
{
    GridDateTimeEditorRepository repository;
    const QDateTime lowest(QDate(2020, 6, 1), QTime(8, 0));
    const QDateTime highest(QDate(2020, 6, 30), QTime(18, 0));
    repository.setDateTimeRange(lowest, highest);
    EditorSite site(&repository);
    // Edit mode alone creates the widget and gives it the repository's settings; neither a cell
    // nor a value is needed to look at the limits.
    site.editor->setEditMode(true);
    auto *edit = site.widget<QDateTimeEdit>();
    QCOMPARE(edit->minimumDateTime(), lowest);
    QCOMPARE(edit->maximumDateTime(), highest);

    // A date limit that the host sets still applies on top.
    repository.setMaximumDate(QDate(2020, 6, 15));
    site.editor->repositoryUpdated();
    QCOMPARE(edit->maximumDate(), QDate(2020, 6, 15));
    // Setting the upper date leaves the lower limit whole, with its time of eight o'clock and not
    // midnight.
    QCOMPARE(edit->minimumDateTime(), lowest);
}

void GridEditorsTest::dateTimeTexts()
{
    GridDateEditorRepository dates;
    GridTimeEditorRepository times;
    GridDateTimeEditorRepository dateTimes;
    const QDateTime moment(QDate(2021, 3, 4), QTime(5, 6));
    // The texts follow the short formats of the default locale, the one that QLocale() gives, so
    // the expectation is built the same way and holds on any system.
    QCOMPARE(dates.valueToText(moment.date()), moment.date().toString(QLocale().dateFormat(QLocale::ShortFormat)));
    QCOMPARE(times.valueToText(moment.time()), moment.time().toString(QLocale().timeFormat(QLocale::ShortFormat)));
    QCOMPARE(dateTimes.valueToText(moment), moment.toString(QLocale().dateTimeFormat(QLocale::ShortFormat)));
    QCOMPARE(dates.defaultValue(Qt::EditRole).userType(), int(QMetaType::QDate));
}

void GridEditorsTest::memoIdleCellsWrapFromTheStart()
{
    GridMemoEditorRepository repository;
    repository.setLineWrapMode(QTextEdit::NoWrap);
    const QString text = QStringLiteral("many words that would wrap in a narrow cell if it wrapped");
    EditorSite site(&repository, QSize(80, 60));
    site.editor->updateContext(text);
    const QImage idle = site.paint();
    // Without wrapping everything stays on the first line.
    const QRect ink = [&] {
        QRect bounds;
        // Unites the single pixels into the smallest rectangle around all the dark ones. It starts
        // null, and uniting with a null rectangle gives the other one, so it stays null when
        // nothing was painted.
        for (int y = 0; y < idle.height(); ++y)
            for (int x = 0; x < idle.width(); ++x)
                if (isDark(idle.pixel(x, y)))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }();
    QVERIFY(!ink.isNull());
    // The ink of one line is no higher than the font, with two pixels to spare. A second line
    // would add almost a whole line's height and break the bound, though the cell has room for it.
    QVERIFY2(ink.height() <= QFontMetrics(site.host.font()).height() + 2, qPrintable(QString::number(ink.height())));
}

void GridEditorsTest::memoIdleCellsClipToTheCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    const QString line = QStringLiteral("A text of a cell");
    const QString sentence = QStringLiteral("a long text of many words that runs past the end of a narrow cell");
    const QString lines = QStringLiteral("first line\nsecond line\nthird line\nfourth line\nfifth line");
    // Each text is painted at one device pixel for each unit and at one and a half, which makes
    // twelve rows. At 1.5 the cell's corner at (7, 5) falls on (10.5, 7.5), in the middle of a
    // device pixel, where clipping and rounding can part.
    for (const qreal ratio : {1.0, 1.5}) {
        const QByteArray at = ratio == 1 ? " 96 dpi" : " 144 dpi";
        QTest::newRow("one line" + at) << line << true << QSize(160, 24) << ratio;
        QTest::newRow("descenders at the edge" + at)
            << QStringLiteral("gypsy jiggy") << true << QSize(160, 20) << ratio;
        QTest::newRow("past the right edge" + at) << sentence << false << QSize(90, 30) << ratio;
        QTest::newRow("wrapped past the bottom" + at) << sentence << true << QSize(90, 34) << ratio;
        QTest::newRow("lines past the bottom" + at) << lines << true << QSize(120, 44) << ratio;
        QTest::newRow("wrapped inside" + at) << sentence << true << QSize(150, 120) << ratio;
    }
}

void GridEditorsTest::memoIdleCellsClipToTheCell()
{
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);

    GridMemoEditorRepository repository;
    repository.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!wraps)
        repository.setLineWrapMode(QTextEdit::NoWrap);
    EditorSite site(&repository, size);
    site.editor->updateContext(text);
    GridEditorStyleOption option;
    site.initOption(&option);
    // Room around the cell shows whatever the text would draw beyond it.
    option.rect = QRect(QPoint(7, 5), size);

    const auto canvas = [&] {
        // Seven units of margin at the left and right and five above and below. A cell of 160 by
        // 24 takes a canvas of 174 by 34, which at the ratio 1.5 is 261 by 51 device pixels.
        QImage image(((QSizeF(size) + QSizeF(14, 10)) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    // The second paint is the one of a warm cell.
    QImage cell;
    for (int paint = 0; paint < 2; ++paint) {
        cell = canvas();
        QPainter painter(&cell);
        site.editor->paintEvent(painter, option);
        // The view paints the next cell with the same painter, so the editor must leave neither a
        // shift nor a clip behind, whichever way it kept the text inside its cell.
        QVERIFY(painter.worldTransform().isIdentity());
        QVERIFY(!painter.hasClipping());
    }

    // The same text drawn through a clip.
    QTextDocument document;
    // The reference document takes its settings from the repository as the editor's does, so that
    // a difference between the images comes from the drawing and not from the layout.
    repository.setProperties(&document);
    if (document.defaultFont() != option.font)
        document.setDefaultFont(option.font);
    document.setTextWidth(size.width());
    document.setPlainText(text);
    QPalette palette = option.palette;
    // The palette has to use the same colour group as the cell, because the text of an inactive
    // window may have another colour, and the images are compared exactly.
    palette.setCurrentColorGroup(option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
    QImage clipped = canvas();
    {
        // The painter lives in a block of its own so that it has finished before the image is
        // read.
        QPainter painter(&clipped);
        painter.setFont(option.font);
        krv_QTextDocument_draw(painter, &document, palette, option.rect);
    }
    // Two blank images would be equal as well, so the comparison proves something only when text
    // was drawn. Other tests here check for dark pixels for the same reason.
    QVERIFY(countOf(clipped, isDark) > 0);
    QCOMPARE(cell, clipped);
}

void GridEditorsTest::memoLinksReactInIdleCells()
{
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    repository.setAlignment(Qt::AlignLeft);
    EditorSite site(&repository, QSize(200, 40));
    site.editor->updateContext(QStringLiteral("<a href=\"#go\">Go there</a> and stay"));
    site.paint();
    // The pointer at (10, 8) is on the linked words at the top left, and (190, 30) is in the blank
    // corner of the cell of 200 by 40. No widget is open: the idle editor finds the link from its
    // painted text.
    site.editor->mouseMoveEvent(QPoint(10, 8));
    QCOMPARE(site.cursor, Qt::PointingHandCursor);
    site.editor->mouseMoveEvent(QPoint(190, 30));
    QCOMPARE(site.cursor, Qt::ArrowCursor);
    // The click beside the link comes first, so the empty list shows that it followed nothing.
    // After it the list holds just the one link clicked.
    site.editor->mouseClickEvent(QPoint(190, 30));
    QVERIFY(site.links.isEmpty());
    site.editor->mouseClickEvent(QPoint(10, 8));
    QCOMPARE(site.links, QStringList{"#go"});
}

void GridEditorsTest::memoHeightGrowsWithLines()
{
    GridMemoEditorRepository repository;
    QCOMPARE(repository.widthForHeight(20, QString()), -1);
    const QString words = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    const int wide = repository.heightForWidth(2000, words);
    const int narrow = repository.heightForWidth(60, words);
    QVERIFY(wide > 0);
    // At 2000 pixels the twelve words stand on one line, and at 60 they take several. More than
    // twice the height means at least a third line, even with the margins counted in both.
    QVERIFY2(narrow > 2 * wide, qPrintable(QString("%1 %2").arg(narrow).arg(wide)));
}

void GridEditorsTest::memoPostsHtmlInHtmlColumns()
{
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    Cell cell(QStringLiteral("plain <b>markup</b>"));
    EditorSite site(&repository, QSize(200, 80));
    site.index = cell.index();
    site.open();
    auto *edit = site.widget<QTextEdit>();
    QCOMPARE(edit->toPlainText(), QStringLiteral("plain markup"));
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, "!");
    QVERIFY(site.close());
    // What is posted is the whole document as QTextEdit writes it, not the short markup that was
    // loaded with a letter added.
    QVERIFY(cell.value().toString().contains("<!DOCTYPE HTML"));

    // Without the flag markup is plain text.
    GridMemoEditorRepository plain;
    EditorSite shown(&plain, QSize(200, 80));
    shown.index = cell.index();
    shown.open();
    QVERIFY(shown.widget<QTextEdit>()->toPlainText().contains("<!DOCTYPE HTML"));
}

void GridEditorsTest::memoShowsWhyItDoesNotLayOutAText()
{
    QFETCH(QString, html);
    QFETCH(QString, reason);
    HtmlMemoCell memo(html, QSize(300, 60));
    EditorSite &site = memo.site;
    GridMemoEditorRepository &repository = memo.repository;

    // The cell looks as one whose plain text is the reason.
    GridMemoEditorRepository plain;
    EditorSite reasonSite(&plain, QSize(300, 60));
    reasonSite.editor->updateContext(reason);
    const QImage shown = site.paint();
    QVERIFY(countOf(shown, isDark) > 0);
    QCOMPARE(shown, reasonSite.paint());
    // The repository that measures rows must refuse the same texts as the editor that paints them,
    // or the row's height would not fit the reason shown in it.
    QCOMPARE(repository.heightForWidth(300, html), plain.heightForWidth(300, reason));

    // An editor opened on it, the memo's or the blob's text field, keeps the value until the user types.
    GridBlobEditorRepository blobs;
    blobs.setHTML(true);
    // The cast gives both pointers one type, as the list in braces requires. A blob repository is
    // a memo repository as well, but its text edit sits inside a combo box, hence the two ways to
    // reach it.
    for (GridMemoEditorRepository *editing : {&repository, static_cast<GridMemoEditorRepository *>(&blobs)}) {
        Cell edited(html);
        EditorSite opened(editing, QSize(300, 60));
        opened.index = edited.index();
        opened.open();
        QTextEdit *edit =
            editing == &repository ? opened.widget<QTextEdit>() : opened.widget<TextComboBox>()->textEdit();
        // The field stays empty, and the reason is only its placeholder, so neither can be
        // mistaken for the value. Closing without typing leaves the refused HTML in the cell
        // letter for letter.
        QVERIFY(edit->toPlainText().isEmpty());
        QCOMPARE(edit->placeholderText(), reason);
        QVERIFY(opened.close());
        QCOMPARE(edited.value().toString(), html);
    }
    site.open();
    QTest::keyClicks(site.widget<QTextEdit>(), "new");
    QVERIFY(site.close());
    // Once the user types, the new text replaces the refused one. The cell holds a whole HTML
    // document then, so the comparison is made on its plain text.
    QCOMPARE(QTextDocumentFragment::fromHtml(memo.cell.value().toString()).toPlainText(), QStringLiteral("new"));
}

void GridEditorsTest::memoLaysOutLargeOrdinaryTexts()
{
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    // The texts here come near the bounds of refusedHtml() without passing them. This one is a
    // table of 4,000 ordinary cells.
    const QString cells =
        "<table>" + QString("<tr>" + QString("<td>x</td>").repeated(40) + "</tr>").repeated(100) + "</table>";
    // 900 levels of div against a bound of 1,000.
    const QString nested = QString("<div>").repeated(900) + "deep" + QString("</div>").repeated(900);
    // None of these elements is closed, but a new paragraph does not lie inside the one before it.
    // Counting each opening tag as one level deeper would refuse this text with its 3,000
    // paragraphs.
    const QString paragraphs = QString("<p><b>a").repeated(3000);
    for (const QString &html : {cells, nested, paragraphs}) {
        Cell cell(html);
        EditorSite site(&repository, QSize(300, 60));
        site.index = cell.index();
        site.open();
        auto *edit = site.widget<QTextEdit>();
        // A refused text would put its reason here, so an empty placeholder shows that the text
        // was taken.
        QVERIFY(edit->placeholderText().isEmpty());
        QVERIFY(!edit->toPlainText().isEmpty());
    }
}

void GridEditorsTest::memoCutsALongPlainTextToWhatShows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<bool>("likeItsBeginning");
    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta ").repeated(300);
    // 15,600 letters without a place to break, so the end of what shows falls inside a word and
    // has to be found by width.
    const QString word = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(600);
    const QString lines = QStringLiteral("first line\nsecond\n\nfourth, a little longer\n").repeated(400);
    // The last character of each group lies outside the basic plane and takes two QChars, so a cut
    // must not fall between them. A group has five QChars, and the shortened text of 180, for a
    // cell 90 wide, ends after exactly 36 groups.
    const QString wide = QStringLiteral("\u6f22\u5b57\U0001F600 ").repeated(4000);
    const int anywhere = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTest::newRow("words") << words << QSize(160, 24) << anywhere << true;
    QTest::newRow("words, tall cell") << words << QSize(300, 200) << anywhere << true;
    QTest::newRow("one word") << word << QSize(100, 60) << anywhere << true;
    QTest::newRow("one word, anywhere") << word << QSize(100, 60) << int(QTextOption::WrapAnywhere) << true;
    QTest::newRow("lines") << lines << QSize(120, 90) << anywhere << true;
    QTest::newRow("wide characters") << wide << QSize(90, 50) << anywhere << true;
    // Punctuation takes its direction from the letters after it, which its beginning lacks.
    const QString hebrew = QStringLiteral("\u05d0\u05d1\u05d2");
    const QString marks = QStringLiteral("!").repeated(6000);
    // Here the letters after the marks matter, so the first characters alone look different from
    // the whole, and the test skips its second comparison.
    QTest::newRow("punctuation in right to left")
        << hebrew + " abc" + marks + "def" << QSize(100, 60) << anywhere << false;
    QTest::newRow("punctuation before the first letter")
        << "first line\n" + marks + hebrew << QSize(100, 60) << anywhere << false;
}

void GridEditorsTest::memoCutsALongPlainTextToWhatShows()
{
    // A cell of a long text looks as the top of a cell tall enough for the whole text, and mostly as one of a text
    // just long enough to fill it.
    QFETCH(QString, text);
    QFETCH(QSize, cell);
    QFETCH(int, wrap);
    QFETCH(bool, likeItsBeginning);
    GridMemoEditorRepository repository;
    repository.setWordWrapMode(QTextOption::WrapMode(wrap));
    repository.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Each image comes from a new editor, so nothing cut or laid out for one size or text can find
    // its way into the next image.
    const auto paint = [&](const QString &value, const QSize &size) {
        EditorSite site(&repository, size);
        site.editor->updateContext(value);
        return site.paint();
    };
    const QImage shown = paint(text, cell);
    QVERIFY(countOf(shown, isDark) > 0);
    // The reference is the same text in a cell of the same width and 30,000 high, of which the top
    // is compared. What was left out in the low cell must not move or recolour a single pixel.
    QCOMPARE(shown, paint(text, QSize(cell.width(), 30000)).copy(QRect(QPoint(), cell)));
    // Twice as many characters as the cell has pixels of width: 200 for a cell 100 wide. If such a
    // beginning fills the cell, the rest of the text cannot be needed to draw it.
    if (likeItsBeginning)
        QCOMPARE(shown, paint(text.left(2 * cell.width()), cell));
}

void GridEditorsTest::memoCutsALongRichTextToWhatShows_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QSize>("cell");
    const QString word = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(240);
    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta ").repeated(120);
    const QString hebrew = QStringLiteral("\u05d0\u05d1\u05d2\u05d3\u05d4\u05d5\u05d6").repeated(900);
    const QString picture = "data:image/png;base64," + QString::fromLatin1(pngOfZeros(QSize(30, 70)).toBase64());
    const QSize cell(100, 60);
    QTest::newRow("bold word") << "<b>" + word + "</b>" << cell;
    QTest::newRow("paragraphs") << "<p>short</p><p>" + word + "</p><p>after</p>" << cell;
    QTest::newRow("lists") << "<ul><li>one</li><li>" + word + "</li></ul><ol><li>two</li></ol>" << cell;
    QTest::newRow("words, tall cell") << "<p>" + words + "</p>" << QSize(300, 200);
    QTest::newRow("justified words") << "<p align=justify>" + words + "</p>" << cell;
    QTest::newRow("centred word") << "<p align=center>" + word + "</p>" << QSize(60, 20);
    // Smaller letters put many more characters into the same cell. How much of a text is kept
    // therefore has to depend on its smallest font, and the next row with 2 pixels asks for still
    // more.
    QTest::newRow("small font") << "<span style='font-size:5px'>" + word + "</span>" << cell;
    QTest::newRow("tiny font") << "<span style='font-size:2px'>" + word + "</span>" << cell;
    QTest::newRow("heading") << "<h1>" + word + "</h1><p>" + word + "</p>" << cell;
    QTest::newRow("link") << "<a href='target'>" + word + "</a>" << cell;
    // The source and the shown text differ in length: the first 18 characters of the HTML show as
    // four. A cut inside one of these entities would show its pieces as text.
    QTest::newRow("entities") << "x&amp;&lt;&#x263a;" + word << cell;
    QTest::newRow("right to left") << "<p dir=rtl>" + hebrew + "</p>" << cell;
    QTest::newRow("neutrals before right to left")
        << "<p dir=rtl>abc " + QStringLiteral("!!!! ").repeated(800) + hebrew + "</p>" << cell;
    // A picture taller than its cell is shown at the cell's height beside its text: this one fits.
    QTest::newRow("picture") << "<img src='" + picture + "'>" + word << QSize(100, 80);
    // The picture stands at the end of a long paragraph, far below the cell. Whether it is kept or
    // dropped, the lines at the top must keep their breaks; the floating table in the next row
    // asks the same of a table.
    QTest::newRow("floating picture later") << "<p>" + word + "<img align=right src='" + picture + "'>b</p>" << cell;
    QTest::newRow("floating table later")
        << "<p>" + word + "</p><table style='float:right' border=1><tr><td>f</td></tr></table><p>after</p>" << cell;
    QTest::newRow("table") << "<table border=1><tr><td>" + word + "</td><td>b</td></tr></table>" << cell;
    QTest::newRow("table of words") << "<table border=1><tr><td>" + word + "</td><td>some words here</td></tr></table>"
                                    << QSize(300, 60);
    // The table is four times as wide as the cell. Its columns share the 400 pixels by what they
    // contain, so shortening the long word must not give the second column more room than it had.
    QTest::newRow("table, fixed width") << "<table border=1 width=400><tr><td>" + word
                                               + "</td><td>words here and there</td></tr></table>"
                                        << cell;
    QTest::newRow("table, two paragraphs in a cell")
        << "<table><tr><td><p>" + word + "</p><p>after</p></td><td>b</td></tr></table>" << cell;
    // The middle of the cut row would show in the cell, where the whole row's middle lies far below it.
    QTest::newRow("table, centred beside") << "<table border=1><tr><td><span style='font-size:5px'>" + word
                                                  + "</span></td><td valign=middle>mid</td></tr></table>"
                                           << QSize(300, 200);
    QTest::newRow("table, wider than its text")
        << "<table border=1 width=100000><tr><td>" + word + "</td><td>b</td></tr></table>" << cell;
    // The long word spans both columns, and the row below, out of sight, decides how their width
    // is divided.
    QTest::newRow("table, spanning cell")
        << "<table border=1><tr><td colspan=2>" + word + "</td></tr><tr><td>a</td><td>bb</td></tr></table>" << cell;
    QTest::newRow("table in a table") << "<table border=1><tr><td><table border=1><tr><td>" + word
                                             + "</td></tr></table></td></tr></table>"
                                      << cell;
    QTest::newRow("table in a table, centred beside")
        << "<table border=1><tr><td><table border=1><tr><td><span style='font-size:5px'>" + word
               + "</span></td></tr></table></td><td valign=middle>mid</td></tr></table>"
        << QSize(300, 200);
    QTest::newRow("table in a table, fixed width")
        << "<table border=1 width=400><tr><td><table border=1 width=100%><tr><td>" + word
               + "</td><td>b</td></tr></table></td></tr></table>"
        << cell;
    // Too narrow for the table, whose columns take the width of the widest letter or picture in their text.
    QTest::newRow("table, wider letter at the end")
        << "<table border=1><tr><td>" + QStringLiteral("i").repeated(6000) + "W</td><td>b</td></tr></table>"
        << QSize(14, 60);
    QTest::newRow("table, picture at the end")
        << "<table border=1><tr><td>" + word + "<img src='" + picture + "'></td><td>b</td></tr></table>"
        << QSize(14, 60);
    QTest::newRow("after a table") << "<table border=1><tr><td>a</td><td>b</td></tr></table><p>" + word + "</p>"
                                   << cell;
    // Preformatted text does not wrap, so the long word runs out at the right in one line instead
    // of filling the cell.
    QTest::newRow("preformatted") << "<pre>" + word + "</pre>" << cell;
    // Runs of characters without a direction of their own, which take one from the text around them.
    const QString marks = QStringLiteral("!").repeated(6000);
    QTest::newRow("punctuation") << "<p>abc " + marks + "</p>" << cell;
    QTest::newRow("no-break spaces") << "abc" + QStringLiteral("&nbsp;").repeated(6000) << cell;
    QTest::newRow("punctuation from the start") << "<p dir=ltr>" + marks + "abc</p>" << cell;
    QTest::newRow("punctuation before the first letter") << "<p>" + marks + hebrew.left(3) + "</p>" << cell;
    QTest::newRow("punctuation, right to left") << "<p>" + hebrew.left(3) + " " + marks + "</p>" << cell;
    QTest::newRow("punctuation between left to right in right to left")
        << "<p dir=rtl>" + hebrew.left(3) + " abc" + marks + "def</p>" << cell;
    QTest::newRow("punctuation before right to left in left to right")
        << "<p>abc " + marks + hebrew.left(3) + "</p>" << cell;
    QTest::newRow("terminators before a number, right to left")
        << "<p dir=rtl>" + hebrew.left(3) + QStringLiteral("$%#").repeated(2000) + "5</p>" << cell;
    QTest::newRow("brackets") << "<p dir=rtl>xyz (abc " + hebrew.left(3) + " " + marks + ")</p>" << cell;
    // U+202B opens a right to left embedding that is never closed, so it reaches to the end of the
    // paragraph and governs the marks far behind it.
    QTest::newRow("embedding") << QStringLiteral("<p>\u202babc") + marks + "def</p>" << cell;
    // Long tables, whose columns take their widths from all of their rows.
    const auto table = [](const QString &start, int rows, const QString &last, const QString &end) {
        // Builds a long table from its opening tag, numbered rows of three cells, a last part that
        // differs from case to case, and the end. The numbers make each row's text different, so a
        // missing or shifted row shows in the image.
        QString html = start;
        for (int row = 0; row < rows; ++row)
            html += QString("<tr><td>r%1</td><td>row %1 of the table</td><td>c</td></tr>").arg(row);
        return html + last + end;
    };
    // A last row with 300 letters without a break. It lies far below the visible part, and yet the
    // widths of the columns at the top depend on it.
    const QString widest = "<tr><td>" + word.left(300) + "</td><td>a wider cell at the very end</td><td>c</td></tr>";
    QTest::newRow("long table") << table("<table border=1>", 300, widest, "</table><p>after</p>") << QSize(300, 60);
    QTest::newRow("long table, narrow") << table("<table border=1 cellpadding=3>", 300, widest, "</table>") << cell;
    QTest::newRow("long table, sections")
        << table("<table border=1><thead><tr><th>h</th><th>head</th><th>x</th></tr></thead><tbody>", 300, widest,
                 "</tbody></table>")
        << QSize(300, 60);
    QTest::newRow("long table, formats") << table(
        "<table border=1>", 300,
        "<tr><td><b>" + word.left(300) + "</b></td><td style='font-size:20px'>big</td><td>c</td></tr>", "</table>")
                                         << QSize(300, 60);
    // The first cell spans 200 of the 300 rows, so a cut after the visible rows goes through it,
    // and it has to keep its column there.
    QTest::newRow("long table, spanning the cut")
        << table("<table border=1><tr><td rowspan=200>tall</td><td>a</td><td>b</td></tr>", 300, widest, "</table>")
        << QSize(300, 60);
    QTest::newRow("long table, spanning cell below")
        << table("<table border=1>", 300, "<tr><td colspan=2>" + word.left(300) + "</td><td>c</td></tr>", "</table>")
        << QSize(300, 60);
    // The sheet comes after the table whose cells it names, so dropping the end of the source with
    // the unseen rows would lose it. The short and the tall cell must agree on the font.
    QTest::newRow("long table, style sheet after")
        << table("<table border=1>", 300, widest, "</table><style>td { font-size: 30px }</style>") << QSize(300, 60);
    QTest::newRow("long table, long word")
        << table("<table border=1><tr><td>" + word + "</td><td>b</td><td>c</td></tr>", 300, widest, "</table>") << cell;
    QTest::newRow("long table after a table")
        << table("<table border=1><tr><td>first</td><td>" + word.left(300) + "</td></tr></table><table border=1>", 300,
                 widest, "</table>")
        << QSize(300, 60);
    QTest::newRow("long table after a floating picture")
        << table("<p>x<img align=right src='" + picture + "'></p><table border=1>", 300, widest, "</table>")
        << QSize(300, 90);
    QTest::newRow("long table after a floating table") << table(
        "<table border=1 style='float:right'><tr><td>f</td></tr></table><table border=1>", 300, widest, "</table>")
                                                       << QSize(300, 60);
    // Puts the rows under test after the widest one, at the very end. Each of the cases below has
    // something there that columns depend on in its own way: a list's indent, a picture, a table,
    // a border with padding, spans.
    const auto below = [&](const QString &last) { return table("<table border=1>", 300, widest + last, "</table>"); };
    QTest::newRow("long table, list below")
        << below("<tr><td><ul><li>" + word.left(200) + "</li></ul></td><td>b</td><td>c</td></tr>") << QSize(300, 60);
    QTest::newRow("long table, picture below")
        << below("<tr><td>a<img src='" + picture + "'></td><td>b</td><td>c</td></tr>") << QSize(300, 60);
    QTest::newRow("long table, table below")
        << below("<tr><td><table border=1><tr><td>" + word.left(200) + "</td><td>in</td></tr></table></td></tr>")
        << QSize(300, 60);
    QTest::newRow("long table, bordered cell below")
        << below("<tr><td style='border-left: 9px solid red'>a</td><td style='padding: 20px'>b</td></tr>")
        << QSize(300, 60);
    QTest::newRow("long table, spanning rows below")
        << below("<tr><td rowspan=2 colspan=2>" + word.left(200) + "</td><td>c</td></tr><tr><td>d</td></tr>")
        << QSize(300, 60);
    // The numbered rows have three cells and the last has four, so the table has a fourth column
    // that the visible rows do not tell of.
    QTest::newRow("long table, more cells below")
        << table("<table border=1>", 300, "<tr><td>a</td><td>b</td><td>c</td><td>d</td></tr>", "</table>")
        << QSize(300, 60);
}

void GridEditorsTest::memoCutsALongRichTextToWhatShows()
{
    // An HTML cell draws as the top of a cell tall enough for the whole text; a link is hit where it lies in both.
    QFETCH(QString, html);
    QFETCH(QSize, cell);
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    repository.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto paint = [&](const QSize &size, QStringList &links) {
        EditorSite site(&repository, size);
        site.editor->updateContext(html);
        const QImage image = site.paint();
        // The click is at the same place in both sizes. In the "link" case it must hit the link in
        // both; in the others both lists are empty, and being equal is all that is asked.
        site.editor->mouseClickEvent(QPoint(5, 5));
        links = site.links;
        return image;
    };
    QStringList shownLinks;
    QStringList wholeLinks;
    const QImage shown = paint(cell, shownLinks);
    const QImage whole = paint(QSize(cell.width(), 30000), wholeLinks);
    // The limit is paler than that of isDark(), because letters of two or five pixels are mostly
    // smoothed edges and hardly reach a dark grey.
    QVERIFY(countOf(shown, [](QRgb pixel) { return qGray(pixel) < 200; }) > 0);
    QCOMPARE(shown, whole.copy(QRect(QPoint(), cell)));
    QCOMPARE(shownLinks, wholeLinks);
}

void GridEditorsTest::memoCutsAgainForASmallerFont()
{
    // Zoomed out, a cell shows more of its text than was kept for the larger font.
    const QString html = "<b>" + QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(240) + "</b>";
    const QSize cell(100, 120);
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    repository.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small;
    small.setPixelSize(2);
    EditorSite site(&repository, cell);
    site.editor->updateContext(html);
    // The first paint finds how much of the text the ordinary font needs. The font shrinks
    // afterwards without the value being loaded again, so the second paint has to notice that what
    // it kept is now too short.
    site.paint();
    site.host.setFont(small);
    const QImage shown = site.paint();

    // This editor is painted with the small font alone and has never kept anything for the larger
    // one.
    EditorSite whole(&repository, QSize(cell.width(), 30000));
    whole.host.setFont(small);
    whole.editor->updateContext(html);
    QCOMPARE(shown, whole.paint().copy(QRect(QPoint(), cell)));
}

void GridEditorsTest::memoCutsLinesPastTheEdge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("html");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<int>("alignment");
    const QString word = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(240);
    const QString hebrew = QStringLiteral("\u05d0\u05d1\u05d2\u05d3");
    const QString picture = "data:image/png;base64," + QString::fromLatin1(pngOfZeros(QSize(30, 30)).toBase64());
    const int words = QTextOption::WordWrap;
    const int none = QTextOption::NoWrap;
    const int left = Qt::AlignLeft | Qt::AlignTop;
    const QString paragraphs = "<p>short words " + word + " and more words after it</p><p><b>next</b> " + word + "</p>";
    // Text that wraps at words only, or not at all, gives the long word a single line of thousands
    // of letters. What is left out here lies to the right of the cell, not below it.
    QTest::newRow("words only") << paragraphs << true << words << left;
    QTest::newRow("no wrap") << paragraphs << true << none << left;
    QTest::newRow("punctuation") << "<p>abc " + QStringLiteral("!").repeated(6000) + " def</p>" << true << none << left;
    // Twelve lines of 900 letters in one paragraph, divided by line breaks. Each line passes the
    // edge by itself, so each has to be cut, and the breaks between them must stay.
    QTest::newRow("no wrap, line breaks")
        << "<p>" + (word.left(900) + "<br>").repeated(12) + "</p>" << true << none << left;
    QTest::newRow("link") << "<p><a href='target'>" + word + "</a></p>" << true << none << left;
    QTest::newRow("list") << "<ul><li>" + word + "</li><li>two</li></ul>" << true << words << left;
    // A larger font or a picture past the edge makes the line higher.
    QTest::newRow("larger font past the edge")
        << "<p>abc " + word + "<span style='font-size:40px'>BIG</span></p><p>next</p>" << true << none << left;
    QTest::newRow("picture past the edge")
        << "<p>abc " + word + "<img src='" + picture + "'></p>" << true << none << left;
    // Lines that show their middle or their end.
    QTest::newRow("centred") << paragraphs << true << none << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("right") << "<p align=right>" + word + "</p>" << true << words << left;
    QTest::newRow("right to left") << "<p dir=rtl>" + hebrew + " " + word + "</p>" << true << none << left;
    // Seven characters: two short Hebrew words, each with a space after it. Repeated, they give
    // long right to left lines that have places to break, unlike the unbroken word.
    const QString sentence = QStringLiteral("\u05d0\u05d1\u05d2 \u05d3\u05d4 ");
    QTest::newRow("right to left, long") << "<p dir=rtl>" + sentence.repeated(300) + "</p><p dir=rtl>"
                                                + sentence.repeated(200) + "</p>"
                                         << true << none << left;
    // Numbers and Latin words run from left to right even inside Hebrew text. Their run stands in
    // the middle, and the line's beginning is at the right edge.
    QTest::newRow("right to left, numbers and a left to right run")
        << QStringLiteral("<p>") + sentence.repeated(200) + "12 abc 3.5 " + sentence.repeated(200) + "</p>" << true
        << none << int(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("right to left, arabic")
        << QStringLiteral("\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643 ").repeated(300) << false << none << left;
    QTest::newRow("right to left, brackets")
        << "<p>" + QString(sentence + "(" + sentence + ") ").repeated(200) + "</p>" << true << none << left;
    QTest::newRow("right to left, brackets nested")
        << "<p>" + QString(sentence + "(" + sentence + "[abc " + sentence + "]) ").repeated(150) + "</p>" << true
        << none << left;
    // The brackets of this pair stand 2,800 characters apart. The Unicode rules for text direction
    // settle both from what lies between them, so a cut that loses the closing one could turn the
    // opening one round.
    QTest::newRow("right to left, brackets around a long run")
        << "<p>" + sentence + "(" + sentence.repeated(400) + ") " + sentence + "</p>" << true << none << left;
    // U+202A opens a left to right embedding and U+202C closes it, 150 times over. A cut between
    // the two would leave an embedding open and change the direction of what follows.
    QTest::newRow("right to left, embeddings")
        << QString(sentence + QStringLiteral("\u202aabc ") + sentence + QStringLiteral("\u202c(x) ")).repeated(150)
        << false << none << left;
    // U+2066 and U+2069 enclose a left to right isolate, and here the brackets lie within it, so
    // each pair must be matched inside its own isolate.
    QTest::newRow("right to left, isolates")
        << QString(sentence + QStringLiteral("\u2066abc (") + sentence + QStringLiteral(")\u2069 ")).repeated(150)
        << false << none << left;
    // Each of the four parts ends in a word of 900 letters, wider than the cell, between words
    // that can wrap. Cut lines and wrapped ones alternate in one paragraph.
    QTest::newRow("right to left, words only")
        << QString(sentence.repeated(3) + QStringLiteral("\u05d0").repeated(900) + " ").repeated(4) << false << words
        << left;
    QTest::newRow("centred, words only") << paragraphs << true << words << int(Qt::AlignHCenter | Qt::AlignTop);

    // The end of a run of right to left text shows at its left, beside the text before it.
    QTest::newRow("right to left at the edge")
        << QStringLiteral("<p>abc \u05e9\u05ea") + hebrew.repeated(1500) + QStringLiteral("\u05da\u05dd def</p>")
        << true << none << left;
    // The plain text has two long lines and a short one. As the lines do not wrap inside the word,
    // the short line can show below them and must keep its place.
    const QString lines = "short words " + word + " and more words after it\n" + word.left(900) + "\nlast";
    QTest::newRow("plain, words only") << lines << false << words << left;
    QTest::newRow("plain, no wrap") << lines << false << none << left;
    QTest::newRow("plain, right, no wrap") << lines << false << none << int(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("table, words only") << "<table border=1 cellpadding=2><tr><td>a</td><td>" + word
                                              + " x</td><td>b</td></tr><tr><td>second row</td>"
                                                "<td valign=middle>middle</td><td>c</td></tr></table><p>after</p>"
                                       << true << words << left;
    QTest::newRow("table, right to left")
        << "<table border=1><tr><td>a</td><td dir=rtl>" + hebrew.repeated(600) + "</td></tr></table>" << true << none
        << left;
    QTest::newRow("table in a table") << "<table border=1><tr><td><table border=1><tr><td>" + word
                                             + "</td></tr></table></td><td>b</td></tr></table>"
                                      << true << none << left;
    QTest::newRow("table") << "<table border=1><tr><td>" + word + "</td><td>b</td></tr></table>" << true << none
                           << left;
    // Lines that Qt spreads or moves by what rounds their column up to a whole pixel.
    const int justified = Qt::AlignJustify | Qt::AlignTop;
    QTest::newRow("justified, words only") << paragraphs << true << words << justified;
    QTest::newRow("justified, no wrap") << paragraphs << true << none << justified;
    QTest::newRow("plain, justified, words only") << lines << false << words << justified;
    // Between two short words stands one of 6,000 letters. Justifying spreads the spaces of a
    // line, so the few lines of this paragraph are laid out in different ways.
    QTest::newRow("justified, right to left, words only")
        << "<p dir=rtl align=justify>" + hebrew + " " + sentence.left(2).repeated(3000) + " " + hebrew + "</p>" << true
        << words << justified;
    // The marker occurs three times, and QString::arg() replaces them all: the alignment of the
    // long cell, that of the cell below it, and the text of that cell.
    const QString beside = "<table border=1><tr><td>a</td><td align=%1>" + word
                           + " x</td><td>b</td></tr>"
                             "<tr><td>second row</td><td align=%1>%1</td><td>c</td></tr></table>";
    for (const char *alignment : {"center", "right", "justify"}) {
        QTest::addRow("table, %s", alignment) << QString(beside).arg(alignment) << true << none << left;
        QTest::addRow("table, %s, words only", alignment) << QString(beside).arg(alignment) << true << words << left;
    }
    QTest::newRow("table, right to left, words only")
        << "<table border=1><tr><td>a</td><td dir=rtl>" + sentence.repeated(300) + "</td></tr></table>" << true << words
        << left;
}

void GridEditorsTest::memoCutsLinesPastTheEdge()
{
    // Text that wraps at words only or not at all draws as the whole document does, and links are hit alike.
    QFETCH(QString, text);
    QFETCH(bool, html);
    QFETCH(int, wrap);
    QFETCH(int, alignment);
    const QSize cell(100, 60);
    GridMemoEditorRepository repository;
    repository.setHTML(html);
    repository.setWordWrapMode(QTextOption::WrapMode(wrap));
    repository.setAlignment(Qt::Alignment(alignment));
    EditorSite site(&repository, cell);
    site.editor->updateContext(text);
    const QImage shown = site.paint();
    // The click comes after the paint and at a place inside the first line, so that links are
    // found in the text as it was cut for drawing.
    site.editor->mouseClickEvent(QPoint(5, 5));

    // A cell too low for any line is given the whole text, and keeps it when it grows.
    EditorSite whole(&repository, QSize(cell.width(), 1));
    whole.editor->updateContext(text);
    whole.paint();
    // Growing the host to the size of the other cell makes the two images comparable. The whole
    // text is already in the document by then, so this image shows what Qt draws when nothing is
    // left out.
    whole.host.resize(cell);
    QVERIFY(countOf(shown, [](QRgb pixel) { return qGray(pixel) < 200; }) > 0);
    QCOMPARE(shown, whole.paint());
    whole.editor->mouseClickEvent(QPoint(5, 5));
    QCOMPARE(site.links, whole.links);
}

void GridEditorsTest::memoRepaintsALongLineAtOnce_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("alignment");
    // The lines of this test have about 700,000 characters, except the shorter justified ones. The
    // document that the cell draws may hold less than a hundredth of that, so some 7,000.
    const QString word = "abc " + QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(27000);
    const QString marks = "abc " + QStringLiteral("!").repeated(700000) + " def";
    const QString hebrew = QStringLiteral("\u05d0\u05d1\u05d2\u05d3 \u05d4\u05d5\u05d6 ").repeated(78000);
    const int words = QTextOption::WordWrap;
    const int none = QTextOption::NoWrap;
    const int left = Qt::AlignLeft | Qt::AlignTop;
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    const int right = Qt::AlignRight | Qt::AlignTop;
    QTest::newRow("words only") << true << words << word << left;
    QTest::newRow("no wrap") << true << none << word << left;
    QTest::newRow("punctuation, no wrap") << true << none << marks << left;
    QTest::newRow("plain, words only") << false << words << word << left;
    QTest::newRow("plain, no wrap") << false << none << word << left;
    QTest::newRow("plain, punctuation, words only") << false << words << marks << left;
    QTest::newRow("plain, anywhere") << false << int(QTextOption::WrapAtWordBoundaryOrAnywhere) << word << left;
    QTest::newRow("centred, no wrap") << true << none << word << centred;
    QTest::newRow("plain, right, words only") << false << words << word << right;
    QTest::newRow("right to left, no wrap") << true << none << hebrew << left;
    QTest::newRow("plain, right to left, no wrap") << false << none << hebrew << right;
    // Fifteen characters with two nested pairs of brackets, 50,000 times. Matching the pairs must
    // not take time that grows with the square of their number.
    const QString brackets = QString(QStringLiteral("\u05d0\u05d1\u05d2 (\u05d3\u05d4 [x] \u05d5) ")).repeated(50000);
    QTest::newRow("right to left, brackets, no wrap") << true << none << brackets << right;
    QTest::newRow("table, no wrap") << true << none
                                    << "<table border=1><tr><td>a</td><td>" + word + "</td></tr></table>" << left;
    QTest::newRow("table, words only") << true << words
                                       << "<table border=1><tr><td>a</td><td>" + word + "</td></tr></table>" << left;
    // Qt draws a justified line in time that grows with the square of its length.
    const QString shorter = "abc " + QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(400);
    const int justified = Qt::AlignJustify | Qt::AlignTop;
    QTest::newRow("justified, words only") << true << words << shorter << justified;
    QTest::newRow("justified, no wrap") << true << none << word << justified;
    QTest::newRow("plain, justified, words only") << false << words << shorter << justified;
    QTest::newRow("table, centred, no wrap")
        << true << none << "<table border=1><tr><td>a</td><td align=center>" + word + "</td></tr></table>" << left;
    QTest::newRow("table, right, no wrap")
        << true << none << "<table border=1><tr><td>a</td><td align=right>" + word + "</td></tr></table>" << left;
    QTest::newRow("table, right to left, no wrap")
        << true << none << "<table border=1><tr><td>a</td><td dir=rtl>" + hebrew + "</td></tr></table>" << left;
    // mid(4) drops the "abc " at the beginning, so the inner cell holds one word without any place
    // to break.
    const QString nested = "<table border=1><tr><td><table border=1><tr><td>" + word.mid(4)
                           + "</td></tr></table></td><td>b</td></tr></table>";
    QTest::newRow("table in a table, no wrap") << true << none << nested << left;
    QTest::newRow("table in a table, words only") << true << words << nested << left;
}

void GridEditorsTest::memoRepaintsALongLineAtOnce()
{
    // Qt draws every glyph of a line that shows, however far past the cell it reaches, and the length of plain text
    // that a cell shows is found in the paragraph that holds its end.
    QFETCH(bool, html);
    QFETCH(int, wrap);
    QFETCH(QString, line);
    QFETCH(int, alignment);
    GridMemoEditorRepository repository;
    repository.setHTML(html);
    repository.setWordWrapMode(QTextOption::WrapMode(wrap));
    repository.setAlignment(Qt::Alignment(alignment));
    EditorSite site(&repository, QSize(100, 40));
    site.editor->updateContext(html ? "<p>" + line + "</p>" : line);
    const QImage shown = site.paint();
    QVERIFY(countOf(shown, isDark) > 0);
    // The document drawn holds what shows of the value, not all of it.
    for (const QTextDocument *document : site.editor->findChildren<QTextDocument *>())
        QVERIFY2(document->characterCount() < line.size() / 100,
                 qPrintable(QString::number(document->characterCount())));
    // The clock starts after the first paint, so what is timed is repainting alone, as it happens
    // while a view scrolls or blinks. Thirty paints in 250 ms leave about 8 ms for each, the
    // comparison of the images included.
    QElapsedTimer timer;
    timer.start();
    for (int paint = 0; paint < 30; ++paint)
        QCOMPARE(site.paint(), shown);
    QVERIFY2(timer.elapsed() < 250, qPrintable(QString::number(timer.elapsed())));
}

void GridEditorsTest::memoPaintsAHugeUnbrokenWordAtOnce_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("wrap");
    // 140,400 letters. The test joins what stands before the run, the run, and what follows it
    // into one value, so a row can place the same word in a list, a table or a paragraph.
    const QString word = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(5400);
    const QString marks = QStringLiteral("!").repeated(140000);
    const int anywhere = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTest::newRow("plain") << false << QString() << word << QString() << anywhere;
    QTest::newRow("bold") << true << "<b>" << word << "</b>" << anywhere;
    QTest::newRow("list item") << true << "<ul><li>first</li><li>" << word << "</li></ul><p>after</p>" << anywhere;
    QTest::newRow("after a table") << true << "<table><tr><td>a</td></tr></table><p>" << word << "</p>" << anywhere;
    QTest::newRow("table cell") << true << "<table border=1><tr><td>" << word << "</td><td>b</td></tr></table>"
                                << anywhere;
    QTest::newRow("table in a table") << true << "<table border=1><tr><td><table border=1><tr><td>" << word
                                      << "</td></tr></table></td><td>b</td></tr></table>" << anywhere;
    QTest::newRow("punctuation") << true << "<p>abc " << marks << " def</p>" << anywhere;
    QTest::newRow("no-break spaces") << true << "<p>abc" << QStringLiteral("&nbsp;").repeated(140000) << "def</p>"
                                     << anywhere;
    QTest::newRow("punctuation, right to left")
        << true << QStringLiteral("<p dir=rtl>\u05d0\u05d1 ") << marks << QStringLiteral("\u05d2</p>") << anywhere;
    // Qt works out how to spread a line of a justified paragraph at each question about a place in it, in time that
    // grows with the square of its length, and draws it so.
    QTest::newRow("justified, words only")
        << true << "<p align=justify>abc " << word.left(40000) << " def</p>" << int(QTextOption::WordWrap);
    QString hebrew;
    // The 27 letters from U+05D0 to U+05EA, final forms included. Repeated 1,500 times they give a
    // word of 40,500 letters.
    for (char16_t letter = 0x5d0; letter <= 0x5ea; ++letter)
        hebrew += QChar(letter);
    QTest::newRow("justified, right to left, words only")
        << true << QStringLiteral("<p dir=rtl align=justify>\u05d0 ") << hebrew.repeated(1500)
        << QStringLiteral(" \u05d1</p>") << int(QTextOption::WordWrap);
}

void GridEditorsTest::memoPaintsAHugeUnbrokenWordAtOnce()
{
    // Laid out whole, this long a run without a place to break in a narrow cell takes seconds.
    QFETCH(bool, html);
    QFETCH(QString, before);
    QFETCH(QString, run);
    QFETCH(QString, after);
    QFETCH(int, wrap);
    GridMemoEditorRepository repository;
    repository.setHTML(html);
    repository.setWordWrapMode(QTextOption::WrapMode(wrap));
    Cell cell(before + run + after);
    EditorSite site(&repository, QSize(100, 40));
    site.index = cell.index();
    // The time covers loading and painting together, since the work of laying out may be done in
    // either of them.
    QElapsedTimer timer;
    timer.start();
    site.load();
    const QImage shown = site.paint();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(countOf(shown, isDark) > 0);
    // An editor that has painted one cell paints the next row's value as soon; Qt lays out at once what a drawn
    // document is given.
    cell.model.setData(cell.index(), "Z" + before + run + after);
    timer.restart();
    site.load();
    const QImage next = site.paint();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    // The "Z" in front changes what shows at the top of the cell, so an editor that kept the image
    // or the document of the first value would be found out here.
    QVERIFY(next != shown);
}

void GridEditorsTest::memoLaysOutTheRowsThatShowOfALongTable_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("last");
    // The plain case: no text before the table and no special row at its end. The rows below add
    // one or the other.
    QTest::newRow("alone") << QString() << QString();
    QTest::newRow("after a table") << "<table border=1><tr><td>first</td><td>table</td></tr></table>" << QString();
    QTest::newRow("after a list and a table") << "<ul><li>one</li></ul><table border=1><tr><td>first</td></tr><tr><td>"
                                                     + QString("x").repeated(300) + "</td></tr></table><p>between</p>"
                                              << QString();
    // Rows at the end whose cells ask of their columns more than their paragraphs tell.
    const QString picture = "data:image/png;base64," + QString::fromLatin1(pngOfZeros(QSize(20, 20)).toBase64());
    QTest::newRow("spanning cell at the end") << QString() << "<tr><td colspan=3>spanning</td></tr>";
    QTest::newRow("list at the end") << QString() << "<tr><td><ul><li>item</li></ul></td></tr>";
    QTest::newRow("picture at the end") << QString() << "<tr><td><img src='" + picture + "'></td></tr>";
    QTest::newRow("table at the end") << QString() << "<tr><td><table><tr><td>inner</td></tr></table></td></tr>";
    QTest::newRow("bordered cell at the end") << QString() << "<tr><td style='border-left: 4px solid red'>x</td></tr>";
}

void GridEditorsTest::memoLaysOutTheRowsThatShowOfALongTable()
{
    // A table lays out every row to find its columns' widths, though a cell shows a few of them.
    QFETCH(QString, before);
    QFETCH(QString, last);
    QString html = before + "<table border=1>";
    // 4,000 rows of ten cells make 40,000 cells, each with a text of its own, while a cell 40
    // pixels high shows only a few of the rows.
    for (int row = 0; row < 4000; ++row) {
        html += "<tr>";
        for (int column = 0; column < 10; ++column)
            html += QString("<td>r%1c%2</td>").arg(row).arg(column);
        html += "</tr>";
    }
    html += last + "</table>";
    HtmlMemoCell memo(html, QSize(300, 40));
    EditorSite &site = memo.site;
    const QImage shown = site.paint();
    QVERIFY(countOf(shown, isDark) > 0);
    // The document that the cell draws holds the rows that show and a few more, not the whole table.
    const QList<QTextDocument *> documents = site.editor->findChildren<QTextDocument *>();
    QVERIFY(!documents.isEmpty());
    int rows = 0;
    // Takes the largest table found directly in the root frame of a drawn document. The tables
    // that some cases put before the long one have one or two rows, so the maximum is that of the
    // long table.
    for (const QTextDocument *document : documents) {
        for (QTextFrame *frame : document->rootFrame()->childFrames()) {
            if (const auto *table = qobject_cast<QTextTable *>(frame))
                rows = std::max(rows, table->rows());
        }
    }
    // More than none, so that a table was found at all, and under 200 of the 4,000, which leaves
    // room for rows kept beyond the visible ones.
    QVERIFY2(rows > 0 && rows < 200, qPrintable(QString::number(rows)));
}

void GridEditorsTest::memoDecodesNoPictureTooLarge_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shown");
    // Static, because the rows made here only name the files: the test function reads them after
    // this function has returned, and a local folder would be deleted by then.
    static QTemporaryDir folder;
    // 400,000,000 pixels, while the compressed zeros take little room in the file. The size of the
    // file therefore says nothing about the memory that decoding takes.
    const QByteArray large = pngOfZeros(QSize(20000, 20000));
    // The height of 300 is what the test measures. A text that shows the picture is at least that
    // high, and one that leaves it out stays under 100.
    const QByteArray small = pngOfZeros(QSize(40, 300));
    const auto file = [](const QString &path, const QByteArray &bytes) {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    };
    const QString largeFile = file(folder.filePath("large.png"), large);
    QTest::newRow("data URL") << "data:image/png;base64," + QString::fromLatin1(large.toBase64()) << false;
    QTest::newRow("file URL") << QUrl::fromLocalFile(largeFile).toString() << false;
    QTest::newRow("path") << largeFile << false;
    QTest::newRow("small data URL") << "data:image/png;base64," + QString::fromLatin1(small.toBase64()) << true;
    // Making this row also writes small.png, which the drawing of a small picture and the name
    // without a suffix further down rely on, so it has to come before them.
    QTest::newRow("small file") << file(folder.filePath("small.png"), small) << true;
    // Nobody writes to the pipe, so reading it would wait for ever; the device would be read to two gigabytes.
    const QString pipe = makePipe(folder.filePath("pipe.png"));
    QTest::newRow("pipe") << pipe << false;
    QTest::newRow("device") << QStringLiteral("/dev/zero") << false;
    // Qt's SVG reader reads and decodes the pictures that a drawing names while it loads the drawing.
    const auto drawing = [](const QString &picture) {
        // The drawing is 300 high whatever it names, so a height under 100 means that the drawing
        // as a whole was left out, and not just the picture inside it.
        return QString("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                       "width='40' height='300'><rect width='40' height='300'/>"
                       "<image width='40' height='40' xlink:href='%1'/></svg>")
            .arg(picture)
            .toUtf8();
    };
    const QByteArray bomb = drawing("data:image/png;base64," + QString::fromLatin1(large.toBase64()));
    QTest::newRow("drawing naming a pipe") << file(folder.filePath("pipe.svg"), drawing(pipe)) << false;
    QTest::newRow("drawing naming a device") << file(folder.filePath("zero.svg"), drawing("/dev/zero")) << false;
    QTest::newRow("drawing of a picture too large") << file(folder.filePath("bomb.svg"), bomb) << false;
    QTest::newRow("drawing of a picture too large, in a data URL")
        << "data:image/svg+xml;base64," + QString::fromLatin1(bomb.toBase64()) << false;
    QTest::newRow("drawing of a small picture")
        << file(folder.filePath("small.svg"), drawing(folder.filePath("small.png"))) << true;
    // Qt looks for a name without a suffix with the suffixes of the formats it knows; a picture comes through the pipe.
    static const FedPipe fed(folder.filePath("fed.png"), small);
    // The name given lacks ".png", so a check of the name as written finds no file. It has to look
    // where Qt would look, and then see that what it finds there is a pipe.
    QTest::newRow("pipe found by its suffix") << folder.filePath("fed") << false;
    QTest::newRow("drawing of a pipe found by its suffix")
        << file(folder.filePath("fed.svg"), drawing(folder.filePath("fed"))) << false;
    QTest::newRow("small file found by its suffix") << folder.filePath("small") << true;
    // Qt's SVG reader reads the style sheet that an instruction names as well.
    const QString styled =
        "<?xml-stylesheet type=\"text/css\" href=\"%1\"?>"
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='300'><rect width='40' height='300'/></svg>";
    QTest::newRow("drawing whose style sheet is a pipe")
        << file(folder.filePath("styled.svg"), styled.arg(fed.path()).toUtf8()) << false;
    // Qt's SVG reader takes no namespaces, so a prefix that the drawing does not declare is no fault to it.
    const QString undeclared = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='300'>"
                               "<rect width='40' height='300'/><image width='40' height='40' xlink:href='%1'/></svg>";
    QTest::newRow("drawing naming a pipe by a prefix that it does not declare")
        << file(folder.filePath("undeclared.svg"), undeclared.arg(fed.path()).toUtf8()) << false;
    // Qt's reader expands the entities of the document type, in text, in attributes and as markup.
    const auto typed = [](const QString &entities, const QString &content,
                          const QString &space = "http://www.w3.org/2000/svg") {
        // The three parts are filled in by one call of arg(), which replaces all the markers in
        // one pass. With chained calls a "%1" within an inserted part would be replaced as well.
        return QString("<!DOCTYPE svg [%1]><svg xmlns='%2' xmlns:xlink='http://www.w3.org/1999/xlink' width='40' "
                       "height='300'><rect width='40' height='300'/>%3</svg>")
            .arg(entities, space, content)
            .toUtf8();
    };
    const QString image = "<image width='40' height='40' xlink:href='%1'/>";
    // An entity is no reason to refuse a drawing. This one stands for the namespace and for a
    // piece of text and names nothing to read, so the drawing shows.
    QTest::newRow("drawing whose entities name its namespace") << file(
        folder.filePath("named.svg"), typed("<!ENTITY ns 'http://www.w3.org/2000/svg'>", "<desc>&ns;</desc>", "&ns;"))
                                                               << true;
    QTest::newRow("drawing naming a pipe by an entity") << file(
        folder.filePath("entity.svg"), typed(QString("<!ENTITY picture '%1'>").arg(fed.path()), image.arg("&picture;")))
                                                        << false;
    QTest::newRow("drawing whose entity is a picture of a pipe")
        << file(folder.filePath("markup.svg"),
                typed(QString("<!ENTITY picture \"%1\">").arg(image.arg(fed.path())), "&picture;"))
        << false;
    QTest::newRow("drawing whose entity is a style sheet of a pipe") << file(
        folder.filePath("sheet.svg"),
        typed(QString("<!ENTITY sheet '<?xml-stylesheet type=\"text/css\" href=\"%1\"?>'>").arg(fed.path()), "&sheet;"))
                                                                     << false;
    // Qt reads nothing from elsewhere for an entity: it reports the reference and goes on.
    QTest::newRow("drawing of entities from elsewhere")
        << file(folder.filePath("external.svg"),
                typed("<!ENTITY zero SYSTEM '/dev/zero'><!ENTITY secret SYSTEM 'file:///etc/passwd'>",
                      "<text>&zero;&secret;</text>"))
        << true;
    // Each level refers ten times to the one below. The lowest has two characters, so the eleventh
    // would expand to 200,000,000,000. The size has to be worked out, or expanding has to stop
    // early, for the text to be refused within the second that the test allows.
    QString laughs = "<!ENTITY l0 'ha'>";
    for (int level = 1; level < 12; ++level)
        laughs += QString("<!ENTITY l%1 '%2'>").arg(level).arg(QString("&l%1;").arg(level - 1).repeated(10));
    QTest::newRow("drawing of entities nested to expand exponentially")
        << file(folder.filePath("laughs.svg"), typed(laughs, "<desc>&l11;</desc>")) << false;
    // Each reference adds less than Qt bounds one to, and all of them more than 16 M characters.
    QTest::newRow("drawing of many references to a long entity")
        << file(folder.filePath("long.svg"),
                typed("<!ENTITY x '" + QString(4000, 'x') + "'>", "<desc>" + QString("&x;").repeated(5000) + "</desc>"))
        << false;
}

void GridEditorsTest::memoDecodesNoPictureTooLarge()
{
    QFETCH(QString, source);
    QFETCH(bool, shown);
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    const QString html = QString("<img src=\"%1\">").arg(source);
    QElapsedTimer timer;
    timer.start();
    const int height = repository.heightForWidth(400, html);
    // The two limits lie far apart, so the margins and the line height of the font do not matter:
    // a shown picture gives 300 or more, and a text without it is about one line high.
    QVERIFY2(shown ? height >= 300 : height < 100, qPrintable(QString::number(height)));
    // Reading a header takes no time; decoding a picture too large, or reading a device, takes seconds.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));

    // Measuring goes through the repository; painting and editing go through an editor with
    // documents of its own. The same picture has to be shown or refused on each of these ways.
    Cell cell(html);
    EditorSite site(&repository, QSize(400, 60));
    site.index = cell.index();
    site.paint();
    site.open();
    const int edited = int(site.widget<QTextEdit>()->document()->size().height());
    QVERIFY2(shown ? edited >= 300 : edited < 100, qPrintable(QString::number(edited)));
}

void GridEditorsTest::memoShowsThePictureItChecked()
{
    // Qt would read the file by its name again, and a pipe put there meanwhile with it.
    const QTemporaryDir folder;
    const QString path = writeFile(folder.filePath("tall.png"), pngOfZeros(QSize(40, 300)));
    // The replacement is 30 high and the first picture 300, so the measured height tells which of
    // the two was laid out.
    const SwappedFile swapped(path, pngOfZeros(QSize(40, 30)), 2);
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    const int height = repository.heightForWidth(400, QString("<img src=\"%1\">").arg(path));
    QVERIFY2(height >= 300, qPrintable(QString::number(height)));
    QVERIFY(!swapped.swapped());
}

void GridEditorsTest::memoReadsNoStyleSheetThroughAPipe()
{
    // Qt reads a style sheet that the text links by its name; one in a regular file still applies.
    const QTemporaryDir folder;
    // The pipe and the file give the same rule. A font of 200 pixels makes the line of the one
    // letter at least that high, so the height tells whether the sheet was applied.
    const QByteArray css = "p { font-size: 200px }";
    const FedPipe fed(folder.filePath("fed.css"), css);
    const QString file = writeFile(folder.filePath("large.css"), css);
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    const QString html =
        "<html><head><link rel='stylesheet' type='text/css' href='%1'></head><body><p>x</p></body></html>";
    // The pipe does have something to give here, so a low text means that the sheet was not taken
    // from it, and not that it was empty.
    const int piped = repository.heightForWidth(400, html.arg(fed.path()));
    QVERIFY2(piped < 100, qPrintable(QString::number(piped)));
    const int styled = repository.heightForWidth(400, html.arg(file));
    QVERIFY2(styled >= 200, qPrintable(QString::number(styled)));
}

void GridEditorsTest::memoReadsNoMoreOfAFileThanItsBound_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<qint64>("most");
    static QTemporaryDir folder;
    // The shift is done in 64 bits, as 4 GiB does not fit into an int. Of this file less than 1
    // MiB may be read, whatever its size.
    QTest::newRow("picture in a file of 4 GiB")
        << QString("<img src='%1'>").arg(makeSparseIcon(folder.filePath("huge.ico"), qint64(4) << 30))
        << qint64(1 << 20);
    // The kernel tells no size of it and gives eight bytes for each page of the address space: a quarter of a terabyte.
    QTest::newRow("style sheet that tells no size")
        << QStringLiteral("<html><head><link rel='stylesheet' type='text/css' href='/proc/self/pagemap'></head>"
                          "<body><p>x</p></body></html>")
        << qint64(600) * 1024 * 1024;
}

void GridEditorsTest::memoReadsNoMoreOfAFileThanItsBound()
{
    QFETCH(QString, html);
    QFETCH(qint64, most);
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    // Two readings of the counter, before and after, so that what earlier rows and tests read does
    // not count. Nothing else may be read between them.
    const qint64 before = bytesReadSoFar();
    const int height = repository.heightForWidth(400, html);
    const qint64 read = bytesReadSoFar() - before;
    QVERIFY2(read < most, qPrintable(QString::number(read)));
    // Neither the picture nor the style sheet may have been applied: the text is as low as one
    // without them.
    QVERIFY2(height < 100, qPrintable(QString::number(height)));
}

void GridEditorsTest::memoDecodesPicturesWithinOneBound()
{
    // Each picture alone may be decoded, but a text of a few of them took gigabytes.
    const QString picture = "data:image/png;base64," + QString::fromLatin1(pngOfZeros(QSize(12000, 12000)).toBase64());
    // The fragments after the "#" give the same bytes two different names, so the pictures count
    // as two and one cannot be taken for the other.
    const QString html = QString("<img src='%1#first'><br><img src='%1#second'>").arg(picture);
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    // Measured twice with one repository: what the first measuring counted must not be held
    // against the second, which would otherwise show no picture at all.
    for (int measure = 0; measure < 2; ++measure) {
        const int height = repository.heightForWidth(400, html);
        // One picture is 12,000 high and two would be 24,000. A height between 12,000 and 13,000
        // means that the first was shown and the second was not.
        QVERIFY2(height > 12000 && height < 13000, qPrintable(QString::number(height)));
    }
    // An editor given one value after another counts each value's pictures alone.
    Cell cell(html);
    EditorSite site(&repository, QSize(400, 60));
    site.index = cell.index();
    site.open();
    // The new fragments make both pictures new to the document. The first of them is shown again,
    // so the pictures of the value before have been given back.
    site.editor->updateContext(QString(html).replace("#first", "#third").replace("#second", "#fourth"));
    const int edited = int(site.widget<QTextEdit>()->document()->size().height());
    QVERIFY2(edited > 12000 && edited < 13000, qPrintable(QString::number(edited)));
}

void GridEditorsTest::memoDecodesPicturesWithinOneBoundForAllCells()
{
    // Each cell's text alone stays within the bound, but all the cells that show held a gigabyte each.
    const QString picture = "data:image/png;base64," + QString::fromLatin1(pngOfZeros(QSize(12000, 12000)).toBase64());
    // Each cell gets the same picture under a name of its own, so that none of them can share what
    // another has decoded.
    const auto html = [&picture](const char *name) { return QString("<img src='%1#%2'>").arg(picture, name); };
    const auto shownHeight = [](EditorSite &site) {
        return int(site.widget<QTextEdit>()->document()->size().height());
    };
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    Cell second(html("second"));
    // This editor stands outside the block below, so it outlives the first one and can use what
    // that one gives back when the block ends.
    EditorSite later(&repository, QSize(400, 60));
    later.index = second.index();
    {
        Cell first(html("first"));
        EditorSite site(&repository, QSize(400, 60));
        site.index = first.index();
        site.open();
        QVERIFY(shownHeight(site) > 12000);
        later.open();
        // The first cell is still open and holds its picture of 144,000,000 pixels, so there is no
        // room for a second of that size. The text is laid out without it.
        QVERIFY2(shownHeight(later) < 100, qPrintable(QString::number(shownHeight(later))));
    }
    // What a cell gone held is free for the others.
    later.editor->updateContext(html("third"));
    // A new value is loaded after the first site is gone. The editor asks again for room and gets
    // it, so being refused once does not last.
    QVERIFY(shownHeight(later) > 12000);
}

void GridEditorsTest::memoPastesRefusedHtmlAsItsText()
{
    GridMemoEditorRepository repository;
    repository.setHTML(true);
    Cell cell{QString()};
    EditorSite site(&repository, QSize(300, 80));
    site.index = cell.index();
    site.open();
    auto *edit = site.widget<QTextEdit>();
    const auto paste = [edit](const QString &html, const QString &text) {
        // The clipboard takes the data over and deletes it, so nothing has to be freed here. HTML
        // and plain text are offered together, as other programs do when they copy formatted text.
        auto *data = new QMimeData;
        data->setHtml(html);
        data->setText(text);
        QApplication::clipboard()->setMimeData(data);
        // Emptied before each paste, so that the text compared afterwards is the pasted one alone.
        edit->clear();
        QTest::keySequence(edit, QKeySequence::Paste);
    };
    paste(QStringLiteral("<table cellpadding=30000000><tr><td>pasted</table>"), QStringLiteral("pasted"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("pasted"));
    // A table would be a child frame of the root frame. That there is none shows that the plain
    // text was pasted instead of the HTML, which would give the same words.
    QVERIFY(edit->document()->rootFrame()->childFrames().isEmpty());
    // Ordinary HTML keeps its formatting.
    paste(QStringLiteral("<b>bold</b>"), QStringLiteral("bold"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("bold"));
    QTextCursor cursor(edit->document());
    // A cursor reports the format of the character before it, so it has to pass the first letter
    // to tell that letter's weight.
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
}

void GridEditorsTest::pictureMeasures()
{
    GridPictureEditorRepository repository;
    const QVariant bytes = krv_pixmap_to_qvariant(QVariant::ByteArray, picture(100, 40));
    QCOMPARE(repository.valueToText(bytes), QStringLiteral("[Picture 100x40]"));
    // Both questions keep the proportion of 100 to 40: a width of 50 takes a height of 20, and a
    // height of 20 a width of 50.
    QCOMPARE(repository.heightForWidth(50, bytes), 20);
    QCOMPARE(repository.widthForHeight(20, bytes), 50);
    // What cannot be read as a picture has the size 0 by 0 in the text, but no size to ask of the
    // row: the next line expects -1, not 0.
    QCOMPARE(repository.valueToText(QStringLiteral("not a picture")), QStringLiteral("[Picture 0x0]"));
    QCOMPARE(repository.heightForWidth(50, QByteArray("junk")), -1);
    QCOMPARE(repository.valueToText(QVariant::fromValue(picture(3, 4).toImage())), QStringLiteral("[Picture 3x4]"));
}

void GridEditorsTest::pictureToVariant_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("bytes") << int(QVariant::ByteArray);
    QTest::newRow("pixmap") << int(QVariant::Pixmap);
    QTest::newRow("image") << int(QVariant::Image);
    QTest::newRow("icon") << int(QVariant::Icon);
    QTest::newRow("bitmap") << int(QVariant::Bitmap);
}

void GridEditorsTest::pictureToVariant()
{
    QFETCH(int, type);
    const QVariant value = krv_pixmap_to_qvariant(QVariant::Type(type), picture(6, 5));
    QCOMPARE(value.userType(), type);
    GridPictureEditorRepository repository;
    QCOMPARE(repository.valueToText(value), QStringLiteral("[Picture 6x5]"));
    // A font is no kind of picture, so the result is null and not a value of some other type that
    // a cell would then store.
    QVERIFY(krv_pixmap_to_qvariant(QVariant::Font, picture(2, 2)).isNull());
}

void GridEditorsTest::picturePaintsScaledOrEmptyText()
{
    GridPictureEditorRepository repository;
    EditorSite site(&repository, QSize(100, 40));
    site.editor->updateContext(krv_pixmap_to_qvariant(QVariant::ByteArray, picture(20, 20)));
    QImage image = site.paint();
    auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; };
    // Scaled, the square picture grows until it reaches the height of 40 and keeps its proportion,
    // so it covers 40 by 40 pixels of the cell's 100 by 40. The count is exact, so nothing else in
    // the cell is red.
    QCOMPARE(countOf(image, red), 40 * 40);
    repository.setScaled(false);
    site.editor->repositoryUpdated();
    image = site.paint();
    // Unscaled it covers its own 20 by 20 pixels. The pixel at (50, 20), the middle of the cell,
    // is red, so the picture is centred.
    QCOMPARE(countOf(image, red), 20 * 20);
    QCOMPARE(QColor(image.pixel(50, 20)), QColor(Qt::red));

    repository.setImageEmptyText(QStringLiteral("No picture"));
    // Bytes that hold no picture count as an empty cell, so the text for empty cells shows in
    // place of the picture.
    site.editor->updateContext(QByteArray("junk"));
    image = site.paint();
    QCOMPARE(countOf(image, red), 0);
    QVERIFY(countOf(image, isDark) > 10);
}

void GridEditorsTest::pictureComboBoxCancelKeepsValue()
{
    GridPictureComboBoxEditorRepository repository;
    QVERIFY(!repository.icon().isNull());
    const QVariant before = krv_pixmap_to_qvariant(QVariant::ByteArray, picture(10, 10, Qt::blue));
    Cell cell(before);
    EditorSite site(&repository, QSize(120, 24));
    site.index = cell.index();
    site.host.show();
    site.open();
    auto *combo = site.widget<PictureComboBox>();
    QVERIFY(combo);
    QCOMPARE(combo->popupButtons(), int(EditorPopup::OkButton | EditorPopup::CancelButton));

    // One picture on the clipboard serves all three pastes below. At 7 by 3 it cannot be confused
    // with the loaded one of 10 by 10.
    QGuiApplication::clipboard()->setPixmap(picture(7, 3, Qt::green));
    combo->showPopup();
    QTRY_VERIFY(combo->popup()->isVisible());
    combo->pictureWidget()->paste();
    // The pasted picture lives in the drop-down only until OK. Cancel puts the field back to its
    // picture, and the editor never hears of a change.
    QTest::mouseClick(combo->popup()->cancelButton(), Qt::LeftButton);
    QVERIFY(!combo->popup()->isVisible());
    QVERIFY(!site.editor->isContextModified());
    QCOMPARE(combo->pixmap().size(), QSize(10, 10));

    // Escape in the drop-down cancels as its Cancel button does.
    combo->showPopup();
    QTRY_VERIFY(combo->popup()->isVisible());
    combo->pictureWidget()->paste();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!combo->popup()->isVisible());
    QVERIFY(!site.editor->isContextModified());
    QCOMPARE(combo->pixmap().size(), QSize(10, 10));
    // Opened once more after the cancelling, to see that the pasted picture does not come back
    // with the drop-down.
    combo->showPopup();
    QTRY_VERIFY(combo->popup()->isVisible());
    QCOMPARE(combo->pixmap().size(), QSize(10, 10));

    combo->pictureWidget()->paste();
    QTRY_VERIFY(combo->popup()->isVisible());
    // Now the same paste is confirmed, and the editor counts as modified only from here on.
    QTest::mouseClick(combo->popup()->okButton(), Qt::LeftButton);
    QVERIFY(site.editor->isContextModified());
    QVERIFY(site.close());
    // The cell held the picture as bytes, so the new one is encoded to bytes again and is not
    // stored as a pixmap. Reading it back gives 7 by 3.
    QCOMPARE(cell.value().userType(), int(QMetaType::QByteArray));
    QCOMPARE(QImage::fromData(cell.value().toByteArray()).size(), QSize(7, 3));
}

void GridEditorsTest::blobKeepsBytesByteForByte()
{
    GridBlobEditorRepository repository;
    // The length is given, because the array contains a zero byte at which a plain C string would
    // end. The bytes ff and fe occur in no UTF-8 text, so turning these bytes into text and back
    // would change them.
    const QByteArray bytes("abc\0def\xff\xfe tail", 14);
    Cell cell(bytes);
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    auto *combo = site.widget<TextComboBox>();
    QVERIFY(combo);
    // Bytes that a text cannot carry without loss are shown but cannot be edited. The keys typed
    // below have no effect, and even the OK button must not post a text in their place.
    QVERIFY(combo->textEdit()->isReadOnly());
    combo->showPopup();
    QTRY_VERIFY(combo->popup()->isVisible());
    QTest::keyClicks(combo->textEdit(), "typed");
    QTest::mouseClick(combo->popup()->okButton(), Qt::LeftButton);
    combo->hidePopup();
    QVERIFY(site.close());
    QCOMPARE(cell.value().toByteArray(), bytes);
}

void GridEditorsTest::blobPostsBytesAsBytes()
{
    GridBlobEditorRepository repository;
    // The last two bytes are the UTF-8 form of one letter, so these five bytes are a text of four
    // characters and can be edited.
    Cell cell(QByteArray("caf\xc3\xa9"));
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    auto *combo = site.widget<TextComboBox>();
    QVERIFY(!combo->textEdit()->isReadOnly());
    QCOMPARE(combo->text(), QString::fromUtf8("caf\xc3\xa9"));
    combo->showPopup();
    QTRY_VERIFY(combo->popup()->isVisible());
    // The added letter has to come after the existing text, since the expected bytes end with it.
    combo->textEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(combo->textEdit(), "s");
    QTest::mouseClick(combo->popup()->okButton(), Qt::LeftButton);
    QVERIFY(site.close());
    QCOMPARE(cell.value().userType(), int(QMetaType::QByteArray));
    // The edited text goes back to the model as UTF-8, and its type is still a byte array, not a
    // string.
    QCOMPARE(cell.value().toByteArray(), QByteArray("caf\xc3\xa9s"));

    // Idle blob cells show the icon whatever the value.
    const QImage image = site.paint();
    QVERIFY(countOf(image, isDark) > 10);
}

void GridEditorsTest::delegateAdapterWithoutDelegate()
{
    GridDelegateAdapterEditorRepository repository;
    QVERIFY(!repository.transparentBackground());
    EditorSite site(&repository, QSize(300, 24));
    site.editor->updateContext(3);
    site.editor->setEditMode(true);
    // Without a delegate there is nobody to make a widget, so edit mode leaves the cell without
    // one. The idle cell is painted nevertheless, as the last check shows.
    QVERIFY(!site.editor->getCellWidget());
    site.editor->setEditMode(false);
    QVERIFY(countOf(site.paint(), isDark) > 20);
}

namespace {

/// A delegate that edits numbers in a spin box and notes what it was given.
class SpinDelegate : public QStyledItemDelegate
{
public:
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return new QSpinBox(parent);
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QSpinBox *>(editor)->setValue(index.data(Qt::EditRole).toInt());
        // The index given to the delegate belongs to the adapter's fake model. Through this role
        // the delegate can learn which index of the real model is being edited.
        realIndex = index.data(KrvGridDelegateRealIndexRole).toModelIndex();
        alignment = index.data(Qt::TextAlignmentRole).toUInt();
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QSpinBox *>(editor)->value(), role);
    }
    // Mutable, because the functions of a delegate that are called with the data are const, and
    // this is where the test later reads what came in.
    mutable QModelIndex realIndex;
    mutable uint alignment = 0;
    // The role under which setModelData() stores the value. The test changes it to see what the
    // adapter does with a role other than the edit role.
    int role = Qt::EditRole;
};

} // namespace

void GridEditorsTest::delegateAdapterEditsThroughFakeModel()
{
    GridDelegateAdapterEditorRepository repository;
    SpinDelegate delegate;
    repository.setDelegate(&delegate);
    repository.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Cell cell(41);
    EditorSite site(&repository);
    site.index = cell.index();
    site.open();
    auto *spin = qobject_cast<QSpinBox *>(site.editor->getCellWidget());
    QVERIFY(spin);
    // The delegate opens with the loaded value.
    QCOMPARE(spin->value(), 41);
    QCOMPARE(delegate.realIndex, cell.index());
    QCOMPARE(delegate.alignment, uint(Qt::AlignRight | Qt::AlignVCenter));

    // The repository of this test makes adapter editors, so the static cast holds. The fake model
    // is what the delegate writes to, in place of the host's.
    auto *adapter = static_cast<GridDelegateAdapterEditor *>(site.editor.get());
    FakeDelegateModel *fake = adapter->fakeModel();
    // The fake model is a single cell: below its one item there is nothing to count, for which it
    // answers -1, while the top level has one row.
    QCOMPARE(fake->rowCount(fake->index(0, 0)), -1);
    QCOMPARE(fake->rowCount(), 1);

    spin->setValue(42);
    // The signal makes the adapter have the delegate store its value through setModelData(). That
    // write ends in the fake model and becomes the editing value, and the real cell changes only
    // when the editor closes.
    emit delegate.commitData(spin);
    QVERIFY(site.editor->isContextModified());
    QVERIFY(site.close());
    QCOMPARE(cell.value(), QVariant(42));

    site.open();
    spin = qobject_cast<QSpinBox *>(site.editor->getCellWidget());
    // From now on the delegate stores under the display role. A value written there is no edit, so
    // the same signal leaves the editor unmodified.
    delegate.role = Qt::DisplayRole;
    spin->setValue(50);
    emit delegate.commitData(spin);
    QVERIFY(!site.editor->isContextModified());
    // A write under a role that the fake model does not keep is refused with false, so a delegate
    // can tell that it had no effect.
    QVERIFY(!fake->setData(adapter->fakeIndex(), 1, Qt::ToolTipRole));
    // A widget that no editor of the repository owns is ignored.
    QSpinBox stranger;
    emit delegate.commitData(&stranger);
    QVERIFY(!site.editor->isContextModified());
}

QTEST_MAIN(GridEditorsTest)
#include "tst_grideditors.moc"
