/*
 * Runs the dialect's begin, commit and rollback SQL for the connection's current nesting depth,
 * and keeps that depth in the counter the connections own. The guard begins when it is built,
 * notes whether that worked, and rolls back in its destructor while it is still open. The static
 * steps change the depth only as described on each.
 */
#include "db/Transaction.h"

#include "db/DbConnections.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"

namespace {

bool runStep(DbConnections &connections, const QString &sql, const char *what)
{
    Statement *step = connections.statement(sql);
    // A statement that could not be prepared counts as a failed step.
    return step && step->run(what);
}

} // namespace

Transaction::Transaction(DbConnections &owner) : connections(owner), open(begin(owner)) {}

Transaction::~Transaction()
{
    if (open)
        rollback(connections);
}

bool Transaction::commit()
{
    if (!open)
        return false;
    // Cleared first, so the destructor never acts after a commit was tried; a failed commit is
    // rolled back here, once.
    open = false;
    if (commit(connections))
        return true;
    rollback(connections);
    return false;
}

bool Transaction::begin(DbConnections &connections)
{
    int &depth = connections.transactionDepth();
    if (!runStep(connections, connections.dialect().beginSql(depth), "begin transaction failed: "))
        return false;
    // The depth rises only after the SQL ran: the outermost begin uses level 0 and leaves the
    // depth at 1.
    ++depth;
    return true;
}

bool Transaction::commit(DbConnections &connections)
{
    int &depth = connections.transactionDepth();
    if (depth <= 0)
        return false;
    // The commit of the transaction begun at level depth - 1, e.g. depth 2 commits the level-1
    // savepoint.
    if (!runStep(connections, connections.dialect().commitSql(depth - 1), "end transaction failed: "))
        return false;
    --depth;
    return true;
}

void Transaction::rollback(DbConnections &connections)
{
    int &depth = connections.transactionDepth();
    if (depth <= 0)
        return;
    for (const QString &sql : connections.dialect().rollbackSql(depth - 1))
        runStep(connections, sql, "rollback failed: ");
    // The depth drops even when a rollback statement failed.
    --depth;
}
