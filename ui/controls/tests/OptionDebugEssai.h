#pragma once
// The library option debug set for one test and put back afterwards.

#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx::tests {

class TOptionDebug {
public:
    explicit TOptionDebug(bool AValeur) : FAncien(OptionsLibrairies().debug) {
        OptionsLibrairies().debug = AValeur;
    }
    ~TOptionDebug() { OptionsLibrairies().debug = FAncien; }
    TOptionDebug(const TOptionDebug&) = delete;
    TOptionDebug& operator=(const TOptionDebug&) = delete;

private:
    bool FAncien;
};

}  // namespace vx::tests
