#pragma once

#include "db/StoredRecord.h"
#include "records/EcgDetailHeader.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The model-53 Daily Check filter without its boxes: what it compares, worked out once per list
// (each record's user letter, a stored value, and its pulse-result text, the result byte of its
// detail file's header read alone: no samples), what its two boxes offer and which records a
// choice in them keeps. The texts are those the record's item shows.
class DailyCheckFilterKeys
{
public:
    struct Key
    {
        QString result; // empty when the record has no readable waveform
        QString letter; // "A", "B" or empty
    };

    // A choice in the two boxes: a pulse-result text and a user letter, each possibly "any".
    struct Choice
    {
        QString result;
        QString letter;
        bool anyResult = true;
        bool anyLetter = true;

        // The choice the boxes' current texts make: their first entries take any.
        static Choice fromTexts(const QString &resultText, const QString &userText);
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

    // The first entries of the boxes, which take any result and any user.
    static QString allResultsText();
    static QString allUsersText();
    // What each box offers: its first entry, then the values of the list.
    QStringList resultChoices() const { return QStringList(allResultsText()) + results; }
    QStringList userChoices() const { return QStringList(allUsersText()) + letters; }

    bool keeps(const StoredRecord &record, const Choice &choice) const;
    bool matches(const StoredRecord &record, const QString &result, bool anyResult, const QString &letter,
                 bool anyLetter) const
    {
        return keeps(record, Choice{result, letter, anyResult, anyLetter});
    }
    // The records the choice keeps, in their order.
    QVector<StoredRecord> kept(const QVector<StoredRecord> &records, const Choice &choice) const;

private:
    class DetailFolder;
    // folder: the record's device folder, opened (nullptr: read by the full path).
    Key read(const StoredRecord &record, const DetailFolder *folder) const;

    QString dataDirectory;
    QHash<QString, Key> keys;
    QStringList results;
    QStringList letters;
};
