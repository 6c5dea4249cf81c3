#include "KrvToolTip.h"

#include "KrvCommonStylePrivate.h"
#include "KrvDpi.h"
#include "KrvPlatform.h"
#include "KrvQtExports_p.h"

#include <QApplication>
#include <QBasicTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

namespace Korvan {
namespace {

constexpr int hideDelay = 300;
constexpr int shortestStay = 10000;
constexpr int charactersInShortestStay = 100;
constexpr int stayPerFurtherCharacter = 40;

constexpr int largestSmallIcon = 16;
constexpr int longestTitle = 80;
constexpr int titleFlags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextHideMnemonic;
constexpr int textFlags = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextHideMnemonic;

/// Also drops the "(&X)" with which languages without a Latin alphabet mark their mnemonics.
QString withoutMnemonics(const QString &text)
{
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        const QStringRef rest = text.midRef(i);
        if (rest.size() >= 4 && rest.startsWith(QLatin1String("(&")) && rest.at(2) != QLatin1Char('&')
            && rest.at(3) == QLatin1Char(')')) {
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            i += 3;
            continue;
        }
        if (text.at(i) == QLatin1Char('&'))
            ++i;
        if (i < text.size())
            result += text.at(i);
    }
    return result;
}

void useToolTipLook(QFrame *frame)
{
    frame->setForegroundRole(QPalette::ToolTipText);
    frame->setBackgroundRole(QPalette::ToolTipBase);
    frame->setPalette(QToolTip::palette());
    frame->setFont(QToolTip::font());
    frame->ensurePolished();
    frame->setFrameStyle(QFrame::NoFrame);
}

} // namespace

class ToolTipPrivate
{
public:
    struct IconSize
    {
        QSize size{0, 0};
        bool small = false;
    };

    struct Layout
    {
        QRect icon;
        QRect title;
        QRect text;
    };

    explicit ToolTipPrivate(ToolTip *tip) : m_tip(tip) {}

    void updateTool();
    /// What the margin and the padding add to each dimension.
    int surroundings() const { return 3 * m_margin + 5; }
    QFont titleFont() const;
    QSize titleSize(const QFont &font) const;
    QSize textSize() const;
    IconSize iconSize() const;
    Layout layout() const;

    static inline ToolTip *m_instance = nullptr;
    static inline ToolTip::WrapMode m_wrapMode = ToolTip::LabelWrap;
    static inline bool m_showIcon = true;

    ToolTip *m_tip;
    int m_margin = 0;
    int m_maxTextWidth = 160;
    QLabel *m_label = nullptr;
    QPointer<QWidget> m_widget;
    QRect m_tipRect;
    QString m_text;
    QString m_title;
    QIcon m_icon;
    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
};

void ToolTipPrivate::updateTool()
{
    if (m_label) {
        // In rich text an ampersand starts an entity.
        m_label->setText(Qt::mightBeRichText(m_text) ? m_text : withoutMnemonics(m_text));
        m_label->setWordWrap(true);
        m_label->resize(m_label->sizeHint());
        m_label->move(layout().text.topLeft());
    }
    m_tip->adjustSize();
    m_tip->updateGeometry();
    m_tip->update(m_tip->contentsRect());
}

QFont ToolTipPrivate::titleFont() const
{
    QFont font = m_tip->font();
    font.setWeight(QFont::Bold);
    return font;
}

QSize ToolTipPrivate::titleSize(const QFont &font) const
{
    if (m_title.isEmpty())
        return {0, 0};
    const QFontMetrics metrics(font);
    return metrics.boundingRect(0, 0, longestTitle * metrics.averageCharWidth(), 0, titleFlags, m_title).size();
}

QSize ToolTipPrivate::textSize() const
{
    if (m_label)
        return m_label->sizeHint();
    return m_tip->fontMetrics().boundingRect(0, 0, m_maxTextWidth - surroundings(), 0, textFlags, m_text).size();
}

ToolTipPrivate::IconSize ToolTipPrivate::iconSize() const
{
    if (m_icon.isNull())
        return {};
    const int large = krv_getPixelMetric(QStyle::PM_LargeIconSize, m_tip);
    if (const auto *button = qobject_cast<const QToolButton *>(m_widget)) {
        const bool small = button->toolButtonStyle() != Qt::ToolButtonTextUnderIcon;
        const int side = small ? krv_getPixelMetric(QStyle::PM_SmallIconSize, m_tip) : large;
        return {{side, side}, small};
    }
    // Measured against the texts and not against the tip, which would let a scalable icon and the tip grow in turns.
    const int side = qMax(large, textSize().height() + titleSize(titleFont()).height());
    const QSize size = m_icon.actualSize({side, side}, QIcon::Normal, QIcon::Off);
    return {size, size.height() <= largestSmallIcon};
}

