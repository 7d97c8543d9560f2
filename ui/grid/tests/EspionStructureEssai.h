#pragma once
// The developer switch of the list layer (EspionStructureVelmont) for the
// grid's tests, put back whatever the test does.

#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx::tests {

class TEspion {
public:
    explicit TEspion(bool AValeur) : FAncien(OptionsLibrairies().EspionStructureVelmont) {
        OptionsLibrairies().EspionStructureVelmont = AValeur;
    }
    ~TEspion() { OptionsLibrairies().EspionStructureVelmont = FAncien; }
    TEspion(const TEspion&) = delete;
    TEspion& operator=(const TEspion&) = delete;

private:
    bool FAncien;
};

}  // namespace vx::tests
