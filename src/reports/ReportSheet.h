#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// A free-form sheet: texts and ruled boxes at fixed places on the page, for the forms whose
// layout is fixed rather than flowing in bands. Built headless like the banded content, so its
// texts and figures are tested as data; the engine only paints it.
struct SheetItem
{
    QRectF rectMm;          // millimetres from the page's top-left corner
    QString text;
    bool box = false;       // rules the rectangle's border
    bool numeric = false;   // figures: Latin face, left to right, centred
    bool bold = false;
    double fontMm = 2.8;    // text height, as the banded reports' body
    QString name;           // the text's name on the form, so tests and fillers can find it
};

struct SheetPage
{
    QList<SheetItem> items;
};

struct ReportSheet
{
    QString templateName;
    QString title;
    double pageWidthMm = 297; // the forms are landscape A4
    double pageHeightMm = 210;
    QList<SheetPage> pages;
};
