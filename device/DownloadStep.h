#pragma once

// One step of a main-family download. The log line is written before the model's capability
// mask is asked about the check type, so the log shows every step whether it ran or not.
struct DownloadStep
{
    // Whose list the file is: the device's, or one per user of usr.dat or of xusr.dat (the
    // file name then starts with the user id in decimal).
    enum class Users
    {
        Device,
        UserList,
        XUserList
    };
    // What each record of the list brings along: nothing, its detail file, or its detail file
    // unless an earlier synchronisation already left it in the data directory.
    enum class Details
    {
        None,
        Always,
        UnlessKept
    };
    // Lists and details go through the single-file transfer, the Holter recording through the
    // large-file transfer.
    enum class Transfer
    {
        SingleFile,
        LargeFile
    };

    const char *logLine;
    int checkType;
    const char *fileName;
    Users users;
    Details details;
    bool voice; // a record with its voice byte set also brings time + ".wav"
    Transfer transfer;
    bool chineseEditionOnly; // runs only when the configured language is 2
};
