#pragma once

#include <QListWidget>

/// A list whose rows have a check box and a value (in Qt::UserRole). A double click or Space toggles a row.
class ZCListBoxCheck : public QListWidget
{
    Q_OBJECT
public:
    explicit ZCListBoxCheck(QWidget *pParent = nullptr);

    QListWidgetItem *addItem(const QString &szText, bool bChecked, const QVariant &value);
    QListWidgetItem *addItem(const QIcon &icon, const QString &szText, bool bChecked, const QVariant &value);

public slots:
    void onCheckItem(QListWidgetItem *pLWI);
    /// Every key but Space also goes on to the parent, so that a pop-up sees Return and Escape.
    void keyPressEvent(QKeyEvent *pEvent) override;
};
