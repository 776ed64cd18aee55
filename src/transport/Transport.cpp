/*
 * Carries out the transport window's commands on the current statement. Each command checks its
 * preconditions, shows any message itself and hands the work to MaterialQuantities, SourceSplit or
 * TransportRows. Afterwards it rereads the materials and sources datasets so the grids show the
 * new table contents.
 */
#include "transport/Transport.h"

#include "data/TMDM.h"
#include "transport/MaterialQuantities.h"
#include "transport/SourceSplit.h"
#include "transport/TransportRows.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

Transport::Transport(TMDM &mdm) : m_mdm(mdm)
{
    // Every source saved through this dataset gets SourceSplit's default road type.
    m_mdm.ATProjHamlMatsDet->setBeforePost(&SourceSplit::beforePost);
}

QString Transport::noStatementMessage()
{
    return QStringLiteral("ابتدا صورت وضعيت را انتخاب کنيد");
}

QString Transport::noPlaceMessage()
{
    return QStringLiteral("زير پروژه را انتخاب کنيد");
}

qint64 Transport::currentStatement() const
{
    const Dataset &statements = *m_mdm.ATSoratvaziyat;
    const qint64 id = statements.isActive() && statements.currentIndex() >= 0
                          ? statements.asInt(QStringLiteral("ID"))
                          : 0;
    // The message is shown here, so callers only return on 0.
    if (id <= 0)
        Prompter::instance().message(noStatementMessage());
    return id;
}

void Transport::findQuantities()
{
    const qint64 statement = currentStatement();
    if (statement <= 0)
        return;
    MaterialQuantities(m_mdm).find(statement);
    reread();
}

void Transport::rebuildSplit()
{
    // A source still being typed counts as the user sees it.
    if (m_mdm.ATProjHamlMatsDet->isEditing() && m_mdm.ATProjHamlMatsDet->post() != Dataset::PostResult::Posted)
        return;
    // Reached only with no pending edit or one that posted; a refused post leaves the split
    // untouched.
    SourceSplit(m_mdm).rebuild();
    reread();
}

bool Transport::generate(qint64 place)
{
    const qint64 statement = currentStatement();
    if (statement <= 0)
        return false;
    if (place <= 0) {
        Prompter::instance().message(noPlaceMessage());
        return false;
    }
    // A refused post of the edited source stops generation before any row is deleted.
    if (m_mdm.ATProjHamlMatsDet->isEditing() && m_mdm.ATProjHamlMatsDet->post() != Dataset::PostResult::Posted)
        return false;
    // A plan with no rows returns 0, which still counts as success and closes the window.
    return TransportRows(m_mdm).generate(statement, place) >= 0;
}

void Transport::clear()
{
    // A source still being edited is discarded before the tables are emptied.
    m_mdm.ATProjHamlMatsDet->cancel();
    DbConnection &db = *m_mdm.ADOConnectionProject;
    // The sources go with their materials: left behind they would only be dead rows.
    db.bulk([&db] {
        // Both deletes run in one bulk pass, sources first.
        db.exec(QStringLiteral("DELETE FROM HamlMatsDet"));
        db.exec(QStringLiteral("DELETE FROM HamlMats"));
    });
    reread();
}

void Transport::reread()
{
    Dataset &materials = *m_mdm.ATProjHamlMats;
    // A dataset not yet open is opened instead of refreshed.
    if (materials.isActive())
        materials.refresh();
    else
        materials.tryOpen();
    Dataset &sources = *m_mdm.ATProjHamlMatsDet;
    if (sources.isActive())
        sources.refresh();
    else
        sources.tryOpen();
}
