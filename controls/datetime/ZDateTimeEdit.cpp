#include "ZDateTimeEdit.h"

#include "ZCCalendarWidget.h"
#include "ZCSettings.h"
#include "ZDateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>

namespace {

const QLatin1String DateFormatKey("DateFormat");
constexpr int February = 2;

bool isValue(const QDateTime &dateTime)
{
    return dateTime.isValid() && dateTime.toSecsSinceEpoch() != 0;
}

} // namespace

ZDateTimeEdit::ZDateTimeEdit(QWidget *pParent) : QDateTimeEdit(pParent)
{
    Init();
    SetIsValidDate(false);
}

ZDateTimeEdit::ZDateTimeEdit(const QDateTime &dateTime, QWidget *pParent) : QDateTimeEdit(dateTime, pParent)
{
    Init();
    // QDateTimeEdit puts a date of its own in place of an invalid one.
    if (!dateTime.isValid())
        SetIsValidDate(false);
}

ZDateTimeEdit::ZDateTimeEdit(const QDate &date, QWidget *pParent) : QDateTimeEdit(date, pParent)
{
    Init();
    if (!date.isValid())
        SetIsValidDate(false);
}

ZDateTimeEdit::ZDateTimeEdit(const QTime &time, QWidget *pParent) : QDateTimeEdit(time, pParent)
{
    Init();
}

ZDateTimeEdit::ZDateTimeEdit(const QVariant &value, QVariant::Type parserType, QWidget *pParent)
    : QDateTimeEdit(value, parserType, pParent)
{
    Init();
    if (value.isNull())
        SetIsValidDate(false);
}

void ZDateTimeEdit::Init()
{
    m_calendarOnFocus = false;
    SetIsValidDate(isValue(QDateTimeEdit::dateTime()));
    connect(this, &QDateTimeEdit::dateChanged, this, &ZDateTimeEdit::OnDateChanged);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &ZDateTimeEdit::OnDateTimeChanged);

    const ZCSettings settings;
    if (settings.contains(DateFormatKey))
        setDisplayFormat(settings.value(DateFormatKey).toString());
    setFocusPolicy(Qt::StrongFocus);
}

bool ZDateTimeEdit::isDateOnly() const
{
    return qobject_cast<const ZDateEdit *>(this) != nullptr;
}

QDateTime ZDateTimeEdit::dateTime() const
{
    return m_hasValue ? QDateTimeEdit::dateTime() : QDateTime();
}

QDate ZDateTimeEdit::date() const
{
    return m_hasValue ? QDateTimeEdit::date() : QDate();
}

void ZDateTimeEdit::SetIsValidDate(bool bValid)
{
    const bool changed = bValid != m_hasValue;
    m_hasValue = bValid;
    if (auto *calendar = qobject_cast<ZCCalendarWidget *>(calendarWidget()))
        calendar->SetIsValidDate(bValid);

    if (!bValid) {
        blankText();
    } else if (changed && text().isEmpty()) {
        const QSignalBlocker keepValue(lineEdit());
        lineEdit()->setText(textFromDateTime(QDateTimeEdit::dateTime()));
    }
}

void ZDateTimeEdit::blankText()
{
    if (text().isEmpty())
        return;
    const QSignalBlocker keepValue(lineEdit());
    lineEdit()->setText(QString());
}

void ZDateTimeEdit::OnDateTimeChanged(const QDateTime &dateTime)
{
    SetIsValidDate(isValue(dateTime));
}

void ZDateTimeEdit::OnDateChanged(const QDate &date)
{
    if (isDateOnly())
        SetIsValidDate(date.isValid());
}

// QDateTimeEdit keeps its value while the editor is empty, so it sees no change in the emptying, nor in the return of
// that value.
void ZDateTimeEdit::announce(const QDateTime &dateTime)
{
    if (isDateOnly())
        emit dateChanged(dateTime.date());
    else
        emit dateTimeChanged(dateTime);
}

void ZDateTimeEdit::setDateTime(const QDateTime &dateTime)
{
    const bool returns =
        !m_hasValue && (dateTime == m_remembered || (isDateOnly() && dateTime.date() == m_remembered.date()));
    SetIsValidDate(isValue(dateTime));
    QDateTimeEdit::setDateTime(dateTime);
    if (returns)
        announce(dateTime);
}

void ZDateTimeEdit::setDate(const QDate &date)
{
    const bool returns = !m_hasValue && date == m_remembered.date();
    SetIsValidDate(date.isValid());
    QDateTimeEdit::setDate(date);
    if (returns)
        emit dateChanged(date);
}

void ZDateTimeEdit::setCalendarPopup(bool bOn)
{
    QDateTimeEdit::setCalendarPopup(bOn);
    if (!bOn)
        return;
    setButtonSymbols(NoButtons);
    if (!(displayedSections() & DateSections_Mask))
        return;

    auto *calendar = new ZCCalendarWidget(this);
    calendar->SetIsValidDate(m_hasValue);
    setCalendarWidget(calendar);

    // Qt's pop-up also sets the date when it is cancelled, which would fill an empty editor. Its class is private, so
    // its signals can only be named.
    const QWidget *popup = calendar->parentWidget();
    disconnect(popup, nullptr, this, SLOT(setDate(QDate)));
    connect(popup, SIGNAL(newDateSelected(QDate)), SLOT(onCalendarPicked(QDate)), Qt::UniqueConnection);
    connect(popup, SIGNAL(activated(QDate)), SLOT(onCalendarPicked(QDate)), Qt::UniqueConnection);
}

