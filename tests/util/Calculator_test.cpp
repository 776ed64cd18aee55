/*
 * Tests the Calculator model by replaying button presses through a helper that maps characters to
 * clearAll, clearEntry, append and operate, then comparing the display or a snapshot of every
 * observable accessor. Parameter tables cover display sequences, operations that must fail, and
 * the keyboard mapping through keyUp. Memory tests reach ten cells with Alt (store) and Ctrl
 * (recall). Tests that check messages build a RecordingPrompter next to the calculator and read
 * what it recorded, so a failure both gives its text and must leave the snapshot unchanged.
 */
#include "util/Calculator.h"

#include "support/RecordingPrompter.h"

#include <gtest/gtest.h>

namespace {

// Plays a sequence of button presses: digits and '.' type, "+-x/=" are the operator
// buttons, 'A' is "AC" and 'C' is "CE".
void press(Calculator &calc, const QString &keys)
{
    // Each character is one press. Anything that is not 'A', 'C', a digit or '.' is handed to
    // operate, so '=' and the four operators take the same path. The bool that operate returns is
    // dropped here, and the error tests call operate directly when they need it.
    for (const QChar k : keys) {
        if (k == QLatin1Char('A'))
            calc.clearAll();
        else if (k == QLatin1Char('C'))
            calc.clearEntry();
        else if (k.isDigit() || k == QLatin1Char('.'))
            calc.append(k);
        else
            calc.operate(k);
    }
}

// A snapshot of all five accessors, so one comparison can prove that a failing operation touched
// nothing, not just the display.
struct State
{
    QString display;
    // Holds '=' on a fresh calculator, as StartsAtZeroWithEqualsWaiting requires.
    QChar pending;
    double accumulator;
    // True after clearAll but false on a fresh object, which is the only difference between the
    // two start states tested below.
    bool answerShown;
    bool displayChanged;
    // The defaulted comparison checks members in declaration order and compares the double
    // accumulator exactly, so any change, even a rounding one, fails the test.
    bool operator==(const State &) const = default;
};

State stateOf(const Calculator &calc)
{
    return {calc.display(), calc.pendingOperator(), calc.accumulator(), calc.isAnswerShown(),
            calc.isDisplayChanged()};
}

// A key string in the press alphabet and the display text expected after the last key.
struct SequenceCase
{
    const char *keys;
    const char *display;
};

class CalculatorSequence : public ::testing::TestWithParam<SequenceCase>
{
};

// Beyond the display, a sequence must raise no message at all. The joined messages are printed
// only when that expectation fails.
TEST_P(CalculatorSequence, ShowsTheExpectedDisplay)
{
    RecordingPrompter prompter;
    Calculator calc;
    press(calc, QString::fromUtf8(GetParam().keys));
    EXPECT_EQ(calc.display(), QString::fromUtf8(GetParam().display)) << GetParam().keys;
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(QLatin1Char('\n')).toStdString();
}

// Trace of "2+3x4=": pressing x evaluates the waiting 2+3 to 5, and = then gives 5x4 = 20. In
// "2+3" the + is still waiting, so the display shows the typed 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalculatorSequence,
    ::testing::Values(
        SequenceCase{"", "0"},
        SequenceCase{"2+3", "3"},
        SequenceCase{"2+3=", "5"},
        SequenceCase{"1+1=", "2"},              // the second 1 counts although the display reads 1 already
        SequenceCase{"2+3=4", "4"},             // a result is replaced by the next number
        SequenceCase{"2+3=4+1=", "5"},
        SequenceCase{"2++3=", "5"},             // the second operator replaces the first
        SequenceCase{"2+-3=", "-1"},
        SequenceCase{"7-=", "7"},
        SequenceCase{"10/4=", "2.5"},
        SequenceCase{"2+3x4=", "20"},           // strictly left to right
        SequenceCase{"9-3-2=", "4"},
        SequenceCase{"8-10=", "-2"},
        SequenceCase{"2+3=+4=", "9"},           // a result goes on into the next operation
        SequenceCase{"0005", "5"},              // leading zeros are dropped
        SequenceCase{".", "."},
        SequenceCase{".5+1=", "1.5"},
        SequenceCase{"0.1+0.2=", "0.3"},        // 15 significant digits hide the binary error
        SequenceCase{"1/3=", "0.333333333333333"},
        SequenceCase{"1/3x3=", "1"},
        SequenceCase{"0-5x0=", "0"},            // never "-0"
        SequenceCase{"123456789x1000000000=", "1.23456789e+17"},
        SequenceCase{"=", "0"},
        SequenceCase{"5+A", "0"},
        SequenceCase{"5+A3=", "3"},             // AC forgets the waiting operator
        SequenceCase{"5+2C3=", "8"},            // CE drops only the number being typed
        SequenceCase{"5+C=", "5"},
        SequenceCase{"2+3=C", "0"}));

