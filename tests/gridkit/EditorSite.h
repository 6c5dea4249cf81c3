#pragma once

#include <KrvGridEditor.h>
#include <KrvGridEditorBase.h>
#include <KrvGridEditorRepository.h>

#include <QAbstractItemModel>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QWidget>

#include <memory>

/// A place for one editor outside a grid: a widget that embeds the edit widget, over one model cell. It drives the
/// editor the way a grid cell does, and writes posted values to its model the way a view does.
class EditorSite : public Korvan::GridEditorSite
{
public:
    explicit EditorSite(Korvan::GridEditorRepository *repository, QSize size = QSize(160, 24)) : repository(repository)
    {
        host.resize(size);
        editor.reset(repository->createEditor());
        editor->initEditor(repository, this);
        editor->setEditMode(false);
        embed();
    }
    ~EditorSite() override { editor.reset(); }

    void invalidate(bool all) override { invalidations += all ? 100 : 1; }
    Korvan::GridModelDataBinding *dataBinding() const override { return binding; }
    QModelIndex modelIndex() const override { return index; }
    QWidget *parent() const override { return nullptr; }
    QRect geometry() const override { return host.rect(); }
    bool isEnabled() const override { return enabled; }
    bool isSelected() const override { return selected; }
    void initOption(Korvan::GridEditorStyleOption *option) override
    {
        option->initFrom(&host);
        option->rect = host.rect();
        option->font = host.font();
        option->fontMetrics = QFontMetrics(option->font);
        option->decorationAlignment = repository->alignment();
        option->state.setFlag(QStyle::State_Enabled, enabled);
        option->state.setFlag(QStyle::State_Selected, selected);
    }
    void showHint(const QString &text) const override { hints << text; }
    void updateCursor(const QCursor &shape) override { cursor = shape.shape(); }
    void linkActivated(const QString &anchor) override { links << anchor; }

    /// What the cell shows while no widget is embedded.
    QImage paint()
    {
        QImage image(host.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Korvan::GridEditorStyleOption option;
        initOption(&option);
        editor->paintEvent(painter, option);
        return image;
    }

    /// Loads the model's value, in the display role while idle and the edit role in edit mode.
    void load()
    {
        if (!index.isValid())
            return;
        if (editor->isEditMode() && editor->isContextModified())
            return;
        editor->updateContext(index.data(editor->isEditMode() ? Qt::EditRole : Qt::DisplayRole));
    }
    void open()
    {
        editor->setEditMode(true);
        load();
        embed();
    }
    /// As the view posts: a modified, valid value is written and read back.
    bool post()
    {
        if (!editor->isContextModified())
            return true;
        if (!editor->validate())
            return false;
        QAbstractItemModel *model = const_cast<QAbstractItemModel *>(index.model());
        if (!model->setData(index, editor->getContextValue(), Qt::EditRole))
            return false;
        editor->updateContext(index.data(Qt::EditRole));
        return true;
    }
    bool close()
    {
        if (!post())
            return false;
        editor->setEditMode(false);
        embed();
        return true;
    }
    void embed()
    {
        QWidget *widget = editor->getCellWidget();
        if (widget == embedded)
            return;
        embedded = widget;
        if (widget) {
            widget->setParent(&host);
            widget->setGeometry(host.rect());
            widget->show();
        }
    }

    Korvan::GridEditorBase *base() const { return static_cast<Korvan::GridEditorBase *>(editor.get()); }
    template <class Widget>
    Widget *widget() const
    {
        return qobject_cast<Widget *>(editor->getCellWidget());
    }

    Korvan::GridEditorRepository *repository;
    std::unique_ptr<Korvan::GridEditor> editor;
    QWidget host;
    QWidget *embedded = nullptr;
    Korvan::GridModelDataBinding *binding = nullptr;
    QPersistentModelIndex index;
    bool enabled = true;
    bool selected = false;
    int invalidations = 0;
    mutable QStringList hints;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    QStringList links;
};
