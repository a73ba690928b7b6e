/*
 * Turns the record store's devices into tree nodes: build and buildDevice both go through device,
 * which walks TypeNodeTable's entries in order, keeps those the model supports, and gives each
 * type its record count. Where an entry lists users, it also adds user nodes read from the store.
 * Multi Test users come from the store's multi-test users, leaving out the hidden ones; other
 * users come from its device users, picked by the patient-list flag and the check type.
 */
#include "presentation/RecordTreeBuilder.h"

#include "common/Constants.h"
#include "db/DbOperator.h"
#include "presentation/TypeNodeTable.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"

namespace {

// Daily Check on the model-53 line (DevFilter::VantaModelCode) is a plain list, and its plain
// types carry the ZoravAdure name.

} // namespace

QString RecordTreeBuilder::countedLabel(const QString &name, int count)
{
    return QStringLiteral("%1  (%2)").arg(name).arg(count);
}

QString RecordTreeBuilder::userName(const QString &medicalId, const QString &name)
{
    return medicalId.isEmpty() ? name : QStringLiteral("%1_%2").arg(medicalId, name);
}

RecordTree RecordTreeBuilder::build() const
{
    RecordTree tree;
    // Devices appear in the order allDevices returns them.
    for (const StoredDevice &stored : store.allDevices())
        tree.devices << device(stored.info.hwMajor, stored.info.serialNumber(), stored.branchCode);
    return tree;
}

RecordTree::Device RecordTreeBuilder::buildDevice(const QString &serialNumber) const
{
    StoredDevice stored;
    // An unknown serial gives a default node whose serialNumber is empty.
    if (!store.queryDevice(serialNumber, &stored))
        return {};
    return device(stored.info.hwMajor, serialNumber, stored.branchCode);
}

RecordTree::Device RecordTreeBuilder::device(int modelCode, const QString &serialNumber,
                                             const QString &branchCode) const
{
    RecordTree::Device node;
    node.serialNumber = serialNumber;
    node.displayName = DevFilter::displayName(modelCode, serialNumber, branchCode);
    node.modelCode = modelCode;
    node.branchCode = branchCode;
    const bool vanta = modelCode == DevFilter::VantaModelCode;
    for (const TypeNodeTable::Entry &entry : TypeNodeTable::entries()) {
        if (!DevFilter::supportsKind(modelCode, unsigned(entry.checkType)))
            continue;
        // Multi Test appears only when kz::isChineseEdition accepts the language code.
        if (entry.checkType == CheckType::MultiTest && !kz::isChineseEdition(language))
            continue;
        RecordTree::Type type;
        type.checkType = entry.checkType;
        const bool withUsers =
            entry.users != TypeNodeTable::Users::None && !(vanta && entry.checkType == CheckType::DailyCheck);
        type.kind = withUsers ? RecordTree::TypeWithUsersNode : RecordTree::PlainTypeNode;
        // That plain Daily Check on the VantaModelCode line takes the name of TravixDailyCheck
        // instead of its own.
        type.name = TypeNodeTable::typeName(vanta && !withUsers ? int(CheckType::TravixDailyCheck) : entry.checkType);
        type.icon = QString::fromLatin1(entry.icon);
        // A negative count from the store is shown as 0.
        type.count = qMax(0, store.recordCount(serialNumber, entry.checkType));
        type.label = countedLabel(type.name, type.count);
        if (withUsers && entry.checkType == CheckType::MultiTest) {
            for (const MultiTestReportUser &user : store.multiTestUsers(serialNumber)) {
                if (store.isMultiTestUserHidden(serialNumber, user.medicalId))
                    continue;
                const QString name = userName(user.medicalId, user.name);
                // Here the user key is the medical id, not a stored user id.
                type.users << RecordTree::User{user.medicalId, countedLabel(name, user.recordCount), user.recordCount,
                                               name};
            }
        } else if (withUsers) {
            // Patient-list entries ask the store for users flagged 1; other entries ask for those
            // flagged 0.
            const int isXUser = entry.users == TypeNodeTable::Users::PatientList ? 1 : 0;
            for (const DeviceUser &user : store.deviceUsers(serialNumber, isXUser, entry.checkType)) {
                const QString name = userName(user.medicalId, user.name);
                type.users << RecordTree::User{user.userId, countedLabel(name, user.recordCount), user.recordCount,
                                               name};
            }
        }
        node.types << type;
    }
    return node;
}
