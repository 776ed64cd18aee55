/*
 * Tests udlg::ShowDlg and udlg::GetInt64 by answering their TDlg and TfGetInput windows, which are
 * found through child object names such as Button1..Button4, Memo1 and Edit1. It also tests the
 * text parser TfGetInput::toInt64. ShowDlg returns the pressed button's number minus one, and
 * closing the window or pressing Escape counts as 0. GetInt64 returns 1 on OK and 2 otherwise. It
 * writes val only on OK and keeps the window open while the typed text is refused.
 */
#include "util/TypedNumber.h"
#include "util/ui/udlg.h"

#include "util/ui/TDlg.h"
#include "util/ui/TfGetInput.h"
#include "ModalDriver.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Buttons are numbered from 1 in their object names. findChild returns null when no such name
// exists.
QPushButton *button(QWidget *dlg, int number)
{
    return dlg->findChild<QPushButton *>(QStringLiteral("Button%1").arg(number));
}

// --- ShowDlg ------------------------------------------------------------------------

struct ShowDlgCase
{
    const char *name;
    // Caption i labels Button i+1, and an empty caption hides that button.
    std::array<const char *, 4> captions; // B0..B3
    int press;                            // Button1..Button4
    // Always press - 1, because the result follows the button's position, not how many buttons are
    // shown.
    int expected;
};

class ShowDlgButtons : public ::testing::TestWithParam<ShowDlgCase>
{
};

TEST_P(ShowDlgButtons, ReturnsTheNumberOfThePressedButton)
{
    const auto &c = GetParam();
    // Visibility is recorded inside the handler because the dialog is gone once ShowDlg returns.
    std::array<bool, 4> visible{};
    whenModal<TDlg>([&](TDlg *dlg) {
        for (int i = 0; i < 4; ++i)
            visible[i] = button(dlg, i + 1)->isVisible();
        button(dlg, c.press)->click();
    });

    // The arguments go in this order: message, first three captions, window title, then the fourth
    // caption.
    const int result = udlg::ShowDlg(QStringLiteral("پرسش"), QString::fromUtf8(c.captions[0]),
                                     QString::fromUtf8(c.captions[1]), QString::fromUtf8(c.captions[2]),
                                     QStringLiteral("اخطار"), QString::fromUtf8(c.captions[3]));

    EXPECT_EQ(result, c.expected);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(visible[i], *c.captions[i] != '\0') << "Button" << i + 1;
}

