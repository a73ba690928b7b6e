#pragma once

#include "db/StoredRecord.h"
#include "presentation/RecordItemView.h"
#include "records/User.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>

class Config;
class DbOperator;

// Builds what the list item of a stored record shows, one builder function per check type (the
// table in the .cpp). Reads the record's waveform detail file, or an RD70 recording's stored
// record file, from the device's folder of the data directory. A builder keeps the labels it
// has translated: one builder serves one thread at a time.
class RecordItemViewBuilder
{
    Q_DECLARE_TR_FUNCTIONS(RecordItemViewBuilder)
public:
    struct Settings
    {
        QString dataDirectory;
        bool celsius = true;                           // temperature unit
        bool metric = true;                            // distance unit
        int languageCode = 1;                          // the configured language (2: the Simplified Chinese edition)
        QLocale::Language language = QLocale::English; // of the user interface, for dates and times
    };

    explicit RecordItemViewBuilder(const Settings &settings) : settings(settings) {}

    // The data directory, units and language of a configuration, as the window and kelvo-cli
    // use them (they hand in theirs; nothing below them reads it).
    static Settings settingsFrom(const Config &config);

    // modelCode: the device's model code (53 reads Daily Checks differently).
    RecordItemView build(const StoredRecord &record, int modelCode, const ReportUser &user) const;

    // For listings of many records of one device: the names in the device's folder are read
    // once, now, and a record of that device whose detail file is not among them is built
    // without looking for the file (a failed open per record costs more than the rest of its
    // item). Files placed later are not seen by this builder.
    void listFolderOnce(const QString &serialNumber);

    // The patient data a record's item shows, by the one rule of ReportUserSource.
    static ReportUser reportUserFor(DbOperator &store, const StoredRecord &record);
    // The details a record without its own shows: those of its owner (nullptr: none stored).
    static ReportUser reportUserOf(const StoredRecord &record, const User *owner);
    // Gender and birth date unknown, shown as "--" until someone types them in.
    static ReportUser placeholderUser();
    static constexpr int UnknownSex = -1; // any value but 0 (male) and 1 (female) is unknown
    // No patient row of a user or of typed details stands behind it.
    static bool isPlaceholder(const ReportUser &user);
    // The report user to store for details typed in: no longer under the placeholder's id.
    static ReportUser typedUser(ReportUser user);
    // "Male", "Female", or "--"; and the birthday as the views show it, "--" when unknown.
    static QString genderText(const ReportUser &user);
    static QString birthdayText(const ReportUser &user, QLocale::Language language);

    static QString genderText(int sex);
    // The untranslated text of genderText (a QT_TRANSLATE_NOOP of this class), nullptr for "--".
    static const char *genderSource(const ReportUser &user);
    static const char *genderSource(int sex);

private:
    const Settings settings;
    QString listedSerial;
    QSet<QString> listedNames;
    mutable QHash<const char *, QString> labels; // translated, by their source text
};
