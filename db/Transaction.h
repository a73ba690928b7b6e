#pragma once

class DbConnections;

// A transaction of the calling thread's connection for the span of a scope: begun when made,
// committed by commit(), rolled back when the scope ends without it (also after a failed
// commit). Inside another transaction it is a savepoint, so each guarded call stays all or
// nothing on its own and guards nest.
class Transaction
{
public:
    explicit Transaction(DbConnections &connections);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Whether it began; a guard that did not begin commits nothing and undoes nothing.
    bool isOpen() const { return open; }
    // False when it was not open or the commit failed (then it is rolled back at once).
    bool commit();

    // The same steps for a transaction that spans several calls (DbOperator's begin, commit
    // and rollback): false when the step failed.
    static bool begin(DbConnections &connections);
    static bool commit(DbConnections &connections);
    static void rollback(DbConnections &connections);

private:
    DbConnections &connections;
    bool open = false;
};
