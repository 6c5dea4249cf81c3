/*
 * Converts numbers between model values and cell text, and edits them in a spin box. The
 * repository holds range, decimals, prefix, suffix and value type; valueToText() writes a value
 * with them and textToValue() reads one back, both in the system locale. Integers take a fast path
 * where plainIntegerSigns() finds that it matches the locale's own output. The editor creates its
 * spin box in createEditModeContext(), and repositoryUpdated() copies the settings into it.
 * updateContext() loads a value and remembers what the spin box made of it, which valueChanged()
 * needs to tell a real edit from a repeated value.
 */
#include "KrvGridNumericEditor.h"

#include "KrvGridTypingWatch_p.h"

#include "KrvGridNumberText_p.h"

#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace Korvan {

namespace {

bool isInteger(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
           || type == QMetaType::ULongLong;
}

/// The range of values of a numeric type that a double holds exactly.
void rangeOfType(QVariant::Type type, double &minimum, double &maximum)
{
    // Beyond 2^53 a double no longer holds every integer.
    constexpr double exactLimit = 9007199254740992.0;
    // QVariant::Type and QMetaType share their numbers, so as an int the type can be matched
    // against the QMetaType constants.
    switch (int(type)) {
    case QMetaType::Int:
        minimum = std::numeric_limits<int>::min();
        maximum = std::numeric_limits<int>::max();
        break;
    case QMetaType::UInt:
        minimum = 0;
        maximum = std::numeric_limits<unsigned int>::max();
        break;
    case QMetaType::LongLong:
        minimum = -exactLimit;
        maximum = exactLimit;
        break;
    case QMetaType::ULongLong:
        minimum = 0;
        maximum = exactLimit;
        break;
    default:
        // For a double, min() is the smallest positive normal number, so the lower end has to be
        // the negated maximum.
        minimum = -std::numeric_limits<double>::max();
        maximum = std::numeric_limits<double>::max();
        break;
    }
}

template <typename Integer>
QString writeIntegerText(const IntegerSigns &signs, Integer value)
{
    QString text(longestIntegerText, Qt::Uninitialized);
    // writeInteger() returns the end of what it wrote, so the difference is the length: 1234 with
    // a group separator leaves 5 of the 27 characters.
    text.resize(int(writeInteger(text.data(), signs, value) - text.constData()));
    return text;
}

template <typename Integer>
QString integerText(const QLocale &locale, Integer value)
{
    const IntegerSigns *signs = plainIntegerSigns(locale);
    return signs ? writeIntegerText(*signs, value) : locale.toString(value);
}

} // namespace

QString localeIntegerText(const QLocale &locale, qlonglong value)
{
    return integerText(locale, value);
}

QString localeIntegerText(const QLocale &locale, qulonglong value)
{
    return integerText(locale, value);
}

// Which locales are plain is asked of the locale with the longest number and a short one, once for each locale in
// turn.
const IntegerSigns *plainIntegerSigns(const QLocale &locale)
{
    struct Checked
    {
        QLocale::Language language;
        QLocale::Script script;
        QLocale::Country country;
        QLocale::NumberOptions options;
        std::optional<IntegerSigns> signs;
    };
    // Kept per thread, so no lock is needed. A locale that turns out not to be plain is remembered
    // too, as empty signs, and is not tested again for each cell.
    thread_local std::optional<Checked> last;
    if (!last || last->language != locale.language() || last->script != locale.script()
        || last->country != locale.country() || last->options != locale.numberOptions()) {
        const bool grouped = !locale.numberOptions().testFlag(QLocale::OmitGroupSeparator);
        // A null group separator makes writeInteger() take its ungrouped branch, as the locale
        // does under OmitGroupSeparator.
        const IntegerSigns signs{grouped ? locale.groupSeparator() : QChar(), locale.negativeSign()};
        // 1234 exposes locales that leave four digits ungrouped. The most negative number exposes
        // the minus sign and any grouping other than by threes, with its 19 digits and 6
        // separators.
        const qlonglong shortest = 1234;
        const qlonglong longest = std::numeric_limits<qlonglong>::min();
        const bool plain = locale.zeroDigit() == QLatin1Char('0')
                           && writeIntegerText(signs, shortest) == locale.toString(shortest)
                           && writeIntegerText(signs, longest) == locale.toString(longest);
        last = Checked{locale.language(), locale.script(), locale.country(), locale.numberOptions(),
                       plain ? std::optional<IntegerSigns>(signs) : std::nullopt};
    }
    // Points into this thread's cache: valid until the thread asks about a different locale, so
    // callers use it at once and don't store it.
    return last->signs ? &*last->signs : nullptr;
}