// In "ThirdWithFirstTwoHidden" only Button3 shows, and pressing it still yields 2.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ShowDlgButtons,
    ::testing::Values(
        ShowDlgCase{"First", {"الف", "ب", "پ", "ت"}, 1, 0},
        ShowDlgCase{"Fourth", {"الف", "ب", "پ", "ت"}, 4, 3},
        ShowDlgCase{"SecondWithFirstHidden", {"", "ب", "پ", "ت"}, 2, 1},
        ShowDlgCase{"ThirdWithFirstTwoHidden", {"", "", "پ", ""}, 3, 2},
        ShowDlgCase{"NewProjectOverwrite", {"انصراف", "انتخاب نام جديد", "رونويسي ", ""}, 3, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// The title comes from the fifth argument and the message from the Memo1 label. The trailing space
// in the third caption is kept as given.
TEST(ShowDlg, ShowsCaptionMessageAndButtonTexts)
{
    QString title, message, b3;
    whenModal<TDlg>([&](TDlg *dlg) {
        title = dlg->windowTitle();
        message = dlg->findChild<QLabel *>(QStringLiteral("Memo1"))->text();
        b3 = button(dlg, 3)->text();
        EXPECT_EQ(dlg->layoutDirection(), Qt::RightToLeft);
        button(dlg, 1)->click();
    });
    udlg::ShowDlg(QStringLiteral("فايلي با اين نام موجود است"), QStringLiteral("انصراف"),
                  QStringLiteral("انتخاب نام جديد"), QStringLiteral("رونويسي "), QStringLiteral("اخطار"));
    EXPECT_EQ(title, QStringLiteral("اخطار"));
    EXPECT_EQ(message, QStringLiteral("فايلي با اين نام موجود است"));
    EXPECT_EQ(b3, QStringLiteral("رونويسي "));
}

// Leaving the sixth argument empty drops the fourth button and must make the dialog shorter.
TEST(ShowDlg, IsShorterWithThreeButtonsThanWithFour)
{
    auto heightWith = [](const QString &b3) {
        int height = 0;
        whenModal<TDlg>([&](TDlg *dlg) {
            height = dlg->height();
            button(dlg, 1)->click();
        });
        udlg::ShowDlg(QStringLiteral("پرسش"), QStringLiteral("الف"), QStringLiteral("ب"),
                      QStringLiteral("پ"), QStringLiteral("اخطار"), b3);
        return height;
    };
    const int four = heightWith(QStringLiteral("ت"));
    const int three = heightWith(QString());
    EXPECT_GT(four, 0);
    EXPECT_LT(three, four);
}

// Both ways of closing give 0, even though the first caption is empty here and Button1 is hidden.
TEST(ShowDlg, ClosingWithoutAPressCountsAsTheFirstButton)
{
    for (const bool byEscape : {false, true}) {
        whenModal<TDlg>([byEscape](TDlg *dlg) {
            if (byEscape)
                typeKey(dlg, Qt::Key_Escape);
            else
                dlg->close();
        });
        EXPECT_EQ(udlg::ShowDlg(QStringLiteral("پرسش"), QString(), QStringLiteral("ب"), QStringLiteral("پ"),
                                QStringLiteral("اخطار"), QStringLiteral("ت")),
                  0)
            << (byEscape ? "Escape" : "close");
    }
}

// --- GetInt64 -----------------------------------------------------------------------

struct InputCase
{
    const char *name;
    std::function<void(TfGetInput *)> answer;
    int expected;
    // val starts at 77, so 77 here means the call did not write it.
    qint64 expectedVal;
};

class GetInt64Answers : public ::testing::TestWithParam<InputCase>
{
};

void typeText(TfGetInput *dlg, const QString &text)
{
    dlg->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(text);
}

// OK is Button2 or the Return key in Edit1. Cancel is Button1, Escape or the close box, each
// giving 2 and leaving val alone.
TEST_P(GetInt64Answers, ReturnsTheModalResultAndSetsValOnlyOnOk)
{
    whenModal<TfGetInput>(GetParam().answer);
    qint64 val = 77;
    EXPECT_EQ(udlg::GetInt64(QStringLiteral("مقدار جدید را وارد نمایید"), val, QStringLiteral("ورودي")),
              GetParam().expected);
    EXPECT_EQ(val, GetParam().expectedVal);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GetInt64Answers,
    ::testing::Values(
        InputCase{"OkButton",
                  [](TfGetInput *d) { typeText(d, QStringLiteral("1234")); button(d, 2)->click(); }, 1, 1234},
        InputCase{"EnterKey",
                  [](TfGetInput *d) {
                      // This value is beyond 32-bit range, so the 64-bit result is exercised.
                      typeText(d, QStringLiteral("-9000000000"));
                      typeKey(d->findChild<QLineEdit *>(QStringLiteral("Edit1")), Qt::Key_Return);
                  },
                  1, -9000000000},
        InputCase{"OkUnchanged", [](TfGetInput *d) { button(d, 2)->click(); }, 1, 77},
        InputCase{"CancelButton",
                  [](TfGetInput *d) { typeText(d, QStringLiteral("5")); button(d, 1)->click(); }, 2, 77},
        InputCase{"EscapeKey",
                  [](TfGetInput *d) { typeText(d, QStringLiteral("5")); typeKey(d, Qt::Key_Escape); }, 2, 77},
        InputCase{"CloseBox", [](TfGetInput *d) { typeText(d, QStringLiteral("5")); d->close(); }, 2, 77}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GetInt64, ShowsPromptCaptionAndPresetValue)
{
    QString title, prompt, text;
    whenModal<TfGetInput>([&](TfGetInput *d) {
        title = d->windowTitle();
        prompt = d->findChild<QLabel *>(QStringLiteral("Memo1"))->text();
        text = d->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text();
        EXPECT_EQ(d->layoutDirection(), Qt::RightToLeft);
        button(d, 1)->click();
    });
    qint64 val = 0;
    udlg::GetInt64(QStringLiteral("مقدار جدید را وارد نمایید"), val, QStringLiteral("ورودي"));
    EXPECT_EQ(title, QStringLiteral("ورودي"));
    EXPECT_EQ(prompt, QStringLiteral("مقدار جدید را وارد نمایید"));
    // The edit starts with val written as text, so 0 shows as "0".
    EXPECT_EQ(text, QStringLiteral("0"));
}

TEST(GetInt64, ANonNumberIsRefusedWithAMessageAndTheWindowStaysOpen)
{
    QString said;
    bool stillOpen = false;
    QString keptText;
    whenModal<TfGetInput>([&](TfGetInput *d) {
        // The inner handler for the refusal box is registered before OK is pressed, because the
        // box opens and blocks inside that click.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        typeText(d, QStringLiteral("12a"));
        button(d, 2)->click(); // returns once the message is answered
        stillOpen = d->isVisible();
        keptText = d->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text();
        // After the refusal the test cancels, which is why GetInt64 returns 2 and val stays 7.
        button(d, 1)->click();
    });
    qint64 val = 7;
    EXPECT_EQ(udlg::GetInt64(QStringLiteral("عدد"), val, QStringLiteral("ورودي")), 2);
    EXPECT_EQ(val, 7);
    // The message is the whole-number refusal, with the field name fixed by the dialog and not
    // taken from the prompt.
    EXPECT_EQ(said, TypedNumber::refusal(QStringLiteral("مقدار"), QStringLiteral("12a"), {.whole = true}));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(keptText, QStringLiteral("12a"));
}

// The empty text is refused first. The same still-open window then accepts Persian digits on the
// second OK.
TEST(GetInt64, ACorrectedTextIsTakenAfterTheMessage)
{
    whenModal<TfGetInput>([&](TfGetInput *d) {
        whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
        typeText(d, QString());
        button(d, 2)->click();
        typeText(d, QStringLiteral("۱۲"));
        button(d, 2)->click();
    });
    qint64 val = 7;
    EXPECT_EQ(udlg::GetInt64(QStringLiteral("عدد"), val, QStringLiteral("ورودي")), 1);
    EXPECT_EQ(val, 12);
}

struct ParseCase
{
    const char *text;
    std::optional<qint64> value;
};

class GetInt64Text : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(GetInt64Text, IsAWholeNumberOrNothing)
{
    EXPECT_EQ(TfGetInput::toInt64(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

// Accepts a leading plus, leading zeros, surrounding spaces and grouping commas in either script.
// Refuses 100000000000 and above, including the 64-bit maximum and one past it, which no qint64
// can hold.
INSTANTIATE_TEST_SUITE_P(
    Texts, GetInt64Text,
    ::testing::Values(
        ParseCase{"0", 0}, ParseCase{"-5", -5}, ParseCase{"+5", 5}, ParseCase{"007", 7},
        ParseCase{"99999999999", 99999999999}, ParseCase{"-99,999,999,999", -99999999999},
        ParseCase{"۱۲۳۴", 1234},         // Persian keyboard layout
        ParseCase{"٤٥", 45},             // Arabic-Indic digits
        ParseCase{"1,000", 1000}, ParseCase{"۱٬۰۰۰", 1000}, ParseCase{" 5", 5}, ParseCase{"5 ", 5},
        ParseCase{"", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{"--5", std::nullopt},
        ParseCase{"1.5", std::nullopt}, ParseCase{"12a", std::nullopt}, ParseCase{"5-", std::nullopt},
        ParseCase{"1,00", std::nullopt},
        // Beyond what an amount holds: refused, never wrapped round.
        ParseCase{"100000000000", std::nullopt}, ParseCase{"9223372036854775807", std::nullopt},
        ParseCase{"9223372036854775808", std::nullopt}));

} // namespace