ToolTipPrivate::Layout ToolTipPrivate::layout() const
{
    const int inset = m_margin + 3;
    Layout result;
    result.text = m_tip->contentsRect().adjusted(inset, inset, -inset, -inset);
    result.title = result.text.adjusted(2, 2, 0, 0);

    const IconSize icon = iconSize();
    if (icon.small) {
        result.icon = QRect(QPoint(result.text.left(), result.title.top()), icon.size);
        result.title.adjust(icon.size.width() + 1, 0, 0, 0);
        result.text.adjust(icon.size.width() + 3, 0, 0, 0);
    }
    if (!m_title.isEmpty())
        result.text.adjust(0, titleSize(m_tip->font()).height() + 12, 0, 0);
    if (!icon.small && !m_icon.isNull()) {
        result.icon = QRect(result.text.topLeft(), icon.size);
        result.text.adjust(icon.size.width() + 4, 0, 0, 0);
    }
    // In a narrower column than it was measured for, the text would run over the bottom edge.
    result.text.setWidth(qMax(result.text.width(), textSize().width()));
    return result;
}

ToolTip::ToolTip(const QString &title, const QString &text, const QIcon &icon, QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), d(std::make_unique<ToolTipPrivate>(this))
{
    delete ToolTipPrivate::m_instance;
    ToolTipPrivate::m_instance = this;

    useToolTipLook(this);
    const int frameMargin = krv_getPixelMetric(QStyle::PM_ToolTipLabelFrameWidth, this) + 1;
    if (wordWrap() == LabelWrap) {
        d->m_label = new QLabel(this);
        useToolTipLook(d->m_label);
        d->m_label->setMargin(frameMargin);
    }
    setMargin(frameMargin);
    qApp->installEventFilter(this);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);

    setIcon(isIconVisible() ? icon : QIcon());
    reuseTip(title, text);
}

ToolTip::~ToolTip()
{
    ToolTipPrivate::m_instance = nullptr;
}

void ToolTip::showToolTip(const QPoint &pos, const QString &title, const QString &text, const QIcon &icon,
                          QWidget *widget)
{
    if (isToolTipVisible()) {
        ToolTip *tip = instance();
        if (text.isEmpty()) {
            tip->hideTip();
        } else if (tip->tipChanged(widget ? widget->mapFromGlobal(pos) : pos, text, title, widget)) {
            tip->setIcon(isIconVisible() ? icon : QIcon());
            tip->reuseTip(title, text);
            tip->setTipRect(widget, QRect());
            tip->placeTip(pos, widget);
        }
        return;
    }
    if (text.isEmpty())
        return;

    auto *tip = new ToolTip(title, text, icon, widget);
    tip->setTipRect(widget, QRect());
    tip->placeTip(pos, widget);
    if (QApplication::isEffectEnabled(Qt::UI_FadeTooltip))
        qFadeEffect(tip);
    else if (QApplication::isEffectEnabled(Qt::UI_AnimateTooltip))
        qScrollEffect(tip, ScrollEffectDown);
    else
        tip->showNormal();
}

void ToolTip::hideToolTip()
{
    showToolTip(QPoint(), QString(), QString(), QIcon());
}

ToolTip *ToolTip::instance()
{
    return ToolTipPrivate::m_instance;
}

bool ToolTip::isToolTipVisible()
{
    return instance() && instance()->isVisible();
}

void ToolTip::setWrapMode(WrapMode mode)
{
    ToolTipPrivate::m_wrapMode = mode;
}

ToolTip::WrapMode ToolTip::wordWrap()
{
    return ToolTipPrivate::m_wrapMode;
}

void ToolTip::setIconVisible(bool visible)
{
    ToolTipPrivate::m_showIcon = visible;
}

bool ToolTip::isIconVisible()
{
    return ToolTipPrivate::m_showIcon;
}

QString ToolTip::title() const
{
    return d->m_title;
}

void ToolTip::setTitle(const QString &title)
{
    if (title == d->m_title)
        return;
    d->m_title = title;
    d->updateTool();
}

QString ToolTip::text() const
{
    return d->m_text;
}

void ToolTip::setText(const QString &text)
{
    if (text == d->m_text)
        return;
    d->m_text = text;
    d->updateTool();
}

QIcon ToolTip::icon() const
{
    return d->m_icon;
}

void ToolTip::setIcon(const QIcon &icon)
{
    d->m_icon = icon;
    d->updateTool();
}

int ToolTip::margin() const
{
    return d->m_margin;
}

void ToolTip::setMargin(int margin)
{
    if (margin == d->m_margin)
        return;
    d->m_margin = margin;
    d->updateTool();
}

