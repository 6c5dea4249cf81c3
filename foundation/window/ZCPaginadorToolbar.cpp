#include "ZCPaginadorToolbar.h"

#include "ZCIcon.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <limits>

namespace {

constexpr int MinEditorDigits = 3;
constexpr int EditorPaddingDigits = 2;
constexpr int PageStepsPerRange = 10;

/// Qt's sliders and validators count in int.
int toInt(quint32 number)
{
    return int(qMin<quint32>(number, std::numeric_limits<int>::max()));
}

void setEnabledIfPresent(std::initializer_list<QAction *> actions, bool enabled)
{
    for (QAction *action : actions) {
        if (action && action->isEnabled() != enabled)
            action->setEnabled(enabled);
    }
}

} // namespace

ZCPaginadorToolbar::ZCPaginadorToolbar(unsigned int nTotal, QWidget *pParent, unsigned int nCurrent,
                                       unsigned int nFlags)
    : QToolBar(pParent), m_initialText(tr("Registro:")), m_finalText(tr("de")), m_current(nTotal == 0 ? 0 : nCurrent),
      m_total(nTotal), m_flags(quint16(nFlags))
{
    connect(this, &QToolBar::orientationChanged, this, &ZCPaginadorToolbar::onCambioOrientacionToolbar);
    Init();
}

void ZCPaginadorToolbar::Init()
{
    removeParts();

    addSpacer();
    if (m_flags & InitialLabel)
        m_parts.initialLabel = addLabel(m_initialText);
    if (m_flags & FirstAndLast) {
        m_parts.first = addButton(QStringLiteral(":/Resources/tg_arrow_first.png"), Qt::CTRL | Qt::Key_Home,
                                  &ZCPaginadorToolbar::onPrimeraPagina);
    }
    if (m_flags & PreviousAndNext) {
        m_parts.previous = addButton(QStringLiteral(":/Resources/tg_arrow_left.png"), Qt::CTRL | Qt::Key_PageUp,
                                     &ZCPaginadorToolbar::onPaginaAnterior);
    }
    if (m_flags & NumberEditor)
        addEditor();
    if (m_flags & PreviousAndNext) {
        m_parts.next = addButton(QStringLiteral(":/Resources/tg_arrow_right.png"), Qt::CTRL | Qt::Key_PageDown,
                                 &ZCPaginadorToolbar::onPaginaSiguiente);
    }
    if (m_flags & FirstAndLast) {
        m_parts.last = addButton(QStringLiteral(":/Resources/tg_arrow_last.png"), Qt::CTRL | Qt::Key_End,
                                 &ZCPaginadorToolbar::onUltimaPagina);
    }
    if (m_flags & FinalLabel) {
        addSpacer();
        m_parts.finalLabel = addLabel(m_finalText);
    }
    if (m_flags & TotalLabel) {
        addSpacer();
        m_parts.totalLabel = addLabel(QString::number(m_total));
    }
    addSpacer();
    if (m_flags & ExtraActions)
        addExtraActions();
    if (m_flags & Slider)
        addSlider();

    UpdateTotalPaginas();
    UpdateInterface();
}

void ZCPaginadorToolbar::removeParts()
{
    clear();
    // Later, because the host may be rebuilding the bar in answer to a signal of one of these parts.
    for (QAction *action : qAsConst(m_parts.ownActions))
        action->deleteLater();
    m_parts = {};
}

QAction *ZCPaginadorToolbar::own(QAction *action)
{
    m_parts.ownActions.append(action);
    return action;
}

QLabel *ZCPaginadorToolbar::addLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    own(addWidget(label));
    return label;
}

void ZCPaginadorToolbar::addSpacer()
{
    addLabel(QString());
}

