#pragma once

#include <QtGlobal>

class TMDM;

// The quantities of transported materials in one statement's measurement: each measured
// row of an item that contains materials adds its quantity × the item's coefficients to
// the material's total in HamlMats.
class MaterialQuantities
{
public:
    explicit MaterialQuantities(TMDM &mdm);

    // The contractor's quantity of a row as transport counts it: the direct quantity when
    // not 0, else the measured product, but a count of 0 counts nothing (a measurement row
    // on its own treats a zero count as 1).
    static double measured(double no, double length, double width, double height, double weight, double quantity);

    // Sets every material's total to 0 and adds up the statement's rows. Materials that
    // no longer occur stay with 0. A coefficient or category that is not a number ends the
    // pass with the conversion error before anything is changed.
    void find(qint64 statement);

private:
    TMDM &m_mdm;
};