// A fresh calculator shows "0", has '=' pending, accumulator 0, and both flags false.
TEST(Calculator, StartsAtZeroWithEqualsWaiting)
{
    const Calculator calc;
    EXPECT_EQ(stateOf(calc), (State{QStringLiteral("0"), QLatin1Char('='), 0, false, false}));
}

// After clearAll the state matches a fresh one except that answerShown is true.
TEST(Calculator, ClearAllShowsZeroAsAResult)
{
    Calculator calc;
    press(calc, QStringLiteral("12x3"));
    calc.clearAll();
    EXPECT_EQ(stateOf(calc), (State{QStringLiteral("0"), QLatin1Char('='), 0, true, false}));
}

// before is a std::string rather than const char* so that bigNumber can be concatenated into a
// case.
struct ErrorCase
{
    std::string before; // presses that set the state up
    QChar failing;      // the operator that must fail
    const char *message;
};

class CalculatorError : public ::testing::TestWithParam<ErrorCase>
{
};

// The failing operator must return false, record exactly one message, and leave the snapshot taken
// before it unchanged.
TEST_P(CalculatorError, SaysWhyAndKeepsTheState)
{
    RecordingPrompter prompter;
    Calculator calc;
    press(calc, QString::fromStdString(GetParam().before));
    const State before = stateOf(calc);

    EXPECT_FALSE(calc.operate(GetParam().failing));

    EXPECT_EQ(prompter.messages, QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(stateOf(calc), before);
}

// A 1 followed by 200 zeros, 201 characters long. Squaring 1e200 gives 1e400, beyond the largest
// finite double.
const std::string bigNumber = "1" + std::string(200, '0'); // 1e200; its square is too large

// Covers text that is not a number ("." alone, two points), division by a literal zero, 0/0,
// division by a computed zero (3-3=), a zero typed as "0.000", and overflow.
INSTANTIATE_TEST_SUITE_P(
    Failures, CalculatorError,
    ::testing::Values(
        ErrorCase{".", QLatin1Char('+'), "«.» عدد معتبری نیست."},
        ErrorCase{"1.2.3", QLatin1Char('='), "«1.2.3» عدد معتبری نیست."},
        ErrorCase{"5+.", QLatin1Char('x'), "«.» عدد معتبری نیست."},
        ErrorCase{"5/0", QLatin1Char('='), "تقسیم بر صفر ممکن نیست."},
        ErrorCase{"0/0", QLatin1Char('+'), "تقسیم بر صفر ممکن نیست."},
        ErrorCase{"3-3=/0", QLatin1Char('='), "تقسیم بر صفر ممکن نیست."},
        ErrorCase{"5/0.000", QLatin1Char('='), "تقسیم بر صفر ممکن نیست."},
        ErrorCase{bigNumber + "x" + bigNumber, QLatin1Char('='),
                  "حاصل بزرگ‌تر از آن است که حساب شود."}));

// "5/0=" fails and keeps display "0" with 5 and '/' waiting. The 2 then drops the leading zero, so
// "=" computes 5/2 = 2.5.
TEST(Calculator, GoesOnAfterADivisionByZero)
{
    RecordingPrompter prompter;
    Calculator calc;
    press(calc, QStringLiteral("5/0="));
    // An ASSERT, because a missing or extra message would make the later display check
    // meaningless.
    ASSERT_EQ(prompter.messages.size(), 1);
    press(calc, QStringLiteral("2="));
    EXPECT_EQ(calc.display(), QStringLiteral("2.5"));
}

// --- keyboard map -------------------------------------------------------------------

struct Key
{
    // The key code passed to keyUp, with modifiers defaulting to none.
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Short aliases that keep the case table below readable.
constexpr Qt::KeyboardModifiers Pad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

// name becomes the test-name suffix through the generator lambda at the end of the instantiation.
struct KeyCase
{
    const char *name;
    std::vector<Key> keys;
    const char *display;
};

class CalculatorKeyboard : public ::testing::TestWithParam<KeyCase>
{
};

// Keys go to keyUp one by one, in table order.
TEST_P(CalculatorKeyboard, MapsKeysToButtons)
{
    RecordingPrompter prompter;
    Calculator calc;
    for (const Key &k : GetParam().keys)
        calc.keyUp(k.key, k.modifiers);
    EXPECT_EQ(calc.display(), QString::fromUtf8(GetParam().display));
}

// Main and keypad digits are equivalent. Shift+= and Shift+8 act as + and x. A keypad comma is a
// decimal point, while a main comma is ignored, so "1,5" reads 15. The code points 0x06F1, 0x06F2
// and 0x0663 are Unicode digits one, two and three, giving 12+3 = 15. Shifted digits, Ctrl with an
// operator, letters, space and backspace change nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalculatorKeyboard,
    ::testing::Values(
        KeyCase{"MainDigitsPadPlusEnter", {{Qt::Key_2}, {Qt::Key_Plus, Pad}, {Qt::Key_3}, {Qt::Key_Return}}, "5"},
        KeyCase{"PadDigitsMinusPadEnter", {{Qt::Key_7, Pad}, {Qt::Key_Minus}, {Qt::Key_2, Pad}, {Qt::Key_Enter, Pad}}, "5"},
        KeyCase{"PadMinus", {{Qt::Key_7}, {Qt::Key_Minus, Pad}, {Qt::Key_2}, {Qt::Key_Equal}}, "5"},
        KeyCase{"ShiftEqualsIsPlus", {{Qt::Key_1}, {Qt::Key_Equal, Shift}, {Qt::Key_1}, {Qt::Key_Equal}}, "2"},
        KeyCase{"ShiftedPlusCharacter", {{Qt::Key_1}, {Qt::Key_Plus, Shift}, {Qt::Key_1}, {Qt::Key_Equal}}, "2"},
        KeyCase{"ShiftEightIsTimes", {{Qt::Key_6}, {Qt::Key_8, Shift}, {Qt::Key_7}, {Qt::Key_Equal}}, "42"},
        KeyCase{"AsteriskIsTimes", {{Qt::Key_6}, {Qt::Key_Asterisk, Shift}, {Qt::Key_7}, {Qt::Key_Equal}}, "42"},
        KeyCase{"PadAsterisk", {{Qt::Key_6}, {Qt::Key_Asterisk, Pad}, {Qt::Key_7}, {Qt::Key_Return}}, "42"},
        KeyCase{"SlashAndPadSlash", {{Qt::Key_9}, {Qt::Key_Slash}, {Qt::Key_2}, {Qt::Key_Slash, Pad}, {Qt::Key_3}, {Qt::Key_Equal}}, "1.5"},
        KeyCase{"Period", {{Qt::Key_Period}, {Qt::Key_5}}, ".5"},
        KeyCase{"PadPeriod", {{Qt::Key_1}, {Qt::Key_Period, Pad}, {Qt::Key_5}}, "1.5"},
        KeyCase{"PadCommaUnderSomeLayouts", {{Qt::Key_1}, {Qt::Key_Comma, Pad}, {Qt::Key_5}}, "1.5"},
        KeyCase{"MainComma", {{Qt::Key_1}, {Qt::Key_Comma}, {Qt::Key_5}}, "15"},
        KeyCase{"PersianLayoutDigits", {{0x06F1}, {0x06F2}, {Qt::Key_Plus, Pad}, {0x0663}, {Qt::Key_Return}}, "15"},
        KeyCase{"ShiftDigitIsNoDigit", {{Qt::Key_3, Shift}}, "0"},
        KeyCase{"CtrlWithOperatorIsIgnored", {{Qt::Key_4}, {Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_4}}, "44"},
        KeyCase{"OtherKeysAreIgnored", {{Qt::Key_4}, {Qt::Key_A}, {Qt::Key_Space}, {Qt::Key_Backspace}}, "4"}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

// keyUp reports whether it used the key: a digit counts even with Alt, since that stores to
// memory, while a letter or Alt+operator does not.
TEST(CalculatorKeyboard, TellsWhichKeysItTook)
{
    Calculator calc;
    EXPECT_TRUE(calc.keyUp(Qt::Key_5, Qt::NoModifier));
    EXPECT_TRUE(calc.keyUp(Qt::Key_5, Qt::AltModifier));
    EXPECT_FALSE(calc.keyUp(Qt::Key_A, Qt::NoModifier));
    EXPECT_FALSE(calc.keyUp(Qt::Key_Plus, Qt::AltModifier));
}

// --- memory -------------------------------------------------------------------------

TEST(CalculatorMemory, AltStoresAndCtrlRecallsWhateverTheState)
{
    RecordingPrompter prompter;
    Calculator calc;
    press(calc, QStringLiteral("42"));
    calc.keyUp(Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(calc.memory(3), QStringLiteral("42"));
    EXPECT_EQ(calc.display(), QStringLiteral("42")); // storing leaves the display alone

    // 42+1=43 is discarded, then "5+" leaves 5 and '+' waiting. Ctrl+3 puts "42" on the display as
    // the second operand, so "=" gives 47.
    press(calc, QStringLiteral("+1=5+"));
    calc.keyUp(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(calc.display(), QStringLiteral("42"));
    press(calc, QStringLiteral("="));
    EXPECT_EQ(calc.display(), QStringLiteral("47")); // the recalled text is the second operand
}

// Qt::Key_0 + i relies on Qt's digit key codes 0 to 9 being consecutive. clearAll before each
// number stops one number being appended to the last.
TEST(CalculatorMemory, KeepsTenSeparateCells)
{
    Calculator calc;
    for (int i = 0; i < Calculator::MemoryCells; ++i) {
        calc.clearAll();
        press(calc, QString::number(100 + i));
        calc.keyUp(Qt::Key_0 + i, Qt::AltModifier);
    }
    for (int i = 0; i < Calculator::MemoryCells; ++i) {
        EXPECT_EQ(calc.memory(i), QString::number(100 + i));
        calc.keyUp(Qt::Key_0 + i, Qt::ControlModifier);
        EXPECT_EQ(calc.display(), QString::number(100 + i));
    }
}

// Alt together with the keypad modifier stores nothing and leaves the display as it was.
TEST(CalculatorMemory, OnlyMainKeyboardDigitsReachTheCells)
{
    Calculator calc;
    press(calc, QStringLiteral("5"));
    calc.keyUp(Qt::Key_7, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(calc.memory(7), QString());
    EXPECT_EQ(calc.display(), QStringLiteral("5"));
}

// Recalling an empty cell, and store or recall with an index outside 0 to MemoryCells-1, all leave
// the display unchanged.
TEST(CalculatorMemory, RecallingAnEmptyCellKeepsTheDisplay)
{
    Calculator calc;
    press(calc, QStringLiteral("12"));
    calc.recall(5);
    EXPECT_EQ(calc.display(), QStringLiteral("12"));
    calc.store(Calculator::MemoryCells); // out of range: nothing happens
    calc.recall(-1);
    EXPECT_EQ(calc.display(), QStringLiteral("12"));
}

} // namespace
