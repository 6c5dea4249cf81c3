/*
 * Holds a font, a colour and an alignment as the current text formatting and passes them between
 * the controls and the items. fontChanged, colorChanged and alignmentChanged show values and store
 * them; applyChangesToManager and reset feed them. The slots update the stored value after a user
 * action and call applyChanges with a change code, and applyChangesToItem writes to one item.
 * Showing a value cannot start a change by itself, because the slots hang on triggered and
 * textActivated, which Qt emits for user actions and not for setChecked or setCurrentIndex.
 * Toolbar and menu share the same actions, so both show the same state.
 */
#include "diztextpropertymanager.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "vedadodef.h"
#include "vedadolabelitem.h"
#include "vedadopageoption.h"
#include "vedadoscale.h"
#include "vedadotextitem.h"
#include "vedadoutils.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>

namespace {

constexpr int swatchSide = 14;
constexpr int sizeComboMinimumWidth = 60;
/// QFont's weights: what the toolbar shows as bold, and what it writes.
constexpr int boldThreshold = 57;

QIcon designerIcon(const char *name)
{
    return QIcon(QStringLiteral(":/designer/images/24x24/") + QLatin1String(name));
}

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(swatchSide, swatchSide);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// The parent owns the action. For the alignment buttons that is their action group, for the others
// the manager.
QAction *checkable(QObject *parent, const QIcon &icon, const QString &text)
{
    auto *action = new QAction(icon, text, parent);
    action->setCheckable(true);
    return action;
}

// Guards the casts to VedadoLabelItem, so a Field has to be one as well as a Label.
bool isLabelKind(int type)
{
    return type == VedadoItem::Label || type == VedadoItem::Field;
}

} // namespace

// The actions are created here and not in buildToolBar or buildMenu, so setEnabled and the showing
// methods can use them before either has run.
DIZTextPropertyManager::DIZTextPropertyManager(DIZMainWindow *mainWindow) : DIZPropertyManager(mainWindow)
{
    m_actionBold = checkable(this, designerIcon("textbold.png"), tr("&Bold"));
    m_actionBold->setShortcut(Qt::CTRL | Qt::Key_B);
    QFont bold;
    bold.setWeight(QFont::Bold);
    // The entry is drawn in the style it applies, so the menu previews bold; italic and underline
    // do the same.
    m_actionBold->setFont(bold);
    connect(m_actionBold, &QAction::triggered, this, &DIZTextPropertyManager::textBold);

    m_actionItalic = checkable(this, designerIcon("textitalic.png"), tr("&Italic"));
    m_actionItalic->setShortcut(Qt::CTRL | Qt::Key_I);
    QFont italic;
    italic.setItalic(true);
    m_actionItalic->setFont(italic);
    connect(m_actionItalic, &QAction::triggered, this, &DIZTextPropertyManager::textItalic);

    m_actionUnderline = checkable(this, designerIcon("textunderline.png"), tr("&Underline"));
    m_actionUnderline->setShortcut(Qt::CTRL | Qt::Key_U);
    QFont underline;
    underline.setUnderline(true);
    m_actionUnderline->setFont(underline);
    connect(m_actionUnderline, &QAction::triggered, this, &DIZTextPropertyManager::textUnderline);

    m_horizontalGroup = new QActionGroup(this);
    // Exclusive, so checking one button clears the others of its group. Horizontal and vertical
    // have a group each, which lets one button of both stay checked together.
    m_horizontalGroup->setExclusive(true);
    m_actionLeft = checkable(m_horizontalGroup, designerIcon("textleft.png"), tr("Left"));
    m_actionLeft->setStatusTip(tr("Align text to left"));
    m_actionCenter = checkable(m_horizontalGroup, designerIcon("textcenter.png"), tr("Center"));
    m_actionCenter->setStatusTip(tr("Align text to center horizontally"));
    m_actionRight = checkable(m_horizontalGroup, designerIcon("textright.png"), tr("Right"));
    m_actionRight->setStatusTip(tr("Align text to right"));
    m_actionJustify = checkable(m_horizontalGroup, designerIcon("textjustify.png"), tr("Justify"));
    m_actionJustify->setStatusTip(tr("Align text to justify"));
    for (QAction *action : {m_actionLeft, m_actionCenter, m_actionRight, m_actionJustify})
        m_horizontalGroup->addAction(action);
    // One connection serves the whole group; the slot tells the buttons apart by the action it
    // receives.
    connect(m_horizontalGroup, &QActionGroup::triggered, this, &DIZTextPropertyManager::textAlignHorizontal);

    m_verticalGroup = new QActionGroup(this);
    m_verticalGroup->setExclusive(true);
    m_actionTop = checkable(m_verticalGroup, designerIcon("texttop.png"), tr("Top"));
    m_actionTop->setStatusTip(tr("Align text to top"));
    m_actionMiddle = checkable(m_verticalGroup, designerIcon("textvcenter.png"), tr("Middle"));
    m_actionMiddle->setStatusTip(tr("Align text to center vertically"));
    m_actionBottom = checkable(m_verticalGroup, designerIcon("textbottom.png"), tr("Bottom"));
    m_actionBottom->setStatusTip(tr("Align text to bottom"));
    for (QAction *action : {m_actionTop, m_actionMiddle, m_actionBottom})
        m_verticalGroup->addAction(action);
    connect(m_verticalGroup, &QActionGroup::triggered, this, &DIZTextPropertyManager::textAlignVertical);

    m_actionTextColor = new QAction(swatch(Qt::black), tr("Text &color..."), this);
    connect(m_actionTextColor, &QAction::triggered, this, &DIZTextPropertyManager::textColor);
}

