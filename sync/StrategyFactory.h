#pragma once

#include <memory>

class DownloadStrategy;
class SyncStrategy;

// The Travix line has its own download and sync; every other model is of the main family.
constexpr int TravixModelCode = 5;

std::shared_ptr<DownloadStrategy> createKelvoDownloadStrategy(int modelCode);
std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode);

// Called once at start-up by every program that downloads: hands the device layer the download
// strategies above and the RD70 adapter its look-up of the records already stored.
void installDownloadStrategies();
