#pragma once

#include "presentation/RecordTree.h"

class DbOperator;

// Builds the record tree from the record store: every stored device, newest first; under it the
// type nodes its model supports, in the fixed order of TypeNodeTable (Multi Test only in the
// edition with language code 2); user nodes under the types that list users, without the
// multi-test users stored as hidden.
class RecordTreeBuilder
{
public:
    RecordTreeBuilder(DbOperator &recordStore, int languageCode) : store(recordStore), language(languageCode) {}

    RecordTree build() const;
    // One device's subtree (after a download or a deletion); empty serial when not stored.
    RecordTree::Device buildDevice(const QString &serialNumber) const;

    // "%1  (%2)" with two blanks.
    static QString countedLabel(const QString &name, int count);
    // "%1_%2" of the medical id and the name, the name alone without a medical id.
    static QString userName(const QString &medicalId, const QString &name);

private:
    RecordTree::Device device(int modelCode, const QString &serialNumber, const QString &branchCode) const;

    DbOperator &store;
    int language;
};
