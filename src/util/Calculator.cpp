#include "util/Calculator.h"

#include "util/Prompter.h"

#include <cmath>

namespace {

// The digit a key stands for: the main keyboard and the numeric pad give Latin digits,
// a Persian or Arabic keyboard layout gives its own digits for the same keys.
int digitOfKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    if (key >= 0x06F0 && key <= 0x06F9) // Extended Arabic-Indic (Persian) digits
        return key - 0x06F0;
    if (key >= 0x0660 && key <= 0x0669) // Arabic-Indic digits
        return key - 0x0660;
    return -1;
}

bool isOperator(QChar op)
{
    return QStringLiteral("=+x/-").contains(op);
}

} // namespace

QString Calculator::format(double value)
{
    return QString::number(value, 'g', 15);
}

void Calculator::setDisplay(const QString &text)
{
    if (text != m_display)
        m_displayChanged = true;
    m_display = text;
}

void Calculator::append(QChar c)
{
    if (!c.isDigit() && c != QLatin1Char('.'))
        return;
    if (c.isDigit())
        c = QLatin1Char(char('0' + c.digitValue()));
    QString text = m_display;
    if (m_answerShown) {
        m_answerShown = false;
        text.clear();
    }
    if (text == QLatin1String("0"))
        text.clear();
    m_display = text + c;
    // Typing is always a change, also when it gives the same text again: "1 + 1 ="
    // types "1" over the shown "1", and "0 / 0" must reach the division.
    m_displayChanged = true;
}

bool Calculator::operate(QChar op)
{
    if (!isOperator(op))
        return false;
    if (!m_displayChanged) {
        m_pending = op;
        return true;
    }

    bool ok = false;
    const double v = m_display.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        Prompter::instance().message(QStringLiteral("«%1» عدد معتبری نیست.").arg(m_display));
        return false;
    }

    double result = 0;
    switch (m_pending.unicode()) {
    case '=': result = v; break;
    case '+': result = v + m_accumulator; break;
    case 'x': result = v * m_accumulator; break;
    case '-': result = m_accumulator - v; break;
    case '/':
        if (v == 0) {
            Prompter::instance().message(QStringLiteral("تقسیم بر صفر ممکن نیست."));
            return false;
        }
        result = m_accumulator / v;
        break;
    }
    if (!std::isfinite(result)) {
        Prompter::instance().message(QStringLiteral("حاصل بزرگ‌تر از آن است که حساب شود."));
        return false;
    }
    if (result == 0)
        result = 0; // a negative zero would show as "-0"

    m_accumulator = result;
    m_pending = op;
    setDisplay(format(result));
    m_answerShown = true;
    m_displayChanged = false;
    return true;
}

void Calculator::clearAll()
{
    m_pending = QLatin1Char('=');
    m_accumulator = 0;
    setDisplay(format(m_accumulator));
    m_answerShown = true;
    m_displayChanged = false;
}

void Calculator::clearEntry()
{
    setDisplay(QStringLiteral("0"));
}

void Calculator::store(int cell)
{
    if (cell >= 0 && cell < MemoryCells)
        m_memory[cell] = m_display;
}

void Calculator::recall(int cell)
{
    if (cell >= 0 && cell < MemoryCells && !m_memory[cell].isEmpty())
        setDisplay(m_memory[cell]);
}

QString Calculator::memory(int cell) const
{
    return cell >= 0 && cell < MemoryCells ? m_memory[cell] : QString();
}

bool Calculator::keyUp(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);

    const int digit = digitOfKey(key);
    if (digit >= 0 && !keypad) {
        if (alt) {
            store(digit);
            return true;
        }
        if (ctrl) {
            recall(digit);
            return true;
        }
    }
    // Ctrl and Alt belong to the memory keys (and to the rest of the program) only.
    if (alt || ctrl)
        return false;

    // Platforms report Shift+8 and Shift+= either as the key or as the character it types.
    if (!keypad && shift && key == Qt::Key_8) {
        operate(QLatin1Char('x'));
        return true;
    }
    if (!keypad && shift && key == Qt::Key_Equal) {
        operate(QLatin1Char('+'));
        return true;
    }

    if (digit >= 0) {
        if (shift && !keypad)
            return false;
        append(QLatin1Char(char('0' + digit)));
        return true;
    }

    switch (key) {
    case Qt::Key_Plus: operate(QLatin1Char('+')); return true;
    case Qt::Key_Minus: operate(QLatin1Char('-')); return true;
    case Qt::Key_Asterisk: operate(QLatin1Char('x')); return true;
    case Qt::Key_Slash: operate(QLatin1Char('/')); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Equal: operate(QLatin1Char('=')); return true;
    case Qt::Key_Period: append(QLatin1Char('.')); return true;
    case Qt::Key_Comma: // the numeric pad's decimal key under some keyboard layouts
        if (keypad) {
            append(QLatin1Char('.'));
            return true;
        }
        return false;
    default:
        return false;
    }
}
