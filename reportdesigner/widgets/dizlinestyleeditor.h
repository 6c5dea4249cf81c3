#pragma once

#include <QWidget>

class DIZLineStyleCombo;
class KSColorPicker;
class QCheckBox;
class QDoubleSpinBox;

/// One row that edits a line: whether it is drawn, its style, its width in millimetres and its colour. The parts are
/// independent: unchecking "Enabled" leaves the others usable, and the host reads and sets each one.
class DIZLineStyleEditor : public QWidget
{
    Q_OBJECT
public:
    explicit DIZLineStyleEditor(QWidget *parent = nullptr);

    DIZLineStyleCombo *lineStyleCombo() { return m_lineStyleCombo; }
    /// 0 to 10 mm in steps of 0.1.
    QDoubleSpinBox *lineWidthSpinBox() { return m_lineWidthSpinBox; }
    KSColorPicker *colorPicker() { return m_colorPicker; }
    QCheckBox *enabledCheckBox() { return m_enabledCheckBox; }

private:
    QCheckBox *m_enabledCheckBox;
    DIZLineStyleCombo *m_lineStyleCombo;
    QDoubleSpinBox *m_lineWidthSpinBox;
    KSColorPicker *m_colorPicker;
};
