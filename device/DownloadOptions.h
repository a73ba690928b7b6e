#pragma once

#include <QString>

// What a download needs from the program's settings, handed down with each request so that the
// device layer and the download strategies never read the configuration themselves.
struct DownloadOptions
{
    // The data directory: downloads fill a folder inside it, and files already kept there
    // under "<serial>/" are not fetched again.
    QString dataDirectory;
    // Language code 2: the steps of that edition (the multi-test lists) are fetched too.
    bool chineseEdition = false;
};