GridNumericEditorRepository::GridNumericEditorRepository()
{
    m_defaultDisplayValue = 0;
    m_defaultEditValue = 0;
}

GridEditor *GridNumericEditorRepository::createEditor()
{
    return new GridNumericEditor;
}

QString GridNumericEditorRepository::valueToText(const QVariant &value)
{
    const QLocale locale = QLocale::system();
    QString number;
    // A cell without a value is blank, also when the model gives its null a number type, as PostgreSQL's does.
    if (!value.isNull() && !useInteger(value, [&](auto integer) { number = localeIntegerText(locale, integer); })) {
        if (value.userType() == QMetaType::Double)
            number = locale.toString(value.toDouble(), 'f', m_decimals);
        else
            number = value.toString();
    }
    if (m_prefix.isEmpty() && m_suffix.isEmpty())
        return number;
    return m_prefix + number + m_suffix;
}

// On failure `value` keeps what the caller had in it, since it is assigned only for empty text and
// after the last check.
bool GridNumericEditorRepository::textToValue(const QString &text, QVariant &value)
{
    // A reference holds its string by address, so it refers to the caller's, which outlives it.
    QStringRef number = QStringRef(&text).trimmed();
    // Trimmed before and after the affixes go, as spaces may stand on both sides of them: with the
    // suffix "%", " 12 % " becomes "12 %", then "12 ", then "12".
    if (!m_prefix.isEmpty() && number.startsWith(m_prefix))
        number = number.mid(m_prefix.size());
    if (!m_suffix.isEmpty() && number.endsWith(m_suffix))
        number.chop(m_suffix.size());
    number = number.trimmed();
    if (number.isEmpty()) {
        // Empty text is accepted and gives an invalid variant, so clearing a cell clears its value
        // instead of storing 0.
        value = QVariant();
        return true;
    }
    bool ok = false;
    // The system locale has the first say, so where the comma is the decimal separator "1,5" is
    // 1.5. The C locale is tried only for text that the system locale rejects.
    double parsed = QLocale::system().toDouble(number, &ok);
    if (!ok)
        parsed = QLocale::c().toDouble(number, &ok);
    // NaN needs its own test because it compares false with both bounds and would pass them.
    if (!ok || std::isnan(parsed) || parsed < m_minimum || parsed > m_maximum)
        return false;
    // The bound of 308 keeps the power of ten finite.
    const int decimals = qBound(0, m_decimals, std::numeric_limits<double>::max_exponent10);
    const double scale = std::pow(10.0, decimals);
    // Rounds halves away from zero: 1.25 with one decimal becomes 12.5, 13 and then 1.3. Where
    // scaling a huge number would overflow, it stays unrounded.
    if (std::isfinite(parsed * scale))
        parsed = std::round(parsed * scale) / scale;
    QVariant read(parsed);
    if (m_valueType != QVariant::Invalid && m_valueType != QVariant::Double && !read.convert(int(m_valueType)))
        return false;
    value = read;
    return true;
}

void GridNumericEditorRepository::setMaximum(double maximum)
{
    m_maximum = maximum;
    changed();
}

void GridNumericEditorRepository::setMinimum(double minimum)
{
    m_minimum = minimum;
    changed();
}

void GridNumericEditorRepository::getRange(double &minimum, double &maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void GridNumericEditorRepository::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    changed();
}

void GridNumericEditorRepository::setPrefix(const QString &prefix)
{
    m_prefix = prefix;
    changed();
}

void GridNumericEditorRepository::setSuffix(const QString &suffix)
{
    m_suffix = suffix;
    changed();
}

void GridNumericEditorRepository::setDecimals(int decimals)
{
    m_decimals = decimals;
    changed();
}

void GridNumericEditorRepository::setSingleStep(double step)
{
    m_singleStep = step;
    changed();
}

void GridNumericEditorRepository::setWrapping(bool wrapping)
{
    m_wrapping = wrapping;
    changed();
}

// A type other than Invalid replaces the range, so a narrower range must be set after the type.
// UInt, for example, gives 0 to 4294967295 and no decimals. Going back to Double widens the range
// but leaves the decimals at 0.
void GridNumericEditorRepository::setValueType(QVariant::Type type)
{
    m_valueType = type;
    if (type != QVariant::Invalid) {
        rangeOfType(type, m_minimum, m_maximum);
        if (isInteger(type))
            m_decimals = 0;
    }
    changed();
}

