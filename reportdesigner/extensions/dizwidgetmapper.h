#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

class QWidget;

/// Copies values between the descendants of a widget and a parameter hash, keyed by each descendant's object name.
/// The widget property is chosen by the descendant's exact class: a subclass of QLineEdit, QSpinBox and the other
/// handled classes has another class name and is left alone, so a subclass of the mapper handles it.
class DIZWidgetMapper : public QObject
{
    Q_OBJECT
public:
    enum MapDirection : int { ToWidget = 0, ToData = 1 };
    Q_ENUM(MapDirection)

    explicit DIZWidgetMapper(QObject *parent = nullptr);

    /// Not owned.
    void setWidget(QWidget *widget) { m_widget = widget; }
    QWidget *widget() const { return m_widget; }
    /// Not owned.
    void setDataContainer(QHash<QString, QVariant> *container) { m_dataContainer = container; }
    QHash<QString, QVariant> *dataContainer() const { return m_dataContainer; }

    void updateWidget();
    void updateData();

public slots:
    /// Maps every descendant, depth first in child order; nothing without a widget or a hash.
    virtual void mapWidgets(DIZWidgetMapper::MapDirection direction);
    /// One descendant. A key that the hash lacks sets a widget from an invalid value: empty, 0 or unchecked.
    virtual void mapping(DIZWidgetMapper::MapDirection direction, QWidget *widget, const QString &key);

private:
    QWidget *m_widget = nullptr;
    QHash<QString, QVariant> *m_dataContainer = nullptr;
};
