#pragma once

// One step of a main-family synchronisation: which check type, whose list file it is, and how
// it is stored. File names, record sizes and tables come from the check-type table.
struct SyncStep
{
    // The device's list, or one list per user of usr.dat or of xusr.dat.
    enum class Users
    {
        Device,
        UserList,
        XUserList
    };
    // A plain list handed to the record store in one call, the Holter recording, or the
    // per-user multi-test files with their side tables.
    enum class Kind
    {
        List,
        Holter,
        MultiTest
    };

    int checkType;
    Users users;
    Kind kind;
};
