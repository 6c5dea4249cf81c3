#pragma once

#include <QList>
#include <QObject>

class DIZWidgetMapper;
class QWidget;
class VedadoItem;

/// The host's extension point of the field item dialog: it creates the host's own widgets for the dialog, and the
/// values of the widgets it lists with addWidget() are kept in the item's parameters under their object names.
///
/// The dialog calls reset(), connects descriptionChanged(), calls createWidget() for MainWidget (the dialog as
/// parent), ExtraTab1 and ExtraTab2 (the page container as parent), then updateWidget(item). When the dialog is
/// accepted the designer calls updateData(item) and then afterUpdateData(item). The main window holds the factory
/// and never deletes it.
class DIZItemWidgetFactory : public QObject
{
    Q_OBJECT
public:
    enum WidgetType : int { MainWidget = 0, ExtraTab1 = 1, ExtraTab2 = 2 };
    Q_ENUM(WidgetType)

    explicit DIZItemWidgetFactory(QObject *parent = nullptr);
    ~DIZItemWidgetFactory() override;

    /// Takes part in mapping; not owned, not checked for duplicates.
    void addWidget(QWidget *widget) { m_widgets.append(widget); }
    /// Forgets the widgets without deleting them.
    void reset() { m_widgets.clear(); }
    const QList<QWidget *> &widgets() const { return m_widgets; }

    /// The item's parameters into the descendants of the widget.
    void updateWidget(QWidget *widget, VedadoItem *item);
    /// The descendants of the widget into the item's parameters.
    void updateData(QWidget *widget, VedadoItem *item);
    void updateWidget(VedadoItem *item);
    /// Does not call afterUpdateData().
    void updateData(VedadoItem *item);

public slots:
    /// The widget of that place for the item, or null for none. Add it with addWidget() to have it mapped.
    virtual QWidget *createWidget(VedadoItem *item, DIZItemWidgetFactory::WidgetType type, QWidget *parent) = 0;
    /// A new mapper for one update; null switches mapping off.
    virtual DIZWidgetMapper *createMapper(VedadoItem *item, QObject *parent);
    /// After the widgets were written into the item.
    virtual void afterUpdateData(VedadoItem *item);

signals:
    /// For a host to show a text in the dialog; the factory itself never emits it.
    void descriptionChanged(const QString &txt);

private:
    void map(QWidget *widget, VedadoItem *item, bool toData);

    QList<QWidget *> m_widgets;
};
