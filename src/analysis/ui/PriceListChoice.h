#pragma once

#include <QtGlobal>

class QWidget;
class TMDM;

// Lets the user choose an item in the price-list browser, a sibling window under the
// main window.
class PriceListChoice
{
public:
    PriceListChoice() = delete;
    // The chosen item's code, or 0 when nothing was chosen (or there is no browser).
    static qint64 choose(QWidget *window, TMDM &mdm, qint64 current);
};
