#pragma once

#include <memory>
#include <vector>

namespace kz {

// The Pieces of texts in one language that QLocale formats once (month names, digits, AM and
// PM), for the texts a listing writes for every record. Pieces is made from the language on
// first use and must keep it as its member "language". Per thread, so that no lock is needed;
// a process uses one language or two.
template <typename Pieces, typename Language> Pieces &piecesFor(Language language)
{
    thread_local std::vector<std::unique_ptr<Pieces>> cache;
    for (const auto &pieces : cache) {
        if (pieces->language == language)
            return *pieces;
    }
    cache.push_back(std::make_unique<Pieces>(language));
    return *cache.back();
}

} // namespace kz
