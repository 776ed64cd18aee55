#pragma once

class Dataset;

// The ten contract coefficients of one discipline: five for base items, five (suffix S)
// for non-base (star) items.
struct DisciplineCoefficients
{
    double ZaribPeyman = 1, ZaribBalaSari = 1, ZaribMantaghe = 1, ZaribTajhizKargah = 1, ZaribSayer = 1;
    double ZaribPeymanS = 1, ZaribBalaSariS = 1, ZaribMantagheS = 1, ZaribTajhizKargahS = 1, ZaribSayerS = 1;

    // The coefficients of the current row of a ProjFahares view; empty ones read 0.
    static DisciplineCoefficients fromRow(const Dataset &projFahares, int row);

    long double baseFactor() const;
    long double nonBaseFactor() const;
    // The amount of a discipline under the contract: base and non-base sums each times
    // its own five coefficients. No rounding between the steps; callers round for display.
    long double contractAmount(long double base, long double nonBase) const;
};
