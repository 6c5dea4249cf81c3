/*
 * Presents the cells of a cross table as a flat table, one row per cell kind and one column per
 * property, so that generic item-view code can edit them. Whole cells go in through setCell() and
 * come out through cell(), while data() and setData() read and change single properties of the
 * same stored cells. Both methods treat the border columns first, by arithmetic on the column
 * number, and the remaining columns in a switch. Enumerated properties are edited as combo
 * indexes, which DIZEnumData translates, and colours as names.
 */
#include "dizcrosstabcellmodel.h"

#include "dizenumdata.h"

namespace {

// Every index of the model carries it; nothing reads it.
constexpr quintptr indexId = 1550;
// Covers Qt's left, right, centre, justify and absolute flags; the vertical mask below covers top,
// bottom, centre and baseline. The two don't overlap, so each axis can be changed alone.
constexpr int horizontalBits = 0x1F;
constexpr int verticalBits = 0x1E0;
constexpr int boldThreshold = 57;
constexpr char defaultFormat = 'f';
constexpr ushort latin1Limit = 256;
// The columns of the four borders form one unbroken block, BorderColumns for each border, in the
// order of BorderPos. The column arithmetic in data() and setData() depends on this layout.
constexpr int borderBlockStart = DIZCrossTabCellModel::BorderTopStyle;
constexpr int borderBlockEnd = borderBlockStart + 4 * DIZCrossTabCellModel::BorderColumns;

// The values are offsets within one border's columns, so they must follow the column order of the
// model.
enum BorderProperty : int { BorderStyle = 0, BorderWidth = 1, BorderColor = 2, BorderEnabled = 3 };

// Indexed by row, so the order must match the cell types that the constructor assigns. The macro
// only marks the texts for extraction; cellName() translates them when asked.
constexpr const char *cellNames[] = {
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Corner header"),
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Column header"),
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Side summary header"),
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Row header"),
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Data"),
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Side summary data"),
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Bottom summary header"),
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Bottom summary data"),
    QT_TRANSLATE_NOOP("DIZCrossTabCellModel", "Cross summary data"),
};

// Display and edit roles share one value, and other roles such as fonts or decorations get
// nothing.
bool isValueRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

QVariant borderData(const VedadoCrossTabItemCell::Border &border, int property)
{
    switch (property) {
    case BorderStyle:
        return int(border.pen.style());
    case BorderWidth:
        return border.width;
    case BorderColor:
        // The name has the form #rrggbb, so alpha is left out of what is read.
        return border.pen.color().name();
    default:
        return border.enabled;
    }
}

void setBorderData(VedadoCrossTabItemCell::Border &border, int property, const QVariant &value)
{
    switch (property) {
    case BorderStyle:
        border.pen.setStyle(DIZEnumData::indexToPenStyle(value.toInt()));
        break;
    case BorderWidth:
        border.width = value.toDouble();
        break;
    case BorderColor:
        border.pen.setColor(QColor(value.toString()));
        break;
    default:
        border.enabled = value.toBool();
    }
}

} // namespace

DIZCrossTabCellModel::DIZCrossTabCellModel(QObject *parent) : QAbstractItemModel(parent)
{
    // A cell's type equals its row number, which ties the row order to the CellType enumeration.
    for (int i = 0; i < int(m_cells.size()); ++i)
        m_cells[i].cellType = static_cast<VedadoCrossTabItemCell::CellType>(i);
}

QModelIndex DIZCrossTabCellModel::index(int row, int column, const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    if (row < 0 || row >= int(m_cells.size()) || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column, indexId);
}

QModelIndex DIZCrossTabCellModel::parent(const QModelIndex &index) const
{
    // The table is flat, so no cell has a parent.
    Q_UNUSED(index)
    return {};
}

int DIZCrossTabCellModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(m_cells.size());
}

int DIZCrossTabCellModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QVariant DIZCrossTabCellModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1 and is caught here too.
    if (!isValueRole(role) || index.row() < 0 || index.row() >= int(m_cells.size()))
        return {};
    const VedadoCrossTabItemCell &cell = m_cells[index.row()];
    const int column = index.column();
    if (column >= borderBlockStart && column < borderBlockEnd) {
        // The quotient picks the border and the remainder its property: an offset of BorderColumns
        // + 2 is the colour of the border at position 1.
        const int offset = column - borderBlockStart;
        return borderData(cell.border(static_cast<VedadoCrossTabItemCell::BorderPos>(offset / BorderColumns)),
                          offset % BorderColumns);
    }
    switch (column) {
    case CellName:
        return cellName(index.row());
    case AlignH:
        // The other axis must be masked out before the lookup: right plus vertical centre is 0x82,
        // which gives 0x02 here and 0x80 for AlignV.
        return DIZEnumData::alignToIndex(cell.alignment & Qt::Alignment(horizontalBits));
    case AlignV:
        return DIZEnumData::alignToIndex(cell.alignment & Qt::Alignment(verticalBits));
    case FontFamily:
        return cell.font.family();
    case FontSize:
        // Qt reports -1 for a font whose size was set in pixels.
        return cell.font.pointSize();
    case FontBold:
        return cell.font.weight() > boldThreshold;
    case FontItalic:
        // Oblique counts as italic as well.
        return cell.font.style() != QFont::StyleNormal;
    case FontUnderline:
        return cell.font.underline();
    case ForeColor:
        return cell.textColor.name();
    case FillColor:
        return cell.brush.color().name();
    case FillStyle:
        return int(cell.brush.style());
    case BackgroundMode:
        return cell.bgMode;
    case FormatString:
        return cell.formatString;
    case FieldWidth:
        return cell.fieldWidth;
    case Format:
        // Plain char may be signed, so a letter above 127 goes through uchar first; otherwise 0xE9
        // could widen to a wrong code instead of 233.
        return QString(QChar(uchar(cell.format)));
    case Precision:
        return cell.precision;
    case BlankIfZero:
        return cell.blankIfZero;
    case Localized:
        return cell.localized;
    case Formatting:
        return cell.formatting;
    case FillChar:
        return QString(cell.fillChar);
    case DataType:
        return int(cell.dataType);
    case Text:
        return cell.text;
    case Rotation:
        return cell.rotation;
    default:
        return {};
    }
}

