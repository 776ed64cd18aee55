#pragma once

#include <QString>
#include <QStringList>

// Keeps a copy of shipped files in step with them, never at the cost of what was written
// into the copy. A shipped file missing from the copy is copied; a copied file is replaced
// when the shipped one changed since it was copied (a newer installed version) and the copy
// is still exactly as it was copied. A copy the program has written to (a year list that
// received star items, an edited demo project) is kept as it is.
//
// What was copied when is recorded in the copy's folder (CopyRecord), so the rule needs
// no trust in clocks beyond "a file not written to keeps its time".
class DataCopy
{
public:
    DataCopy(const QString &shippedRoot, const QString &copyRoot);

    // Brings each of files (relative names such as "DB/95.mdb") up to date. Returns false
    // at the first file that cannot be copied; reason() then says why, in Persian.
    bool refresh(const QStringList &files);
    QString reason() const { return m_reason; }

    static constexpr const char *CopyRecord = "copied-files.ini";

private:
    bool copyFile(const QString &relative);

    QString m_shipped;
    QString m_copy;
    QString m_reason;
};
