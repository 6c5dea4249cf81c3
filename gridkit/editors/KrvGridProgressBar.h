#pragma once

#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>

class QStyleOptionSlider;
class QStyleOptionSpinBox;

namespace Korvan {

/// A progress bar that can be edited, with spin buttons beside the bar or a dial square at its right end. Stepping,
/// auto-repeat, wrapping and the dial follow Qt's spin box and dial, on the bar's own minimum, maximum and value.
class GridProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    enum EditFieldKind { NoEditField = 0, SpinEditField = 1, DialEditField = 2 };

    explicit GridProgressBar(QWidget *parent = nullptr);

    EditFieldKind editFieldKind() const { return m_editFieldKind; }
    void setEditFieldKind(EditFieldKind kind) { m_editFieldKind = kind; }
    double singleStep() const { return m_singleStep; }
    void setSingleStep(double step) { m_singleStep = step; }
    bool wrapping() const { return m_wrapping; }
    void setWrapping(bool wrapping) { m_wrapping = wrapping; }

    /// Clamps a value to the range, or wraps it into the range with wrapping on.
    int bound(int value) const;
    /// The spin box's bounding rule for a step of \a steps from \a old.
    QVariant bound(const QVariant &value, const QVariant &old, int steps) const;
    void stepBy(int steps);
    /// The dial's tick interval.
    int notchSize() const;

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum ButtonState { Keyboard = 0x01, Mouse = 0x02, Up = 0x10, Down = 0x20 };
    enum StepEnabledFlag { StepNone = 0, StepUp = 1, StepDown = 2 };

    int stepEnabled() const;
    void initSpinOption(QStyleOptionSpinBox *option) const;
    void initDialOption(QStyleOptionSlider *option) const;
    void updateHoverControl(const QPoint &pos);
    void startStepping(bool up, bool fromKeyboard);
    void reset();
    void readIntervals();
    void setValueFromDial(const QPoint &pos);
    /// Answers the chunk drawn without the focus, empty with it.
    QRect paintContents(QPainter &painter, const QStyleOptionProgressBar &option, const QRect &progressRect) const;
    void matchLabelToChunk(QStyleOptionProgressBar &label, const QRect &chunk) const;
    /// The rectangle to give the style for a chunk that is to fill \a chunk: where the style fills a horizontal chunk
    /// less high than the label's digits, it is given one as much higher as its fill falls short.
    QRect chunkForLabel(const QStyleOptionProgressBar &option, const QRect &chunk) const;
    /// How far the style's fill of a horizontal chunk of this height stands inside it, above and below.
    QMargins chunkFillInset(const QStyleOptionProgressBar &option, int height) const;
    /// Draws a chunk of this height aside and reads how far inside it the style fills; false where it fills nothing.
    bool fillInset(const QStyleOptionProgressBar &option, int height, QMargins &inset) const;

    EditFieldKind m_editFieldKind = NoEditField;
    int m_buttonState = 0;
    bool m_accelerate = true;
    int m_acceleration = 0;
    int m_effectiveRepeatInterval = 1;
    int m_repeatTimerId = -1;
    int m_thresholdTimerId = -1;
    int m_clickRepeatInterval = 0;
    int m_clickThresholdInterval = 0;
    QStyle::SubControl m_hoverControl = QStyle::SC_None;
    QRect m_hoverRect;
    double m_singleStep = 1.0;
    double m_pageStep = 10.0;
    bool m_wrapping = false;
    double m_notchTarget = 3.7;

    /// The last chunk height whose fill was measured, with the style it was measured for and what it found.
    struct FillInset
    {
        const QStyle *style = nullptr;
        int height = -1;
        QMargins inset;
    };
    mutable FillInset m_fillInset;
};

} // namespace Korvan
