#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

class QDoubleSpinBox;

namespace Korvan {

class GridTypingWatch;

/// Numbers in a spin box, shown with the system locale's formatting between a prefix and a suffix.
class GridNumericEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridNumericEditorRepository();

    GridEditor *createEditor() override;
    /// The prefix, the number in the system locale (integers without decimals) and the suffix.
    QString valueToText(const QVariant &value) override;
    /// The number as the spin box reads it: in the system locale, with or without the prefix and the suffix, within
    /// the range and rounded to the decimals.
    bool textToValue(const QString &text, QVariant &value) override;

    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    void getRange(double &minimum, double &maximum) const;
    void setRange(double minimum, double maximum);
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &prefix);
    QString suffix() const { return m_suffix; }
    void setSuffix(const QString &suffix);
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    double singleStep() const { return m_singleStep; }
    void setSingleStep(double step);
    bool wrapping() const { return m_wrapping; }
    void setWrapping(bool wrapping);

    /// The type of number the editors post, or QVariant::Invalid for a double. A repository that a view chose for a
    /// column by its data type edits in that type, over the whole range of the type.
    QVariant::Type valueType() const { return m_valueType; }
    void setValueType(QVariant::Type type);

private:
    double m_maximum = 99.99;
    double m_minimum = 0.0;
    QString m_prefix;
    QString m_suffix;
    int m_decimals = 2;
    double m_singleStep = 1.0;
    bool m_wrapping = false;
    QVariant::Type m_valueType = QVariant::Invalid;
};

class GridNumericEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridNumericEditor() = default;
    ~GridNumericEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void focusInEvent(QFocusEvent *event) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void valueChanged(double value);

private:
    GridNumericEditorRepository *repository() const;

    QDoubleSpinBox *m_spinBox = nullptr;
    /// What the spin box showed after the last load, and whether the user has typed in it since.
    double m_loadedNumber = 0;
    GridTypingWatch *m_typing = nullptr;
};

} // namespace Korvan
