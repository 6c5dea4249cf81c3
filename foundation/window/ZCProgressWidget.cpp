#include "ZCProgressWidget.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int DecisionIntervalMs = 1000;
constexpr qint64 LongOperationMs = 4000;
constexpr int Padding = 10;

// In the order of ZCProgressWidget::Phase.
constexpr const char *phaseTexts[] = {
    QT_TRANSLATE_NOOP("ZCProgressWidget", "Iniciando..."),   QT_TRANSLATE_NOOP("ZCProgressWidget", "Calculando..."),
    QT_TRANSLATE_NOOP("ZCProgressWidget", "Cargando..."),    QT_TRANSLATE_NOOP("ZCProgressWidget", "Cancelando..."),
    QT_TRANSLATE_NOOP("ZCProgressWidget", "Finalizando..."),
};

} // namespace

ZCProgressWidget::ZCProgressWidget(QWidget *pParent)
    : QWidget(pParent), m_label(new QLabel(this)), m_bar(new QProgressBar(this)), m_decisionTimer(new QTimer(this))
{
    m_bar->setTextVisible(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Padding, Padding, Padding, Padding);
    column->setSpacing(Padding);
    column->addStretch(1);
    column->addWidget(m_label);
    column->addWidget(m_bar);
    column->addStretch(1);

    connect(m_decisionTimer, &QTimer::timeout, this, &ZCProgressWidget::onTimerShow);
}

void ZCProgressWidget::onProgressChanged(int nEstado)
{
    if (nEstado == Starting && !m_shown) {
        m_decisionTimer->start(DecisionIntervalMs);
        m_stopwatch.start();
    } else if (nEstado == Ended) {
        m_decisionTimer->stop();
        if (m_shown)
            swapIn(false);
    }

    if (nEstado >= Starting && nEstado <= Finishing)
        m_label->setText(tr(phaseTexts[nEstado]));
}

void ZCProgressWidget::onTimerShow()
{
    if (isOperationLong()) {
        m_decisionTimer->stop();
        swapIn(true);
    }
}

bool ZCProgressWidget::isOperationLong() const
{
    const qint64 elapsed = m_stopwatch.isValid() ? m_stopwatch.elapsed() : 0;
    const qint64 done = qint64(m_bar->value()) - m_bar->minimum();
    const qint64 range = qint64(m_bar->maximum()) - m_bar->minimum();
    return (done <= 0 ? elapsed : range * elapsed / done) >= LongOperationMs;
}

void ZCProgressWidget::swapIn(bool shown)
{
    m_shown = shown;
    setVisible(shown);
    if (m_content)
        m_content->setVisible(!shown);
}
