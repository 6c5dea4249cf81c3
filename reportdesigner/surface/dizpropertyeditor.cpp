/*
 * Shows the geometry of the current section and item in a two-column table and writes typed values
 * back to them. Values flow in through setSection and setItem, which fill the model's cells. An
 * edit flows out through the delegate, whose setModelData changes a cell; the model's itemChanged
 * signal then brings it to the slot of that name, which applies it to the section or the item.
 * Both directions share m_busy: while it is set, cell changes are not taken for edits, and new
 * sections or items are not taken in.
 */
#include "dizpropertyeditor.h"

#include "dizmainwindow.h"

#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizsectionscene.h"
#include "vedadoitem.h"
#include "vedadolineitem.h"
#include "vedadoscale.h"
#include "vedadoutils.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int decimals = 4;
// Upper end of what a millimetre cell accepts; the lower end is 0, so a negative length or
// position cannot be typed.
constexpr double maximumMillimetres = 5000;
constexpr double spinStep = 0.1;
constexpr int propertyColumnWidth = 130;
constexpr int valueColumnWidth = 110;

enum Column : int { PropertyColumn = 0, ValueColumn = 1 };

// Indexed by DIZPropertyEditor::Row, so the order here must follow that enum. The texts are only
// marked for translation; setupModel translates them when it builds the rows.
const char *const rowNames[DIZPropertyEditor::RowCount] = {
    QT_TRANSLATE_NOOP("DIZPropertyEditor", "Section type"), QT_TRANSLATE_NOOP("DIZPropertyEditor", "Section height"),
    QT_TRANSLATE_NOOP("DIZPropertyEditor", "Object name"),  QT_TRANSLATE_NOOP("DIZPropertyEditor", "X position"),
    QT_TRANSLATE_NOOP("DIZPropertyEditor", "Y position"),   QT_TRANSLATE_NOOP("DIZPropertyEditor", "X2 position"),
    QT_TRANSLATE_NOOP("DIZPropertyEditor", "Y2 position"),  QT_TRANSLATE_NOOP("DIZPropertyEditor", "Width"),
    QT_TRANSLATE_NOOP("DIZPropertyEditor", "Height"),       QT_TRANSLATE_NOOP("DIZPropertyEditor", "Z-value"),
};

} // namespace

// The delegate

DIZPropertyEditorItemDelegate::DIZPropertyEditorItemDelegate(DIZPropertyEditor *editor)
    : QItemDelegate(editor), m_editor(editor)
{}

// Also true for the section type and the object name, which hold text. That does no harm, as
// setupModel makes their cells read-only and no editor opens on them.
bool DIZPropertyEditorItemDelegate::isMetricProperty(int row)
{
    return row != DIZPropertyEditor::ZValue;
}

QWidget *DIZPropertyEditorItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    if (index.column() != ValueColumn || !isMetricProperty(index.row()))
        return QItemDelegate::createEditor(parent, option, index);
    auto *spinBox = new QDoubleSpinBox(parent);
    spinBox->setRange(0, maximumMillimetres);
    spinBox->setSingleStep(spinStep);
    spinBox->setDecimals(decimals);
    return spinBox;
}

void DIZPropertyEditorItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor))
        spinBox->setValue(index.data(Qt::EditRole).toDouble());
    else
        QItemDelegate::setEditorData(editor, index);
}

void DIZPropertyEditorItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                 const QModelIndex &index) const
{
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spinBox) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Text still being typed may not have reached the spin box's value yet; without this the cell
    // could get the earlier number.
    spinBox->interpretText();
    // The model signals at once, so itemChanged has already applied the value when the document is
    // marked as modified below.
    model->setData(index, spinBox->value(), Qt::EditRole);
    if (DIZDocument *document = m_editor->document())
        document->setModified(true);
}

void DIZPropertyEditorItemDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                                                const QRect &rect, const QString &text) const
{
    // The text decides, not the row: whatever parses as a number gets 4 decimals, so a stacking
    // value of 3 shows as 3.0000. The %L1 adds the locale's separators, and 1234.5 becomes
    // 1,234.5000 in an English locale.
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    QItemDelegate::drawDisplay(painter, option, rect,
                               isNumber ? QStringLiteral("%L1").arg(value, 0, 'f', decimals) : text);
}

// The editor