void ToolTip::reuseTip(const QString &title, const QString &text)
{
    setText(text);
    setTitle(title);
    // Fonts with a small descent look cramped without one more row.
    const QFontMetrics metrics = fontMetrics();
    resize(sizeHint() + QSize(1, metrics.descent() == 2 && metrics.ascent() > 10 ? 1 : 0));
    restartExpireTimer();
}

void ToolTip::restartExpireTimer()
{
    const int furtherCharacters = qMax(0, d->m_text.size() - charactersInShortestStay);
    d->m_expireTimer.start(shortestStay + stayPerFurtherCharacter * furtherCharacters, this);
    d->m_hideTimer.stop();
}

void ToolTip::hideTip()
{
    if (!d->m_hideTimer.isActive())
        d->m_hideTimer.start(hideDelay, this);
}

void ToolTip::closeToolTip()
{
    close();
    deleteLater();
}

void ToolTip::setTipRect(QWidget *widget, const QRect &rect)
{
    if (!rect.isNull() && !widget) {
        qWarning("ToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    d->m_tipRect = rect;
    if (widget == d->m_widget)
        return;
    d->m_widget = widget;
    d->updateTool();
}

void ToolTip::placeTip(const QPoint &pos, QWidget *widget)
{
    // Above the pointer the tip has to clear the offset that callers add for the pointer's picture.
    constexpr int pointerClearance = 24;
    const QRect screen = krv_screenGeometry(pos, widget);
    const int lastX = screen.x() + screen.width() - width();
    const int lastY = screen.y() + screen.height() - height();
    const int y = pos.y() > lastY ? pos.y() - pointerClearance - height() : pos.y();
    move(qMax(screen.x(), qMin(pos.x(), lastX)), qMin(qMax(screen.y(), y), lastY));
}

bool ToolTip::tipChanged(const QPoint &pos, const QString &text, const QString &title, QObject *widget) const
{
    if (text != d->m_text || title != d->m_title || widget != d->m_widget)
        return true;
    return !d->m_tipRect.isNull() && !d->m_tipRect.contains(pos);
}

QSize ToolTip::sizeHint() const
{
    const ToolTipPrivate::IconSize icon = d->iconSize();
    const bool titled = !d->m_title.isEmpty();
    QSize title = d->titleSize(d->titleFont());
    QSize size = d->textSize();
    size.setHeight(qMax(size.height(), icon.size.height()));

    if (icon.small && titled)
        title.rwidth() += icon.size.width() + 1;
    else if (icon.small)
        size.rwidth() += icon.size.height() + 3;
    else if (!d->m_icon.isNull())
        size.rwidth() += icon.size.width() + 5;

    if (titled) {
        size.setWidth(qMax(title.width(), size.width()) + krv_getPixelMetric(QStyle::PM_SmallIconSize, this));
        size.rheight() += title.height() + 15;
    }
    return size + QSize(d->surroundings(), d->surroundings());
}

bool ToolTip::event(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && d->m_label)
        d->m_label->setPalette(palette());
    return QFrame::event(event);
}

bool ToolTip::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
        closeToolTip();
        break;
    case QEvent::Leave:
        hideTip();
        break;
    case QEvent::MouseMove:
        if (watched == d->m_widget && !d->m_tipRect.isNull()
            && !d->m_tipRect.contains(static_cast<QMouseEvent *>(event)->pos())) {
            hideTip();
        }
        break;
    default:
        break;
    }
    return false;
}

void ToolTip::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != d->m_hideTimer.timerId() && event->timerId() != d->m_expireTimer.timerId())
        return;
    d->m_hideTimer.stop();
    d->m_expireTimer.stop();
    closeToolTip();
}

void ToolTip::mouseMoveEvent(QMouseEvent *event)
{
    if (d->m_tipRect.isNull())
        return;
    if (!d->m_tipRect.contains(d->m_widget ? d->m_widget->mapFromGlobal(event->globalPos()) : event->globalPos()))
        hideTip();
    QFrame::mouseMoveEvent(event);
}

void ToolTip::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    drawFrame(&painter);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);

    const ToolTipPrivate::Layout layout = d->layout();
    if (!d->m_icon.isNull()) {
        painter.drawItemPixmap(
            layout.icon, Qt::AlignCenter,
            CommonStylePrivate::preparePixmap(d->m_icon, layout.icon.size(), QIcon::Normal, QIcon::On, this));
    }
    if (!d->m_label)
        painter.drawItemText(layout.text, textFlags, palette(), isEnabled(), d->m_text, QPalette::ToolTipText);
    painter.setFont(d->titleFont());
    painter.drawItemText(layout.title, titleFlags, palette(), isEnabled(), d->m_title, QPalette::ToolTipText);
}

void ToolTip::resizeEvent(QResizeEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QStyleHintReturnMask mask;
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
        setMask(mask.region);
    QFrame::resizeEvent(event);
}

} // namespace Korvan