// Finds the action that belongs to a change code, or null for a code without one, such as
// FontFamily or FontSize, which have combos instead. The alignment counts only with the code
// Alignment.
QAction *DIZTextPropertyManager::action(int change, Qt::Alignment alignment) const
{
    switch (change) {
    case Bold:
        return m_actionBold;
    case Italic:
        return m_actionItalic;
    case Underline:
        return m_actionUnderline;
    case TextColor:
        return m_actionTextColor;
    case Alignment:
        // The horizontal flags are tested first, so AlignLeft | AlignTop gives the Left action. To
        // get a vertical action, pass a vertical flag alone.
        if (alignment & Qt::AlignLeft)
            return m_actionLeft;
        if (alignment & Qt::AlignHCenter)
            return m_actionCenter;
        if (alignment & Qt::AlignRight)
            return m_actionRight;
        if (alignment & Qt::AlignJustify)
            return m_actionJustify;
        if (alignment & Qt::AlignTop)
            return m_actionTop;
        if (alignment & Qt::AlignVCenter)
            return m_actionMiddle;
        if (alignment & Qt::AlignBottom)
            return m_actionBottom;
        return nullptr;
    default:
        return nullptr;
    }
}

void DIZTextPropertyManager::buildToolBar(QToolBar *toolbar)
{
    m_toolbar = toolbar;
    if (!toolbar)
        return;
    m_comboFont = new QFontComboBox(toolbar);
    toolbar->addWidget(m_comboFont);
    // textActivated reports the user's choice only, so fontChanged can select an entry without
    // calling textFamily.
    connect(m_comboFont, &QComboBox::textActivated, this, &DIZTextPropertyManager::textFamily);
    toolbar->addSeparator();

    m_comboSize = new QComboBox(toolbar);
    m_comboSize->setObjectName(QStringLiteral("comboSize"));
    m_comboSize->setEditable(true);
    m_comboSize->setMinimumWidth(sizeComboMinimumWidth);
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_comboSize->addItem(QString::number(size));
    // findText gives -1 when the application's size is not among the standard sizes, and the combo
    // then has no current entry.
    m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(QApplication::font().pointSize())));
    toolbar->addWidget(m_comboSize);
    connect(m_comboSize, &QComboBox::textActivated, this, &DIZTextPropertyManager::textSize);
    toolbar->addSeparator();

    toolbar->addAction(m_actionBold);
    toolbar->addAction(m_actionItalic);
    toolbar->addAction(m_actionUnderline);
    toolbar->addSeparator();
    toolbar->addActions(m_horizontalGroup->actions());
    toolbar->addActions(m_verticalGroup->actions());
    toolbar->addSeparator();
    toolbar->addAction(m_actionTextColor);
}

// Adds the same action objects as buildToolBar, so a check mark set through one place shows in the
// other. The font and size combos have no counterpart here.
void DIZTextPropertyManager::buildMenu(QMenu *menu)
{
    m_menu = menu;
    if (!menu)
        return;
    menu->addAction(m_actionBold);
    menu->addAction(m_actionItalic);
    menu->addAction(m_actionUnderline);
    menu->addSeparator();
    menu->addActions(m_horizontalGroup->actions());
    menu->addSeparator();
    menu->addActions(m_verticalGroup->actions());
    menu->addSeparator();
    menu->addAction(m_actionTextColor);
}

