#pragma once

#include <QChar>
#include <QString>
#include <Qt>
#include <array>

// The desk calculator behind the calculator window: a display, a running result with
// the operator waiting for its second operand, and ten memory cells. One object lives
// for the whole run, so its state outlasts every showing of the window.
//
// Operators are the button captions: '=', '+', 'x', '/', '-'. Expressions run strictly
// left to right (2 + 3 x 4 = 20), as on a pocket calculator.
class Calculator
{
public:
    static constexpr int MemoryCells = 10;

    QString display() const { return m_display; }

    // A digit or '.': starts a new number after a result, replaces a lone "0".
    void append(QChar c);
    // Applies the waiting operator to the running result and the display, then makes op
    // the waiting one. When the display was not edited since the last operator, only
    // the waiting operator changes. A display that is not a number, a division by zero
    // or a result too large for a number is told through the Prompter and changes
    // nothing; the return value is then false.
    bool operate(QChar op);
    // "AC": forgets the running result and shows 0.
    void clearAll();
    // "CE": the display becomes 0, the running result stays.
    void clearEntry();

    // The display is copied into a memory cell; recalling a cell puts its text on the
    // display. Recalling a cell that was never stored leaves the display as it is.
    void store(int cell);
    void recall(int cell);
    QString memory(int cell) const;

    // The window's keyboard map, for a key released with the given modifiers (Qt key
    // codes; the numeric pad carries Qt::KeypadModifier). Returns whether the key meant
    // something to the calculator.
    bool keyUp(int key, Qt::KeyboardModifiers modifiers);

    // The inner state, for the window's tests and for checking that a failed step kept it.
    QChar pendingOperator() const { return m_pending; }
    double accumulator() const { return m_accumulator; }
    bool isAnswerShown() const { return m_answerShown; }
    bool isDisplayChanged() const { return m_displayChanged; }

    // The shortest general form with up to 15 significant digits, as results are shown.
    static QString format(double value);

private:
    void setDisplay(const QString &text);

    QChar m_pending = QLatin1Char('=');
    double m_accumulator = 0;
    bool m_answerShown = false;
    bool m_displayChanged = false;
    QString m_display = QStringLiteral("0");
    std::array<QString, MemoryCells> m_memory;
};