DIZPropertyEditor::DIZPropertyEditor(DIZMainWindow *mainWindow, Qt::WindowFlags flags)
    : QDockWidget(mainWindow, flags), m_mainWindow(mainWindow)
{
    // QMainWindow saves and restores the place of a dock by its object name, so a changed name
    // would lose a place saved under the old one.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DIZPropertyEditor"));
    setWindowTitle(tr("Geometry editor"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    m_contents = new QWidget(this);
    m_contents->setObjectName(QStringLiteral("dockWidgetContents"));
    m_layout = new QVBoxLayout(m_contents);
    m_layout->setObjectName(QStringLiteral("vboxLayout"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new QTableView(m_contents);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setAlternatingRowColors(true);
    m_layout->addWidget(m_tableView);
    setWidget(m_contents);

    // The cells must exist before the rows are disabled further down, as setRowsEnabled uses them
    // without a null check.
    m_model = new QStandardItemModel(RowCount, 2, this);
    setupModel();
    m_tableView->setModel(m_model);
    m_tableView->verticalHeader()->hide();
    m_tableView->setColumnWidth(PropertyColumn, propertyColumnWidth);
    m_tableView->setColumnWidth(ValueColumn, valueColumnWidth);
    // The values take what the dock gives beyond the names, so that a long section caption shows whole.
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    // The view does not take ownership of its delegate; the delegate is a child of this dock and
    // goes with it.
    m_tableView->setItemDelegate(new DIZPropertyEditorItemDelegate(this));
    setSectionPropsEnabled(false);
    setItemPropsEnabled(false);
    // Connected last, since filling the cells and disabling the rows also make the model signal
    // changes.
    connect(m_model, &QStandardItemModel::itemChanged, this, &DIZPropertyEditor::itemChanged);
}

void DIZPropertyEditor::setupModel()
{
    m_model->setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    for (int row = 0; row < RowCount; ++row) {
        auto *name = new QStandardItem(tr(rowNames[row]));
        name->setEditable(false);
        m_model->setItem(row, PropertyColumn, name);
        auto *value = new QStandardItem;
        if (row == SectionType || row == ObjectName) {
            value->setEditable(false);
        } else {
            value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setData(row == ZValue ? QVariant(0) : QVariant(0.0), Qt::EditRole);
        }
        m_model->setItem(row, ValueColumn, value);
    }
}

// Rows 1 and 3 to 8, those in millimetres. The stacking value in row 9 is a number too but answers
// false. The range test relies on the order of the Row enum.
bool DIZPropertyEditor::isNumericRow(int row)
{
    return row == SectionHeight || (row >= XPosition && row <= Height);
}

QString DIZPropertyEditor::displayNumber(double value)
{
    return QString::number(VedadoUtils::fround(value, decimals), 'f', decimals);
}

void DIZPropertyEditor::setDocument(DIZDocument *document)
{
    m_document = document;
}

DIZDocument *DIZPropertyEditor::document() const
{
    return m_document;
}

DIZDesignSection *DIZPropertyEditor::section() const
{
    return m_section;
}

// The change makes the model signal, so a caller that only shows a value must hold m_busy;
// otherwise itemChanged takes it for a typed one.
void DIZPropertyEditor::setValue(int row, const QVariant &value)
{
    m_model->item(row, ValueColumn)->setData(value, Qt::EditRole);
}

// Both ends are included. Enabling a cell also makes the model signal a change, which is why
// setSection and setItem raise m_busy before they come here.
void DIZPropertyEditor::setRowsEnabled(int first, int last, bool enabled)
{
    for (int row = first; row <= last; ++row) {
        for (int column = PropertyColumn; column <= ValueColumn; ++column)
            m_model->item(row, column)->setEnabled(enabled);
    }
}

void DIZPropertyEditor::setSectionPropsEnabled(bool enabled)
{
    setRowsEnabled(SectionType, SectionHeight, enabled);
}

void DIZPropertyEditor::setItemPropsEnabled(bool enabled)
{
    setRowsEnabled(ObjectName, ZValue, enabled);
}

void DIZPropertyEditor::setSectionType(const QString &type)
{
    setValue(SectionType, type);
    // The dock widens, within half its window, until the caption shows whole; it never narrows on its own.
    const QAbstractItemView *view = m_tableView;
    // The hint is asked through the base class because QTableView makes it protected. With columns
    // of 130 and 200, a frame of 1 and a scroll bar of 15, 347 is needed: a window 1000 wide
    // allows it, one 600 wide stops it at 300.
    const int needed = m_tableView->columnWidth(PropertyColumn) + view->sizeHintForColumn(ValueColumn)
                       + 2 * m_tableView->frameWidth() + m_tableView->verticalScrollBar()->sizeHint().width();
    const int bound = m_mainWindow ? m_mainWindow->width() / 2 : needed;
    if (qMin(needed, bound) > m_tableView->minimumWidth())
        m_tableView->setMinimumWidth(qMin(needed, bound));
}

void DIZPropertyEditor::setSectionHeight(double mm)
{
    setValue(SectionHeight, VedadoUtils::fround(mm, decimals));
}

void DIZPropertyEditor::setItemName(const QString &name)
{
    setValue(ObjectName, name);
}

void DIZPropertyEditor::setItemPosition(const QPointF &mm)
{
    setValue(XPosition, displayNumber(mm.x()));
    setValue(YPosition, displayNumber(mm.y()));
}

void DIZPropertyEditor::setItemPosition2(const QPointF &mm)
{
    setValue(X2Position, displayNumber(mm.x()));
    setValue(Y2Position, displayNumber(mm.y()));
}

void DIZPropertyEditor::setItemSize(const QSizeF &mm)
{
    setValue(Width, displayNumber(mm.width()));
    setValue(Height, displayNumber(mm.height()));
}

void DIZPropertyEditor::setItemZValue(double z)
{
    setValue(ZValue, z);
}

void DIZPropertyEditor::setSection(DIZDesignSection *section)
{
    // A call that comes back while an edit is being applied is dropped whole: the current section
    // stays, and so do the cells.
    if (m_busy)
        return;
    m_section = section;
    m_busy = true;
    setSectionPropsEnabled(section != nullptr);
    DIZSectionScene *scene = section ? section->sectionScene() : nullptr;
    setSectionType(scene ? scene->caption() : QStringLiteral("-"));
    setSectionHeight(scene ? scene->height() : 0.0);
    m_busy = false;
}

void DIZPropertyEditor::setItem(VedadoItem *item)
{
    if (m_busy)
        return;
    // A plain pointer, unlike the section and the document, so nothing here notices when the item
    // is deleted. Pass null or another item before that.
    m_item = item;
    m_busy = true;
    setItemPropsEnabled(item != nullptr);
    if (item) {
        item->updateForSave();
        setItemName(item->tag());
        setItemSize(item->metricSize());
        setItemPosition(item->metricPosition());
        // Only a line has a second end point; other items show 0 in both rows.
        setItemPosition2(item->objectType() == VedadoItem::Line ? static_cast<VedadoLineItem *>(item)->metricPos2()
                                                                : QPointF());
        setItemZValue(item->zValue());
    } else {
        setItemName(QStringLiteral("-"));
        setItemSize(QSizeF(0, 0));
        setItemPosition(QPointF());
        setItemPosition2(QPointF());
        setItemZValue(0);
    }
    m_busy = false;
}

void DIZPropertyEditor::itemChanged(QStandardItem *cell)
{
    // Item edits need the section's scene as well, because moves and resizes are recorded through
    // it.
    if (m_busy || !m_section || !m_section->sectionScene() || !cell)
        return;
    DIZSectionScene *scene = m_section->sectionScene();
    const int row = cell->row();
    // A locked item neither moves nor resizes, whatever is typed: the row shows the item as it stands again.
    if (m_item && m_item->isLocked() && row >= XPosition && row <= Height) {
        // Must come before m_busy is set, or setItem would return without restoring the cells.
        setItem(m_item);
        return;
    }
    // Applying the value may lead back to setSection or setItem, which then leave the cells alone.
    // Every path from here must reach the reset at the end, or the editor would stop responding.
    m_busy = true;
    const double value = cell->data(Qt::EditRole).toDouble();
    if (row == SectionHeight) {
        m_section->setHeightMM(value);
        if (m_document)
            m_document->adjustContent();
    } else if (m_item && row >= XPosition && row <= ZValue) {
        switch (row) {
        case XPosition:
        case YPosition: {
            // The cell gives one coordinate, the item keeps the other: with the item at (10, 20),
            // typing 15 for X moves it to (15, 20). The exact position is worked out from the
            // stored millimetres, so those are set first.
            QPointF position = m_item->metricPosition();
            (row == XPosition ? position.rx() : position.ry()) = value;
            m_item->setMetricPosition(position);
            // Typed millimetres are meant exactly: whole pixels, past the grid.
            m_item->setExactPos(VedadoScale().mmToPoint(m_item->metricPosition()));
            // Only the edited item moved, so only it is recorded.
            scene->moveItemCommand(m_item, false);
            break;
        }
        case X2Position:
        case Y2Position:
            if (m_item->objectType() == VedadoItem::Line) {
                auto *line = static_cast<VedadoLineItem *>(m_item);
                if (row == X2Position)
                    line->setMetricX2(value);
                else
                    line->setMetricY2(value);
                line->updatePosition();
            }
            break;
        case Width:
        case Height: {
            // As with the position, the side that was not typed keeps its value.
            QSizeF size = m_item->metricSize();
            (row == Width ? size.rwidth() : size.rheight()) = value;
            m_item->setMetricSize(size);
            m_item->updateSize();
            scene->resizeItemCommand(m_item);
            break;
        }
        case ZValue:
            // Stacking values are taken as whole numbers, so the cell is read again as an int.
            m_item->setZValue(cell->data(Qt::EditRole).toInt());
            break;
        default:
            break;
        }
    }
    m_busy = false;
}