void DIZTextPropertyManager::setEnabled(bool enabled)
{
    for (QAction *action : {m_actionLeft, m_actionRight, m_actionCenter, m_actionJustify, m_actionTop, m_actionMiddle,
                            m_actionBottom, m_actionBold, m_actionItalic, m_actionUnderline, m_actionTextColor})
        action->setEnabled(enabled);
    // The combos are null until buildToolBar has been given a toolbar, while the actions always
    // exist.
    if (m_comboFont)
        m_comboFont->setEnabled(enabled);
    if (m_comboSize)
        m_comboSize->setEnabled(enabled);
}

// Showing

void DIZTextPropertyManager::fontChanged(const QFont &font)
{
    // QFontInfo names the family the system really uses, so a font that is not installed shows as
    // its substitute. m_font below still keeps the family that was asked for.
    if (m_comboFont)
        m_comboFont->setCurrentIndex(
            m_comboFont->findText(QFontInfo(font).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A size missing from the list clears the selection. So does a font set in pixels, whose
    // pointSize is -1.
    if (m_comboSize)
        m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(font.pointSize())));
    m_actionBold->setChecked(font.weight() > boldThreshold);
    // An oblique font shows as italic too, since anything but StyleNormal counts.
    m_actionItalic->setChecked(font.style() != QFont::StyleNormal);
    m_actionUnderline->setChecked(font.underline());
    m_font = font;
}

// Checks at most one button for each direction: AlignRight | AlignVCenter checks Right and Middle.
// The exclusive groups clear the buttons checked before. A direction without a flag leaves its
// buttons as they are.
void DIZTextPropertyManager::alignmentChanged(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        m_actionLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        m_actionCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        m_actionRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        m_actionJustify->setChecked(true);
    if (alignment & Qt::AlignTop)
        m_actionTop->setChecked(true);
    else if (alignment & Qt::AlignVCenter)
        m_actionMiddle->setChecked(true);
    else if (alignment & Qt::AlignBottom)
        m_actionBottom->setChecked(true);
    m_alignment = alignment;
}

void DIZTextPropertyManager::colorChanged(const QColor &color)
{
    m_actionTextColor->setIcon(swatch(color));
    // Kept as the colour the dialog in textColor opens with and the one applyChangesToItem writes.
    m_color = color;
}

void DIZTextPropertyManager::applyChangesToManager(VedadoItem *item)
{
    if (!item)
        return;
    if (isLabelKind(item->type())) {
        const auto *label = static_cast<VedadoLabelItem *>(item);
        fontChanged(label->font());
        colorChanged(label->foreColor());
        alignmentChanged(label->alignment());
    } else if (item->type() == VedadoItem::Text) {
        const auto *text = static_cast<VedadoTextItem *>(item);
        fontChanged(text->font());
        colorChanged(text->foreColor());
    } else {
        // Other kinds of item leave the controls, the stored values and the enabled state
        // untouched.
        return;
    }
    setEnabled(true);
}

void DIZTextPropertyManager::reset()
{
    // Without a document there is no default font to read, and the font shown before stays.
    if (document())
        fontChanged(document()->reportDef()->option()->defaultFont());
    alignmentChanged(Qt::AlignLeft);
}

// Changing

void DIZTextPropertyManager::textFamily(const QString &family)
{
    m_font.setFamily(family);
    applyChanges(FontFamily);
}

void DIZTextPropertyManager::textSize(const QString &size)
{
    const double points = VedadoScale::boundedFontSize(size.toDouble());
    if (points <= 0) {
        // A typed text that is no size changes no item: sent on, it would give every selected item the size of the
        // first. The list drops what the combo added of it and shows the size in use again.
        if (m_comboSize) {
            // An editable combo by default adds an entered text to its list before it reports it,
            // so a typed "abc" is found here. Standard sizes are never removed, because they
            // belong to the list.
            const int typed = m_comboSize->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (typed >= 0 && !QFontDatabase::standardSizes().contains(size.toInt()))
                m_comboSize->removeItem(typed);
            // Looked up after the removal, since removing an entry can shift the indexes.
            m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(m_font.pointSize())));
        }
        return;
    }
    m_font.setPointSizeF(points);
    applyChanges(FontSize);
}

