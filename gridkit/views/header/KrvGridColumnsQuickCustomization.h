#pragma once

#include "KrvScrollWidgetBar.h"

#include <QCheckBox>
#include <QWidget>

namespace Korvan {

class GridColumnBase;
class GridColumnCustomizationBar;
class GridFieldChooserProvider;
class TextLinkButton;

/// A link of the grid's popups, such as "(Select All)": the translated text in parentheses, in web style.
TextLinkButton *krv_link_button(const char *text, QWidget *parent);

/// The check box that stands for one column in the quick customization list.
class GridColumnCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit GridColumnCheckBox(GridColumnBase *column);

    GridColumnBase *column() const { return m_column; }

private:
    GridColumnBase *m_column;
};

/// The scrolling strip of column check boxes.
class GridColumnCustomizationBar : public ScrollWidgetBar
{
    Q_OBJECT
public:
    explicit GridColumnCustomizationBar(QWidget *parent);

    QColor getButtonColor() const override;
    /// The box of a column, or null.
    GridColumnCheckBox *findBox(const GridColumnBase *column) const;
};

/// The popup list of the columns (or bands) of one field-chooser provider, with a box that shows or hides each one
/// and two links that show or hide them all. Every showing refreshes it from the columns.
class GridColumnsQuickCustomization : public QWidget
{
    Q_OBJECT
public:
    explicit GridColumnsQuickCustomization(GridFieldChooserProvider *provider);

    GridFieldChooserProvider *provider() const { return m_provider; }
    GridColumnCustomizationBar *bar() const { return m_bar; }

    void columnCreated(GridColumnBase *column);
    void columnDestroying(GridColumnBase *column);
    /// Follows the columns' captions, visibility and permissions, and fits the popup to its content.
    void updateLayout();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void columnBoxClicked(bool checked);
    void selectClicked();
    void unselectClicked();

private:
    /// Shows or hides every column whose box can be used, in one update of the view.
    void setAllVisible(bool visible);

    GridFieldChooserProvider *m_provider;
    GridColumnCustomizationBar *m_bar;
};

} // namespace Korvan
