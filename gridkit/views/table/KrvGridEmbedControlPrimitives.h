#pragma once

#include "KrvEmbedGraphicPrimitive.h"

namespace Korvan {

class GridCheckBox;

} // namespace Korvan

class QLineEdit;

namespace Korvan {

/// A grid check box shown in the primitive tree. Owners connect to the widget's own signals, clicked(bool) and
/// toggled(bool). Hover goes on to the parent primitive, so that a panel keeps its own hover behaviour.
class GridCheckBoxPrimitive : public EmbedGraphicPrimitive
{
public:
    /// Without the native style the box shows the grid theme's pictures, for the grid control, and no hover.
    GridCheckBoxPrimitive(GraphicPrimitive *parent, bool nativeStyle);

    GridCheckBox *checkBox() const;
    void setText(const QString &text);
    void setChecked(bool checked);
    bool isChecked() const;
    void setFont(const QFont &font);
    void setNativeStyle(bool nativeStyle);

    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
};

/// A line edit shown in the primitive tree. Owners connect to the line edit's textEdited(const QString &).
class GridLineEditPrimitive : public EmbedGraphicPrimitive
{
public:
    explicit GridLineEditPrimitive(GraphicPrimitive *parent);

    QLineEdit *lineEdit() const;
    QString text() const;
    void setText(const QString &text);
    QString placeholderText() const;
    void setPlaceholderText(const QString &text);

    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
};

} // namespace Korvan