void DIZTextPropertyManager::textBold()
{
    // Qt has already toggled the action when triggered arrives, so isChecked gives the new state.
    // textItalic and textUnderline rely on the same order.
    m_font.setWeight(m_actionBold->isChecked() ? QFont::Bold : QFont::Normal);
    applyChanges(Bold);
}

void DIZTextPropertyManager::textItalic()
{
    m_font.setStyle(m_actionItalic->isChecked() ? QFont::StyleItalic : QFont::StyleNormal);
    applyChanges(Italic);
}

void DIZTextPropertyManager::textUnderline()
{
    m_font.setUnderline(m_actionUnderline->isChecked());
    applyChanges(Underline);
}

void DIZTextPropertyManager::textAlignHorizontal(QAction *action)
{
    // Left is the result for any action that is not one of the three tested below.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (action == m_actionCenter)
        horizontal = Qt::AlignHCenter;
    else if (action == m_actionRight)
        horizontal = Qt::AlignRight;
    else if (action == m_actionJustify)
        horizontal = Qt::AlignJustify;
    // Only the horizontal part is replaced. With AlignRight | AlignBottom stored, a click on
    // Center gives AlignHCenter | AlignBottom. textAlignVertical does the mirror image, so neither
    // direction loses the other's setting.
    m_alignment = VedadoUtils::verticalAlignment(m_alignment) | horizontal;
    applyChanges(Alignment);
}

void DIZTextPropertyManager::textAlignVertical(QAction *action)
{
    Qt::Alignment vertical = Qt::AlignTop;
    if (action == m_actionMiddle)
        vertical = Qt::AlignVCenter;
    else if (action == m_actionBottom)
        vertical = Qt::AlignBottom;
    m_alignment = VedadoUtils::horizontalAlignment(m_alignment) | vertical;
    applyChanges(Alignment);
}

void DIZTextPropertyManager::textColor()
{
    const QColor color = QColorDialog::getColor(m_color, mainWindow(), QString());
    // A cancelled dialog gives an invalid colour; the stored colour and the items stay as they
    // are.
    if (!color.isValid())
        return;
    colorChanged(color);
    applyChanges(TextColor);
}

void DIZTextPropertyManager::applyChangesToItem(VedadoItem *item, int change)
{
    if (!item || item->type() <= VedadoItem::NoItem)
        return;
    if (isLabelKind(item->type())) {
        // A change of the shape manager is none of a label's business.
        if (change > TextColor)
            return;
        auto *label = static_cast<VedadoLabelItem *>(item);
        // Starts from the label's own font and overwrites only the property named by the change
        // code. Making several labels bold therefore leaves each its own family and size; copying
        // m_font whole would give them all the same.
        QFont font = label->font();
        // Everything makes each of the tests below succeed, so the label takes all the stored
        // formatting at once.
        const bool all = change == Everything;
        if (all || change == FontFamily)
            font.setFamily(m_font.family());
        if (all || change == FontSize)
            font.setPointSize(m_font.pointSize());
        if (all || change == Bold)
            font.setWeight(m_font.weight() > boldThreshold ? QFont::Bold : QFont::Normal);
        // An oblique style is written as StyleItalic, matching what the Italic button shows.
        if (all || change == Italic)
            font.setStyle(m_font.style() != QFont::StyleNormal ? QFont::StyleItalic : QFont::StyleNormal);
        if (all || change == Underline)
            font.setUnderline(m_font.underline());
        label->setFont(font);
        if (all || change == Alignment)
            label->setAlignment(m_alignment);
        if (all || change == TextColor)
            label->setForeColor(m_color);
        // Comes after the font and alignment are set, so that the label is sized with its new
        // formatting.
        label->adjustSize();
    } else if (item->type() == VedadoItem::Text) {
        // The same cutoff as for labels. It relies on the numbering of the codes: a text code
        // numbered above TextColor would be dropped here.
        if (change > TextColor)
            return;
        auto *text = static_cast<VedadoTextItem *>(item);
        // Unlike a label, a text item takes the stored font, colour and alignment together,
        // whichever text code arrived.
        text->setFont(m_font);
        text->setForeColor(m_color);
        text->setAlignment(m_alignment);
        // The document took the item's style as its defaults when it was filled; fill it again, so that the surface
        // shows the text as the report will.
        if (text->isUsedDefaultFont() && !text->document()->isEmpty() && !text->documentTemplate().isEmpty())
            text->setHtml(text->documentTemplate());
    } else {
        return;
    }
    // Reached only after a label, field or text was written to; the early returns above report no
    // change.
    itemChanged(item);
}
