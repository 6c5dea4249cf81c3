#pragma once

#include <QDockWidget>
#include <QItemDelegate>
#include <QPointer>

class DIZDesignSection;
class DIZDocument;
class DIZMainWindow;
class DIZPropertyEditor;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;
class VedadoItem;

/// Millimetre cells are edited with a spin box of 4 decimals, and shown with 4 decimals in the user's locale.
class DIZPropertyEditorItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit DIZPropertyEditorItemDelegate(DIZPropertyEditor *editor);

    static bool isMetricProperty(int row);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override;

private:
    DIZPropertyEditor *m_editor;
};

/// The "Geometry editor" dock: the current section's type and height, and the current item's name, position,
/// second end point, size and stacking value, in millimetres, for exact typing.
class DIZPropertyEditor : public QDockWidget
{
    Q_OBJECT
public:
    enum Row : int {
        SectionType = 0,
        SectionHeight = 1,
        ObjectName = 2,
        XPosition = 3,
        YPosition = 4,
        X2Position = 5,
        Y2Position = 6,
        Width = 7,
        Height = 8,
        ZValue = 9,
        RowCount = 10
    };

    explicit DIZPropertyEditor(DIZMainWindow *mainWindow, Qt::WindowFlags flags = {});

    void setDocument(DIZDocument *document);
    /// Null once the document is gone.
    DIZDocument *document() const;
    void setSection(DIZDesignSection *section);
    DIZDesignSection *section() const;
    void setItem(VedadoItem *item);
    VedadoItem *item() const { return m_item; }

    void setSectionType(const QString &type);
    void setSectionHeight(double mm);
    void setItemName(const QString &name);
    void setItemPosition(const QPointF &mm);
    void setItemPosition2(const QPointF &mm);
    void setItemSize(const QSizeF &mm);
    void setItemZValue(double z);
    void setSectionPropsEnabled(bool enabled);
    void setItemPropsEnabled(bool enabled);
    static bool isNumericRow(int row);
    /// The value rounded to 4 decimals, as text.
    static QString displayNumber(double value);

    QStandardItemModel *model() const { return m_model; }
    QTableView *tableView() const { return m_tableView; }

protected slots:
    void itemChanged(QStandardItem *cell);

private:
    void setupModel();
    void setRowsEnabled(int first, int last, bool enabled);
    void setValue(int row, const QVariant &value);

    QWidget *m_contents;
    QVBoxLayout *m_layout;
    QTableView *m_tableView;
    QStandardItemModel *m_model;
    DIZMainWindow *m_mainWindow;
    QPointer<DIZDesignSection> m_section;
    QPointer<DIZDocument> m_document;
    VedadoItem *m_item = nullptr;
    bool m_busy = false;
};