bool DIZCrossTabCellModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isValueRole(role))
        return false;
    if (index.row() < 0 || index.row() >= int(m_cells.size()))
        return true;
    VedadoCrossTabItemCell &cell = m_cells[index.row()];
    const int column = index.column();
    // Uses the same split as data(), so a border column reads and writes the same member.
    if (column >= borderBlockStart && column < borderBlockEnd) {
        const int offset = column - borderBlockStart;
        setBorderData(cell.border(static_cast<VedadoCrossTabItemCell::BorderPos>(offset / BorderColumns)),
                      offset % BorderColumns, value);
        return true;
    }
    switch (column) {
    case AlignH:
        // Keeps the vertical flags and replaces the horizontal ones: 0x82 (right, vertical centre)
        // is cut to 0x80, and choosing left makes it 0x81.
        cell.alignment = (cell.alignment & Qt::Alignment(verticalBits)) | DIZEnumData::indexToAlignH(value.toInt());
        break;
    case AlignV:
        cell.alignment = (cell.alignment & Qt::Alignment(horizontalBits)) | DIZEnumData::indexToAlignV(value.toInt());
        break;
    case FontFamily:
        cell.font.setFamily(value.toString());
        break;
    case FontSize:
        cell.font.setPointSize(value.toInt());
        break;
    case FontBold:
        // The column is a plain yes or no, so writing it reduces any other weight to bold or
        // normal.
        cell.font.setWeight(value.toBool() ? QFont::Bold : QFont::Normal);
        break;
    case FontItalic:
        // Writing true to an oblique font turns it into italic.
        cell.font.setStyle(value.toBool() ? QFont::StyleItalic : QFont::StyleNormal);
        break;
    case FontUnderline:
        cell.font.setUnderline(value.toBool());
        break;
    case ForeColor:
        cell.textColor = QColor(value.toString());
        break;
    case FillColor:
        cell.brush.setColor(QColor(value.toString()));
        break;
    case FillStyle:
        cell.brush.setStyle(DIZEnumData::indexToBrushStyle(value.toInt()));
        break;
    case BackgroundMode:
        cell.bgMode = DIZEnumData::indexToBGMode(value.toInt());
        break;
    case FormatString:
        cell.formatString = value.toString();
        break;
    case FieldWidth:
        cell.fieldWidth = value.toInt();
        break;
    case Format: {
        // A number format is one Latin-1 letter; without one the default applies, never a NUL in the report.
        const QString text = value.toString();
        // For example, é has code 233 and is kept, while the euro sign has code 8364 and gives way
        // to the default. Only the first character of a longer text counts.
        const bool usable = !text.isEmpty() && text.at(0).unicode() < latin1Limit && !text.at(0).isNull();
        cell.format = usable ? char(text.at(0).unicode()) : defaultFormat;
        break;
    }
    case Precision:
        cell.precision = value.toInt();
        break;
    case BlankIfZero:
        cell.blankIfZero = value.toBool();
        break;
    case Localized:
        cell.localized = value.toBool();
        break;
    case Formatting:
        cell.formatting = value.toBool();
        break;
    case FillChar: {
        const QString text = value.toString();
        // An empty text or a NUL becomes a space, so the cell keeps a printable fill character; of
        // a longer text only the first character is used.
        cell.fillChar = text.isEmpty() || text.at(0).isNull() ? QChar(QLatin1Char(' ')) : text.at(0);
        break;
    }
    case DataType:
        cell.dataType = static_cast<VedadoData::DataType>(DIZEnumData::indexToDataType(value.toInt()));
        break;
    case Text:
        cell.text = value.toString();
        break;
    case Rotation:
        cell.rotation = value.toDouble();
        break;
    // The cell name ends up here as well: it is derived from the row, so there is nothing to
    // store.
    default:
        break;
    }
    return true;
}

QVariant DIZCrossTabCellModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Q_UNUSED(section)
    Q_UNUSED(orientation)
    Q_UNUSED(role)
    return {};
}

QString DIZCrossTabCellModel::cellName(int row) const
{
    // Translating on each call makes the name follow the translator installed at that moment.
    return row >= 0 && row < int(std::size(cellNames)) ? tr(cellNames[row]) : QString();
}

void DIZCrossTabCellModel::setCell(const VedadoCrossTabItemCell &cell, int index)
{
    // Replaces the whole cell, including the type set by the constructor. The index must be a
    // valid row, as it isn't checked here or in cell().
    m_cells[index] = cell;
}

const VedadoCrossTabItemCell &DIZCrossTabCellModel::cell(int index) const
{
    // The reference points into the model's own storage, so later setCell() or setData() calls
    // show through it; copy the cell to keep a snapshot.
    return m_cells[index];
}
