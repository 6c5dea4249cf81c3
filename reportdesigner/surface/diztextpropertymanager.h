/*
 * Declares a property manager that holds one current font, alignment and text colour and offers
 * them through toolbar and menu widgets. Values travel both ways, from the manager to an item and
 * from an item to the manager, through the two applyChanges overrides. Horizontal and vertical
 * alignment have an action group and a slot each, since one Qt::Alignment value carries both.
 */
#pragma once

#include "dizpropertymanager.h"

#include <QColor>
#include <QFont>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;

/// Font, alignment and text colour of labels, fields and rich texts: the "Text properties" toolbar and the
/// "F&ormat" menu.
class DIZTextPropertyManager : public DIZPropertyManager
{
    Q_OBJECT
public:
    explicit DIZTextPropertyManager(DIZMainWindow *mainWindow);

    void setEnabled(bool enabled) override;
    void buildMenu(QMenu *menu) override;
    void buildToolBar(QToolBar *toolbar) override;
    /// Only labels, fields and rich texts; a code of the shape manager reaches none of them.
    void applyChangesToItem(VedadoItem *item, int change) override;
    void applyChangesToManager(VedadoItem *item) override;
    void reset() override;

    void fontChanged(const QFont &font);
    void alignmentChanged(Qt::Alignment alignment);
    void colorChanged(const QColor &color);
    void setAlignment(Qt::Alignment alignment) { alignmentChanged(alignment); }

    QFont currentFont() const { return m_font; }
    Qt::Alignment currentAlignment() const { return m_alignment; }
    QColor currentColor() const { return m_color; }
    QFontComboBox *fontCombo() const { return m_comboFont; }
    QComboBox *sizeCombo() const { return m_comboSize; }
    QAction *action(int change, Qt::Alignment alignment = {}) const;

public slots:
    void textFamily(const QString &family);
    void textSize(const QString &size);
    void textBold();
    void textItalic();
    void textUnderline();
    void textAlignHorizontal(QAction *action);
    void textAlignVertical(QAction *action);
    void textColor();

private:
    QAction *m_actionLeft;
    QAction *m_actionRight;
    QAction *m_actionCenter;
    QAction *m_actionJustify;
    QAction *m_actionTop;
    QAction *m_actionMiddle;
    QAction *m_actionBottom;
    QAction *m_actionBold;
    QAction *m_actionItalic;
    QAction *m_actionUnderline;
    QAction *m_actionTextColor;
    QActionGroup *m_horizontalGroup;
    QActionGroup *m_verticalGroup;
    // Null until a combo is created, and fontCombo() and sizeCombo() hand that null on to the
    // caller.
    QFontComboBox *m_comboFont = nullptr;
    QComboBox *m_comboSize = nullptr;
    QFont m_font;
    // Starts with no flag set; a full value joins both directions, such as Qt::AlignRight |
    // Qt::AlignVCenter.
    Qt::Alignment m_alignment;
    // A default QColor is invalid, so currentColor().isValid() is false until a colour is stored.
    QColor m_color;
};
