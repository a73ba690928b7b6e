#pragma once

#include <QString>

// Makes sure a directory exists; a failure is traced, never returned.
void createDir(const QString &path);
