/*
 * Tests WidgetPrompter, which shows message boxes, button dialogs and file choosers, and converts
 * pipe-form filters. Each test that opens a window first registers a whenModal handler. The
 * handler reads the window's state and answers it, and then the blocking prompter call is made.
 */
#include "util/ui/WidgetPrompter.h"

#include "util/ui/TDlg.h"
#include "ModalDriver.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WidgetPrompter, MessageIsAPlainRightToLeftBoxWithOneOkButton)
{
    WidgetPrompter prompter;
    QString text;
    int buttons = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // The handler is registered before message() because message() does not return until the box
    // is answered. The captured values are then asserted after it returns.
    whenModal<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        buttons = int(box->buttons().size());
        direction = box->layoutDirection();
        box->button(QMessageBox::Ok)->click();
    });
    prompter.message(QStringLiteral("مقدار را مجدداً وارد کنيد"));
    EXPECT_EQ(text, QStringLiteral("مقدار را مجدداً وارد کنيد"));
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(direction, Qt::RightToLeft);
}

TEST(WidgetPrompter, QuestionsGoToTheDialogHelpers)
{
    WidgetPrompter prompter;
    // Pressing Button2 yields 1, the button's number minus one.
    whenModal<TDlg>([](TDlg *dlg) { dlg->findChild<QPushButton *>(QStringLiteral("Button2"))->click(); });
    EXPECT_EQ(prompter.showDlg(QStringLiteral("پرسش"), QString(), QStringLiteral("ب"), QString(),
                               QStringLiteral("اخطار"), QString()),
              1);
}

// The loop runs once for a new name and once for the existing "old". Both must come back as the
// folder path plus the typed name plus ".mdb" taken from the filter.
TEST(WidgetPrompter, SaveChooserAddsTheFilterExtensionAndDoesNotAskAboutOverwriting)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("old.mdb")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    WidgetPrompter prompter;
    for (const QString &typed : {QStringLiteral("new"), QStringLiteral("old")}) {
        whenModal<QFileDialog>([&](QFileDialog *d) {
            // Typed as the user types it: selecting an existing file races the
            // chooser's background listing of the folder.
            d->setDirectory(dir.path());
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
            static_cast<QDialog *>(d)->accept(); // QFileDialog hides it, but it is what OK runs
        });
        EXPECT_EQ(prompter.saveFileName(QStringLiteral(" پروژه جديد "), QStringLiteral("*.mdb")),
                  dir.filePath(typed + QStringLiteral(".mdb")));
    }

    // Rejecting the open chooser yields an empty string, here with a filter given in pipe form.
    whenModal<QFileDialog>([](QFileDialog *d) { d->reject(); });
    EXPECT_EQ(prompter.openFileName(QStringLiteral("باز کردن"), QStringLiteral("Project File|*.mdb")), QString());
}

TEST(WidgetPrompter, FiltersInPipeFormBecomeQtFilters)
{
    // Pipe form alternates labels and patterns. Semicolons between patterns become spaces inside
    // parentheses, and the pairs are joined with ";;". Text without a pipe, whether a bare pattern
    // or already in Qt form, passes through unchanged.
    EXPECT_EQ(WidgetPrompter::qtFilter(QStringLiteral("Project File|*.mdb|TextFile|*.txt;*.prn;*.dat")),
              QStringLiteral("Project File (*.mdb);;TextFile (*.txt *.prn *.dat)"));
    EXPECT_EQ(WidgetPrompter::qtFilter(QStringLiteral("*.mdb")), QStringLiteral("*.mdb"));
    EXPECT_EQ(WidgetPrompter::qtFilter(QStringLiteral("Images (*.png *.jpg)")), QStringLiteral("Images (*.png *.jpg)"));
}

} // namespace
