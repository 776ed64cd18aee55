#pragma once

#include "transport/Transport.h"

#include <QDialog>

class DBGrid;
class DBNavigator;
class QPushButton;
class TMDM;

// The transport window: the materials of the current statement, the sources of the
// selected material, and the places that may receive the transport rows.
class TFHaml : public QDialog
{
    Q_OBJECT
public:
    explicit TFHaml(TMDM &mdm, QWidget *parent = nullptr);

    DBGrid *DBGrid1; // materials
    DBGrid *DBGrid2; // sources of the selected material
    DBGrid *DBGrid3; // places
    DBNavigator *DBNavigator1; // sources
    QPushButton *Button1; // find the quantities
    QPushButton *Button2; // check the split
    QPushButton *Button3; // generate the rows
    QPushButton *Button4; // clear

protected:
    void showEvent(QShowEvent *event) override;

private:
    void generate();

    TMDM &m_mdm;
    Transport m_transport;
};
