/*
 * Maps each ItemField to its form key through one static table indexed by the enum's value, and
 * looks up the fields and results of a record's item. The table is checked at compile time for one
 * row per enumerator, and in debug builds each row is checked to sit at its enumerator's index, so
 * a new ItemField needs a row at the same place. Field lookups are linear scans over the few
 * fields an item holds; value() and resultText() turn them into display text.
 */
#include "presentation/RecordItemView.h"

#include "presentation/ValueTexts.h"

#include <QStringList>

#include <iterator>

namespace {

struct ItemFieldName
{
    ItemField field;
    QString key;
};

} // namespace

const QString &itemFieldKey(ItemField field)
{
    // In the order of ItemField.
    static const ItemFieldName names[] = {
        {ItemField::Name, QStringLiteral("name")},
        {ItemField::Gender, QStringLiteral("gender")},
        {ItemField::Birthday, QStringLiteral("birthday")},
        {ItemField::PatientId, QStringLiteral("patientId")},
        {ItemField::Id, QStringLiteral("id")},
        {ItemField::Duration, QStringLiteral("duration")},
        {ItemField::HeartRate, QStringLiteral("hr")},
        {ItemField::Qrs, QStringLiteral("qrs")},
        {ItemField::Qt, QStringLiteral("qt")},
        {ItemField::St, QStringLiteral("st")},
        {ItemField::Lead, QStringLiteral("lead")},
        {ItemField::Cable, QStringLiteral("cable")},
        {ItemField::Bandwidth, QStringLiteral("bandwidth")},
        {ItemField::Spo2, QStringLiteral("spo2")},
        {ItemField::PulseRate, QStringLiteral("pr")},
        {ItemField::Pi, QStringLiteral("pi")},
        {ItemField::Temperature, QStringLiteral("temp")},
        {ItemField::Steps, QStringLiteral("steps")},
        {ItemField::Distance, QStringLiteral("distance")},
        {ItemField::Calorie, QStringLiteral("calorie")},
        {ItemField::Fat, QStringLiteral("fat")},
        {ItemField::Speed, QStringLiteral("speed")},
        {ItemField::TotalTime, QStringLiteral("time")},
        {ItemField::Drops, QStringLiteral("drops")},
        {ItemField::Average, QStringLiteral("average")},
        {ItemField::Lowest, QStringLiteral("lowest")},
        {ItemField::Systolic, QStringLiteral("sys")},
        {ItemField::Diastolic, QStringLiteral("dia")},
        {ItemField::HeartRateAndPulseRate, QStringLiteral("hrPr")},
        {ItemField::Spo2AndPi, QStringLiteral("spo2Pi")},
        {ItemField::BloodPressure, QStringLiteral("bp")},
        {ItemField::Glucose, QStringLiteral("glucose")},
        {ItemField::Note, QStringLiteral("note")},
    };
    // This counts rows against the last enumerator, Note, so a missing or extra row fails to
    // compile; rows swapped out of order still pass and are caught only by the assertion below.
    static_assert(std::size(names) == std::size_t(ItemField::Note) + 1, "one key for every field");
    const ItemFieldName &name = names[std::size_t(field)];
    // This catches a row out of enum order in debug builds: swapping the Qrs and Qt rows would
    // otherwise make ItemField::Qrs return "qt".
    Q_ASSERT(name.field == field);
    return name.key;
}

const RecordItemView::Field *RecordItemView::field(ItemField id) const
{
    // Returns the first field with the id, as a pointer into fields that stays valid only while
    // fields is not changed.
    for (const Field &f : fields) {
        if (f.id == id)
            return &f;
    }
    return nullptr;
}

QString RecordItemView::value(ItemField id) const
{
    const Field *f = field(id);
    // A field the item never added shows the placeholder, so callers need no null check for
    // display.
    return f ? f->value : ValueTexts::placeholder();
}

const RecordItemView::Field *RecordItemView::field(const QString &key) const
{
    // Same linear scan as the ItemField overload, but compares the stored key text, so it finds
    // only fields whose key was set from itemFieldKey.
    for (const Field &f : fields) {
        if (f.key == key)
            return &f;
    }
    return nullptr;
}

QString RecordItemView::resultText() const
{
    QStringList texts;
    for (const Result &r : results) {
        // Empty texts (an icon alone, or a measurement not taken) are skipped so no empty gaps
        // appear; results "Normal", "" and "Low" give "Normal; Low".
        if (!r.text.isEmpty())
            texts << r.text;
    }
    return texts.join(QStringLiteral("; "));
}
