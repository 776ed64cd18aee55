#pragma once

#include <QDialog>

class DBGrid;
class QButtonGroup;
class QPushButton;
class TTDM;

// The adjustment settings: the parameters of the open adjustment project (caption
// read-only, value edited in place) and the basis of the adjustment, saved into the last
// parameter row.
class TFTadilSettings : public QDialog
{
    Q_OBJECT
public:
    explicit TFTadilSettings(TTDM &tdm, QWidget *parent = nullptr);

    DBGrid *DBGrid1;
    QButtonGroup *RadioGroup1; // پيمانکار, ناظر, کارفرما: ids 0, 1, 2
    QPushButton *Button1;      // ذخيره

protected:
    void showEvent(QShowEvent *event) override;

private:
    void save();

    TTDM &m_tdm;
};
