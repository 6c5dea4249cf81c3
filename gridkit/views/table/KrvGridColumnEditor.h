#pragma once

#include <QObject>

class QWidget;

namespace Korvan {

class GridColumnBase;

/// An editor that a column shows inside its header in place of the caption.
class GridColumnEditor : public QObject
{
public:
    explicit GridColumnEditor(int borderThickness);

    /// The border that the header draws around the editor.
    virtual int borderThickness() const;
    /// The widget to embed in the header of `column`; the header owns it.
    virtual QWidget *createWidget(GridColumnBase *column) = 0;

private:
    int m_borderThickness;
};

} // namespace Korvan
