#pragma once

#include "util/Money.h"

#include <QtGlobal>

// The quantity, price and amount of one set of measures of a measurement row. Every
// screen, report, analysis and adjustment computes them here, so they agree to the rial.
class RowQuantity
{
public:
    RowQuantity() = delete;

    // The direct quantity when not 0; else the product of the dimensions that are not 0
    // (count, length, width, height, weight); else 0.
    static double value(double no, double length, double width, double height, double weight, double quantity);
    // Row price: value × unit price × coefficient in extended precision, kept to four
    // decimals with halves to the even neighbour.
    static Money baha(double value, Money phi, double zarib);
    // Row amount: the unit price taken as whole rials, × value × coefficient, rounded to
    // whole rials with halves to the even neighbour.
    static qint64 mablagh(Money phi, double value, double zarib);
};
