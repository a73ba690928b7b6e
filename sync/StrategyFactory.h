#pragma once

#include <memory>

class DbOperator;
class SyncStrategy;

// The synchronisation of a model's download folder: the Travix line's (TravixModelCode) or
// the main family's.
std::shared_ptr<SyncStrategy> createSyncStrategy(DbOperator &store, int modelCode);
