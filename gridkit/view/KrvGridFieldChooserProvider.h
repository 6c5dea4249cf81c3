#pragma once

#include <QList>
#include <QString>

namespace Korvan {

class GridColumnBase;
class GridViewBase;

/// One list of the field chooser and the quick customisation: its title, the text shown while it is empty, and the
/// columns it offers.
class GridFieldChooserProvider
{
public:
    explicit GridFieldChooserProvider(GridViewBase *view) : m_view(view) {}
    virtual ~GridFieldChooserProvider() = default;

    virtual QString title() const = 0;
    virtual QString description() const = 0;
    virtual QList<GridColumnBase *> fields() const = 0;

    GridViewBase *view() const { return m_view; }

private:
    GridViewBase *m_view;
};

/// The view's columns.
class GridFieldChooserColumnProvider : public GridFieldChooserProvider
{
public:
    using GridFieldChooserProvider::GridFieldChooserProvider;

    QString title() const override;
    QString description() const override;
    QList<GridColumnBase *> fields() const override;
};

} // namespace Korvan
