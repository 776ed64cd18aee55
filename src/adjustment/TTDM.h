#pragma once

#include <QObject>

class DbConnection;

// The adjustment data module: the connection to the open adjustment project file and the
// one to the index database (db\tadil.mdb). It is created at start, before the main
// window, and lives until the program ends. The datasets over these connections and the
// opening of an adjustment project arrive with the adjustment work; until then the module
// holds only its two connections, both closed.
class TTDM : public QObject
{
    Q_OBJECT
public:
    explicit TTDM(QObject *parent = nullptr);
    ~TTDM() override;

    // The adjustment data module of the running program (the first one created).
    static TTDM *instance();

    DbConnection *ADOConnectionTadilProj; // the adjustment project file, no password
    DbConnection *ADOConnectionTadilProg; // the index database
};
