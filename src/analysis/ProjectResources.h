#pragma once

#include <QString>
#include <QtGlobal>

class TMDM;

// The project's own resources and their prices, as the resources window edits them.
class ProjectResources
{
public:
    explicit ProjectResources(TMDM &mdm) : m_mdm(mdm) {}

    // Shows one category (1 to 4) of the project resources (the table, where prices are
    // typed) and of the published ones.
    void showCategory(int category);
    int category() const { return m_category; } // 0 until a category is chosen

    // The code of a new project resource: above every published code and every code of
    // the project, one code being left free after the published ones.
    qint64 newResourceCode() const;
    // Saves the project resource being appended with a new code in the category shown
    // (the first one when none was chosen) and re-reads the view.
    bool saveNewResource();

    // Multiplies the price of every project resource shown by the number in text; item
    // prices follow only when they are updated.
    // false, after telling the user, when text is not a number; nothing changes then.
    bool applyCoefficient(const QString &text);

private:
    TMDM &m_mdm;
    int m_category = 0;
};