void ZDateTimeEdit::onCalendarPicked(const QDate &date)
{
    if (m_hasValue || date != QDateTimeEdit::date()) {
        setDate(date);
        return;
    }
    SetIsValidDate(true);
    emit dateTimeChanged(dateTime());
    emit dateChanged(date);
}

QRect ZDateTimeEdit::arrowRect(const QSize &size) const
{
    QStyleOptionSpinBox spinOption;
    initStyleOption(&spinOption);
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = spinOption.frame;
    option.subControls = spinOption.subControls;
    option.activeSubControls = spinOption.activeSubControls;
    option.state = spinOption.state;
    if (size.isValid())
        option.rect = QRect(QPoint(), size);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow);
}

QSize ZDateTimeEdit::withArrow(const QSize &hint) const
{
    // Qt sizes the editor as a spin box, which without buttons leaves nothing for the arrow that it draws over the
    // end of the field.
    if (!calendarPopup() || buttonSymbols() != NoButtons)
        return hint;
    return hint + QSize(arrowRect(hint).width(), 0);
}

QSize ZDateTimeEdit::sizeHint() const
{
    return withArrow(QDateTimeEdit::sizeHint());
}

QSize ZDateTimeEdit::minimumSizeHint() const
{
    return withArrow(QDateTimeEdit::minimumSizeHint());
}

bool ZDateTimeEdit::ShowCalendar(bool)
{
    if (!calendarPopup())
        return false;

    // QDateTimeEdit opens its pop-up for nothing but a press on the arrow.
    const QRect arrow = arrowRect();
    QMouseEvent press(QEvent::MouseButtonPress, arrow.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
    return true;
}

bool ZDateTimeEdit::isAllSelected() const
{
    return lineEdit()->selectedText() == text();
}

void ZDateTimeEdit::startFromNow()
{
    setDateTime(QDateTime::currentDateTime());
    setCurrentSection(sectionAt(0));
    setSelectedSection(sectionAt(0));
}

void ZDateTimeEdit::keyPressEvent(QKeyEvent *pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (m_hasValue && !isReadOnly() && isAllSelected()) {
            m_remembered = dateTime();
            setDateTime(QDateTime());
            pEvent->accept();
            announce(QDateTime());
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_hasValue) {
            pEvent->ignore();
            emit editingFinished();
            return;
        }
        break;
    case Qt::Key_F4:
        if (ShowCalendar(true))
            return;
        break;
    default:
        break;
    }

    const QString typed = pEvent->text();
    if ((!m_hasValue || isAllSelected()) && !isReadOnly() && !typed.isEmpty() && typed.front().isLetterOrNumber())
        startFromNow();
    QDateTimeEdit::keyPressEvent(pEvent);
}

// The day is typed before its month, so the month on show must not limit it.
bool ZDateTimeEdit::isLateDay(const QString &input) const
{
    const QString format = displayFormat();
    if (currentSection() != DaySection || !format.startsWith(QLatin1Char('d'))
        || format.startsWith(QLatin1String("ddd")))
        return false;
    if (date().month() == February && (input.startsWith(QLatin1Char('3')) || input.startsWith(QLatin1String("29"))))
        return true;
    return input.startsWith(QLatin1String("31"));
}

QValidator::State ZDateTimeEdit::validate(QString &input, int &pos) const
{
    return isLateDay(input) ? QValidator::Acceptable : QDateTimeEdit::validate(input, pos);
}

QDateTime ZDateTimeEdit::dateTimeFromText(const QString &text) const
{
    // A text that validate() lets pass may still be no date, such as the 35th of February.
    QString input = text;
    int pos = lineEdit()->cursorPosition();
    if (isLateDay(text) && QDateTimeEdit::validate(input, pos) == QValidator::Invalid)
        return QDateTimeEdit::dateTime();
    return QDateTimeEdit::dateTimeFromText(text);
}

void ZDateTimeEdit::stepBy(int steps)
{
    if (m_hasValue)
        QDateTimeEdit::stepBy(steps);
    else
        startFromNow();
}

bool ZDateTimeEdit::focusNextPrevChild(bool next)
{
    // An empty editor has no sections for Tab to go through.
    return m_hasValue ? QDateTimeEdit::focusNextPrevChild(next) : QWidget::focusNextPrevChild(next);
}

void ZDateTimeEdit::paintEvent(QPaintEvent *pEvent)
{
    // QDateTimeEdit writes its value back into the field on many occasions.
    if (!m_hasValue)
        blankText();
    QDateTimeEdit::paintEvent(pEvent);
}

void ZDateTimeEdit::focusInEvent(QFocusEvent *pEvent)
{
    // The focus also comes back when the calendar closes, which must not open it again.
    if (m_calendarOnFocus && pEvent->reason() != Qt::PopupFocusReason
        && !(calendarWidget() && calendarWidget()->isVisible()))
        ShowCalendar(true);
    QDateTimeEdit::focusInEvent(pEvent);
    if (!m_hasValue)
        blankText();
}

void ZDateTimeEdit::wheelEvent(QWheelEvent *pEvent)
{
    if (hasFocus())
        QDateTimeEdit::wheelEvent(pEvent);
    else
        pEvent->ignore();
}
