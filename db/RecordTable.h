#pragma once

#include "records/CheckType.h"

#include <QString>

class SqlDialect;

// How each check type is written and listed: the error texts of its insert, whether a refusal
// is logged, and which join the views' select uses. Columns and tables come from the
// check-type table, so one piece of code writes and reads every type.
struct RecordTable
{
    enum class SelectForm
    {
        DeviceLevel,       // select A.* from <table> as A, tb_devCheck as B ...
        UserCheckFirst,    // select A.userid, B.* from tb_check as A, <table> as B, tb_devCheck as C ...
        UserDevCheckFirst, // select C.userid, B.* from tb_devCheck as A, <table> as B, tb_check as C ...
        Holter,            // by serial number only, every Holter row with its owner
        MultiTest,         // tb_multitest by dev_sn
    };

    int code;
    const char *insertError;
    const char *devCheckError;
    bool logsForeignKey; // log "foreign key restrict" when the device or user is missing
    SelectForm selectForm;
    const char *selectError;

    const CheckTypeInfo &info() const { return *checkTypeInfo(code); }
    QString table() const { return QString::fromLatin1(info().table); }
    // The insert that replaces the row of the same key: (flowid, checktime, <columns>), or for
    // multi-test (checktime, dev_sn, userid, <columns>); Holter keeps a row already stored.
    QString insertSql(const SqlDialect &dialect) const;
    // The stored state of one key (flowid): its tb_devCheck row (check type, serial number), its
    // owner in tb_check, whether this type's table has the row (its flowid), then the values of
    // the layout's columns in layout order; the columns after the key's come from left joins, so
    // they are null when their rows are missing.
    QString storedSql() const;
    // The views' select with placeholders for serial number, (check type) and, withUser, user key.
    QString selectSql(bool withUser) const;
    // The number of rows selectSql(false) gives, with the same placeholders: what a list of the
    // type shows, counted without reading or sorting the rows.
    QString countSql() const;
    // The keys (rowids of the type's table) of selectSql's rows, in its order: what a list of
    // any length keeps per row.
    QString keySql(const SqlDialect &dialect, bool withUser) const;
    // selectSql's rows of `keys` given keys (bound after selectSql's placeholders), in no order;
    // the first column, row_key, is the row's key.
    QString keyedSql(const SqlDialect &dialect, bool withUser, int keys) const;
};

const RecordTable *recordTable(int code);
