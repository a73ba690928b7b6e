#pragma once

#include "db/StoredRecord.h"
#include "records/EcgDetailHeader.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// What the model-53 Daily Check filter compares, worked out once per list: each record's user
// letter (a stored value) and its pulse-result text (the result byte of its detail file's
// header, read alone: no samples). The texts are those the record's item shows.
class DailyCheckFilterKeys
{
public:
    struct Key
    {
        QString result; // empty when the record has no readable waveform
        QString letter; // "A", "B" or empty
    };

    DailyCheckFilterKeys() = default;
    // The device's folder is opened once and each record's header read within it.
    DailyCheckFilterKeys(const QString &dataDirectory, const QVector<StoredRecord> &records);

    // The pulse-result text of a model-53 Daily Check's detail header, as its item shows it.
    static QString resultText(const EcgDetailHeader &header);

    // The key of a record of the list (by flowid); a record not in it is read now.
    Key key(const StoredRecord &record) const;
    // The distinct non-empty texts, in list order.
    QStringList resultTexts() const { return results; }
    QStringList userLetters() const { return letters; }
    bool matches(const StoredRecord &record, const QString &result, bool anyResult, const QString &letter,
                 bool anyLetter) const;

private:
    class DetailFolder;
    // folder: the record's device folder, opened (nullptr: read by the full path).
    Key read(const StoredRecord &record, const DetailFolder *folder) const;

    QString dataDirectory;
    QHash<QString, Key> keys;
    QStringList results;
    QStringList letters;
};
