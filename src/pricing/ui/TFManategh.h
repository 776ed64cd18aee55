#pragma once

#include <QDialog>

class DBGrid;
class QComboBox;
class RegionalCoefficients;

// The regional coefficients: the provinces, and for the current one each city's
// coefficient per discipline, from which the user takes the value of ZaribMantaghe. The
// window reads the regions database through its own connection, opened when it is made.
class TFManategh : public QDialog
{
    Q_OBJECT
public:
    explicit TFManategh(QWidget *parent = nullptr);

    RegionalCoefficients &regions() { return *m_regions; }

private:
    void fillDisciplines();

    RegionalCoefficients *m_regions;
    DBGrid *DBGrid1; // provinces
    DBGrid *DBGrid2; // coefficients of the current province
    QComboBox *ComboBox1; // narrows the coefficients to one discipline
};
