#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// The running copies of the program that work on one price-list database. A project's
// star items live in the year's price list while the project is open, so two copies with
// two projects on one list take turns in it; each copy says here which project it has
// open, so the others can tell the user.
//
// Each copy keeps a lock file and a note of its project in a folder beside the list; a
// lock whose program is gone is cleared by the next look. Where that folder cannot be
// written (a read-only program folder) nobody is registered and nobody is seen.
class PriceListUsers
{
public:
    PriceListUsers();
    ~PriceListUsers();
    PriceListUsers(const PriceListUsers &) = delete;
    PriceListUsers &operator=(const PriceListUsers &) = delete;

    // This copy now works with project on priceListFile (leaving the list it was on).
    void join(const QString &priceListFile, const QString &project);
    void leave();
    // The projects other running copies have open on the same list, other than ours.
    QStringList otherProjects() const;

private:
    QString folder() const;

    QString m_id;
    QString m_priceList;
    QString m_project;
    std::unique_ptr<QLockFile> m_lock;
};
