#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

// The question with up to four answers behind udlg::ShowDlg: the message on top, the
// answer buttons stacked under it. A button with an empty caption is hidden and takes
// no room; every button keeps its own number (0 to 3) whichever others are hidden.
class TDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TDlg(QWidget *parent = nullptr);

    void setMessage(const QString &news);
    // Captions of Button1 to Button4, in this order.
    void setButtons(const QString &b0, const QString &b1, const QString &b2, const QString &b3);

    // The number of the pressed button; 0 while none was pressed.
    int tag() const { return m_tag; }

private:
    QLabel *m_memo;
    std::array<QPushButton *, 4> m_buttons{};
    int m_tag = 0;
};
