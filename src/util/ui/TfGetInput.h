#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Reads one whole number behind udlg::GetInt64: a prompt, one edit field, OK and Cancel.
// OK with a text that is not a whole number says so and keeps the window open with the
// text as typed, so the user corrects it or cancels; the window is accepted only with a
// valid number.
class TfGetInput : public QDialog
{
    Q_OBJECT
public:
    explicit TfGetInput(QWidget *parent = nullptr);

    void setPrompt(const QString &news);
    void setValue(qint64 val);
    // The number accepted with OK.
    qint64 value() const { return m_value; }

    // The edit text as a whole number, read as every typed number is (TypedNumber):
    // Persian and Arabic-Indic digits, thousands separators, within the range of amounts.
    static std::optional<qint64> toInt64(const QString &text);

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_memo;
    QLineEdit *m_edit;
    qint64 m_value = 0;
};