GridNumericEditor::~GridNumericEditor()
{
    // Called here because the base destructor can no longer reach this class's override. Deleting
    // a null spin box does nothing, so it may already be gone.
    destroyEditModeContext();
}

GridNumericEditorRepository *GridNumericEditor::repository() const
{
    return static_cast<GridNumericEditorRepository *>(editorRepository());
}

QWidget *GridNumericEditor::getCellWidget()
{
    return m_spinBox;
}

void GridNumericEditor::createEditModeContext()
{
    m_spinBox = new QDoubleSpinBox(site() ? site()->parent() : nullptr);
    connect(m_spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &GridNumericEditor::valueChanged);
    // Must exist before repositoryUpdated(): a minimum of 5 lifts the new spin box from 0 to 5,
    // which emits valueChanged, and valueChanged() may read m_typing.
    m_typing = new GridTypingWatch(m_spinBox);
    repositoryUpdated();
}

void GridNumericEditor::destroyEditModeContext()
{
    delete m_spinBox;
    // The other methods take a null spin box to mean that there is no widget to update.
    m_spinBox = nullptr;
    m_typing = nullptr;
}

void GridNumericEditor::setValueToWidget(const QVariant &value)
{
    if (!m_spinBox)
        return;
    GridEditorContextUpdate update(this);
    // A null value converts to 0, since a spin box has no blank state.
    const double number = value.toDouble();
    const double shown = m_spinBox->value();
    if (number == shown && !std::isnan(number) && !std::isnan(shown))
        return;
    GridWidgetUpdatesDisabled disabled(m_spinBox);
    m_spinBox->setValue(number);
}

void GridNumericEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    if (isEditMode())
        setValueToWidget(value);
    if (m_spinBox) {
        // Read back rather than taken from `value`, because the spin box rounds and bounds what it
        // is given: with two decimals 1.239 becomes 1.24, and that is the number it would repeat.
        m_loadedNumber = m_spinBox->value();
        m_typing->reset();
    }
    GridEditorBase::updateContext(value);
}

void GridNumericEditor::repositoryUpdated()
{
    if (!m_spinBox)
        return;
    GridEditorContextUpdate update(this);
    const GridEditorStyleOption option = siteOption();
    applyTransparentBackground(m_spinBox);
    GridNumericEditorRepository *repository = this->repository();
    // Each setting is passed on only where it differs, since setters of a spin box can rewrite its
    // text or move its value.
    if (m_spinBox->maximum() != repository->maximum())
        m_spinBox->setMaximum(repository->maximum());
    if (m_spinBox->minimum() != repository->minimum())
        m_spinBox->setMinimum(repository->minimum());
    if (m_spinBox->prefix() != repository->prefix())
        m_spinBox->setPrefix(repository->prefix());
    if (m_spinBox->suffix() != repository->suffix())
        m_spinBox->setSuffix(repository->suffix());
    if (m_spinBox->decimals() != repository->decimals())
        m_spinBox->setDecimals(repository->decimals());
    if (m_spinBox->singleStep() != repository->singleStep())
        m_spinBox->setSingleStep(repository->singleStep());
    if (m_spinBox->wrapping() != repository->wrapping())
        m_spinBox->setWrapping(repository->wrapping());
    // The spin box's lineEdit() is protected, so the line edit is looked up among its children.
    if (repository->validator())
        m_spinBox->findChild<QLineEdit *>()->setValidator(repository->validator());
    if (m_spinBox->alignment() != option.decorationAlignment)
        m_spinBox->setAlignment(option.decorationAlignment);
    fitFrameToCell(m_spinBox, option);
}

void GridNumericEditor::focusInEvent(QFocusEvent *event)
{
    if (m_spinBox && wantsAutoSelect(event))
        m_spinBox->selectAll();
}

void GridNumericEditor::valueChanged(double value)
{
    // A spin box repeats its value on Enter; that is no edit, and would turn a blank value into 0.
    if (!isContextModified() && !m_typing->hasTyped() && value == m_loadedNumber)
        return;
    // The spin box deals in doubles; converting gives the model its own type back, so 7.0 reaches
    // an Int column as the int 7.
    const QVariant::Type type = repository()->valueType();
    QVariant number(value);
    if (type != QVariant::Invalid && type != QVariant::Double)
        number.convert(int(type));
    editingValueUpdated(number, true);
}

} // namespace Korvan
