#pragma once

#include "util/Calculator.h"

#include <QDialog>

class DbConnection;
class QLineEdit;
class QTableView;
class QTableWidget;
class ReadOnlyQueryModel;

// The desk calculator with ten memory cells and a table of steel sections. Created once
// at start and kept for the whole run, so its result and memory wait for the next
// showing. Closed with "استفاده از حاصل" it is accepted and the caller reads
// displayText(); "انصراف" rejects it.
//
// The keyboard belongs to the calculator: no part of the window takes the focus, so
// every key released anywhere in it reaches the calculator's keyboard map.
class TFCalculator : public QDialog
{
    Q_OBJECT
public:
    explicit TFCalculator(QWidget *parent = nullptr);
    ~TFCalculator() override;

    QString displayText() const { return m_calc.display(); }
    Calculator &calculator() { return m_calc; }

    ReadOnlyQueryModel *sectionTypes() const { return m_types; }
    ReadOnlyQueryModel *sectionSizes() const { return m_sizes; }
    // Shows the sizes of the section type in the given row of the types table.
    void selectSectionType(int row);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QWidget *buildKeypad();
    QWidget *buildSteelPage();
    QWidget *buildMemory();
    void loadSectionTypes();
    void showSizesOf(int row);
    void refresh();

    Calculator m_calc;
    DbConnection *m_cal;
    ReadOnlyQueryModel *m_types;
    ReadOnlyQueryModel *m_sizes;
    QLineEdit *m_display = nullptr;
    QTableWidget *m_memory = nullptr;
    QTableView *m_typesView = nullptr;
    QTableView *m_sizesView = nullptr;
};