QAction *ZCPaginadorToolbar::addButton(const QString &iconPath, const QKeySequence &keys,
                                       void (ZCPaginadorToolbar::*slot)())
{
    QAction *action = own(addAction(ZCIcon(iconPath), QString(), this, slot));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

void ZCPaginadorToolbar::addEditor()
{
    m_parts.editor = new QLineEdit(this);
    m_parts.validator = new QIntValidator(m_parts.editor);
    m_parts.editor->setValidator(m_parts.validator);
    m_parts.editor->setAlignment(Qt::AlignRight);
    connect(m_parts.editor, &QLineEdit::returnPressed, this, &ZCPaginadorToolbar::onPaginaTextEdit);

    addSpacer();
    own(addWidget(m_parts.editor));
    addSpacer();
}

void ZCPaginadorToolbar::addExtraActions()
{
    m_extraActions.removeAll(nullptr);
    if (!m_extraActions.isEmpty())
        own(addSeparator());
    for (QAction *action : qAsConst(m_extraActions))
        addAction(action);
}

void ZCPaginadorToolbar::addSlider()
{
    m_parts.slider = new QSlider(orientation(), this);
    m_parts.slider->setTracking(false);
    connect(m_parts.slider, &QSlider::valueChanged, this, &ZCPaginadorToolbar::onPaginaSlider);

    m_parts.sliderSeparator = own(addSeparator());
    addSpacer();
    m_parts.sliderAction = own(addWidget(m_parts.slider));
    addSpacer();
}

void ZCPaginadorToolbar::SetFlags(unsigned int nFlags)
{
    m_flags = quint16(nFlags);
    Init();
}

void ZCPaginadorToolbar::SetLabelInicial(const QString &szText)
{
    m_initialText = szText;
    if (m_parts.initialLabel)
        m_parts.initialLabel->setText(szText);
}

void ZCPaginadorToolbar::SetLabelFinal(const QString &szText)
{
    m_finalText = szText;
    if (m_parts.finalLabel)
        m_parts.finalLabel->setText(szText);
}

void ZCPaginadorToolbar::SetPaginaActual(unsigned int nCurrent)
{
    m_current = nCurrent;
    UpdateInterface();
}

void ZCPaginadorToolbar::SetTotalPaginas(unsigned int nTotal, unsigned int nCurrent)
{
    m_total = nTotal;
    m_current = nTotal == 0 ? 0 : nCurrent;
    UpdateTotalPaginas();
    UpdateInterface();
}

void ZCPaginadorToolbar::SetTotalPaginas(unsigned int nTotal)
{
    SetTotalPaginas(nTotal, qMin(m_current, nTotal));
}

void ZCPaginadorToolbar::GotoPagina(unsigned int nPage)
{
    if (nPage == m_current)
        return;
    SetPaginaActual(nPage);
    emit numPaginaChanged(nPage);
}

void ZCPaginadorToolbar::InsertarAccion(QAction *pAction)
{
    if (m_extraActions.isEmpty())
        own(insertSeparator(m_parts.sliderSeparator));
    m_extraActions.append(pAction);
    insertAction(m_parts.sliderSeparator, pAction);
}

void ZCPaginadorToolbar::InsertarAcciones(const QList<QAction *> &actions)
{
    for (QAction *action : actions)
        InsertarAccion(action);
}

void ZCPaginadorToolbar::UpdateTotalPaginas()
{
    const QString total = QString::number(m_total);
    if (m_parts.totalLabel)
        m_parts.totalLabel->setText(total);

    if (QLineEdit *editor = m_parts.editor) {
        const int digitWidth = editor->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        editor->setMaxLength(total.size());
        editor->setMaximumWidth(digitWidth * (qMax(total.size(), MinEditorDigits) + EditorPaddingDigits));
        m_parts.validator->setRange(0, toInt(m_total));
    }

    if (QSlider *slider = m_parts.slider) {
        const QSignalBlocker blocker(slider);
        slider->setRange(m_total == 0 ? 0 : 1, toInt(m_total));
        slider->setPageStep(int((qint64(m_total) + PageStepsPerRange - 1) / PageStepsPerRange));
        m_parts.sliderAction->setEnabled(m_total > 1);
    }
}

void ZCPaginadorToolbar::UpdateInterface()
{
    if (m_parts.editor)
        m_parts.editor->setText(QString::number(m_current));

    if (m_parts.slider && m_parts.sliderAction->isEnabled() && m_parts.slider->value() != toInt(m_current)) {
        const QSignalBlocker blocker(m_parts.slider);
        m_parts.slider->setValue(toInt(m_current));
    }

    setEnabledIfPresent({m_parts.first, m_parts.previous}, m_current > 1);
    if (m_current <= m_total)
        setEnabledIfPresent({m_parts.next, m_parts.last}, m_current < m_total);
}

void ZCPaginadorToolbar::onPrimeraPagina()
{
    GotoPagina(1);
}

void ZCPaginadorToolbar::onUltimaPagina()
{
    GotoPagina(m_total);
}

void ZCPaginadorToolbar::onPaginaAnterior()
{
    GotoPagina(m_current - 1);
}

void ZCPaginadorToolbar::onPaginaSiguiente()
{
    GotoPagina(m_current + 1);
}

void ZCPaginadorToolbar::onPaginaSlider(int nPos)
{
    GotoPagina(uint(nPos));
}

void ZCPaginadorToolbar::onPaginaTextEdit()
{
    const uint typed = m_parts.editor ? m_parts.editor->text().toUInt() : 0;
    if (typed >= 1 && typed <= m_total)
        GotoPagina(typed);
}

void ZCPaginadorToolbar::onCambioOrientacionToolbar(Qt::Orientation Orientacion)
{
    if (m_parts.slider)
        m_parts.slider->setOrientation(Orientacion);
}
