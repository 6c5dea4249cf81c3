#include "ZCComboTree.h"

#include "ZCTreeView.h"

#include <QEvent>
#include <QHeaderView>
#include <QStylePainter>

namespace {

constexpr int minimumTreeHeight = 200;

QString toText(const QVariant &value)
{
    // Hosts keep Latin-1 in byte arrays, ended by a zero byte.
    if (value.userType() == QMetaType::QByteArray)
        return QString::fromLatin1(value.toByteArray().constData());
    return value.toString();
}

} // namespace

ZCComboTree::ZCComboTree(QWidget *pParent) : QComboBox(pParent), m_tree(new ZCTreeView(this))
{
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    setView(m_tree);

    // The container that QComboBox puts the tree in would close at any click, even one that expands a branch.
    for (QWidget *watched : {static_cast<QWidget *>(m_tree), m_tree->viewport()}) {
        watched->removeEventFilter(m_tree->parent());
        watched->installEventFilter(this);
    }
    connect(m_tree, &QAbstractItemView::clicked, this, &ZCComboTree::onSeleccionado);
    connect(m_tree, &QAbstractItemView::activated, this, &ZCComboTree::onActivated);
}

void ZCComboTree::setModel(QAbstractItemModel *pModel)
{
    if (!pModel) {
        qWarning("ZCComboTree::setModel: cannot set a null model");
        return;
    }

    // QComboBox repaints only for changes to its own current item.
    const auto repaint = qOverload<>(&QWidget::update);
    disconnect(model(), &QAbstractItemModel::dataChanged, this, repaint);
    disconnect(model(), &QAbstractItemModel::rowsRemoved, this, repaint);
    connect(pModel, &QAbstractItemModel::dataChanged, this, repaint);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, repaint);

    // hasIndex() counts the rows, and so has a lazy model load them.
    m_selected = pModel->hasIndex(0, 0) ? pModel->index(0, 0) : QModelIndex();
    QComboBox::setModel(pModel);
    m_tree->setMinimumHeight(minimumTreeHeight);
    update();
}

void ZCComboTree::setSelectionModel(QItemSelectionModel *pSelectionModel)
{
    if (!pSelectionModel) {
        qWarning("ZCComboTree::setSelectionModel: cannot set a null selection model");
        return;
    }
    m_tree->setSelectionModel(pSelectionModel);
    connect(pSelectionModel, &QItemSelectionModel::currentChanged, this, &ZCComboTree::onCurrentChanged,
            Qt::UniqueConnection);
}

bool ZCComboTree::EsSeleccionable(const QModelIndex &index) const
{
    if (!index.isValid() || !index.flags().testFlag(Qt::ItemIsSelectable))
        return false;

    // Most models hang a row's children on its first cell alone.
    const QAbstractItemModel *nodes = index.model();
    return m_parentsSelectable || !(nodes->hasChildren(index) || nodes->hasChildren(index.siblingAtColumn(0)));
}

int ZCComboTree::expandRootsOnly() const
{
    const int roots = model()->rowCount(rootModelIndex());
    int rows = roots;
    for (int row = 0; row < roots; ++row) {
        const QModelIndex root = model()->index(row, 0, rootModelIndex());
        m_tree->expand(root);
        rows += model()->rowCount(root);
    }
    return rows;
}

void ZCComboTree::expandRoots() const
{
    const int rows = expandRootsOnly();
    m_tree->setMinimumHeight(rows * m_tree->sizeHintForRow(0) + m_tree->header()->height());
}

QModelIndex ZCComboTree::getCurrentModelIndexFirstCol() const
{
    return m_tree->currentIndex().siblingAtColumn(0);
}

void ZCComboTree::showPopup()
{
    m_pressedSinceOpening = false;
    QComboBox::showPopup();
    m_tree->setCurrentIndex(m_selected);
    m_tree->resizeColumnToContents(0);
    if (m_expandRootsOnPopup) {
        expandRootsOnly();
        m_expandRootsOnPopup = false;
    }
}

bool ZCComboTree::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_tree && pWatched != m_tree->viewport())
        return QComboBox::eventFilter(pWatched, pEvent);

    switch (pEvent->type()) {
    case QEvent::MouseMove:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressedSinceOpening = true;
        return false;
    case QEvent::MouseButtonRelease:
        // The tree would take the end of the click that opened it for another click on the node last pressed.
        return !m_pressedSinceOpening;
    default:
        return false;
    }
}

void ZCComboTree::onCurrentChanged(const QModelIndex &)
{
    update();
}

void ZCComboTree::onSeleccionado(const QModelIndex &index)
{
    if (!EsSeleccionable(index))
        return;

    m_selected = index;
    if (isEditable())
        setEditText(toText(index.data()));
    hidePopup();
    update();
    emit modelIndexSelected(QModelIndex(m_selected));
}

void ZCComboTree::onActivated(const QModelIndex &index)
{
    // Some styles also activate the item at the click that has just picked it.
    const bool pickedByClick =
        m_selected == index && !m_tree->isVisible()
        && m_tree->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, m_tree);
    if (!pickedByClick)
        onSeleccionado(index);
}

void ZCComboTree::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = labelText();
    option.currentIcon = QIcon();

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QString ZCComboTree::labelText() const
{
    if (!m_selected.parent().isValid())
        return {};
    const QVariant label = m_selected.data(Qt::UserRole);
    return toText(label.isValid() ? label : m_selected.data());
}
