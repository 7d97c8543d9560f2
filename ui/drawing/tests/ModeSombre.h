#pragma once
// Sets the dark-mode option for the life of a test and restores it after.

#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx::tests {

class TModeSombre {
public:
    explicit TModeSombre(bool ASombre) : FAncien(OptionsLibrairies().GestionThemesVCL.ModeSombre) {
        OptionsLibrairies().GestionThemesVCL.ModeSombre = ASombre;
    }
    ~TModeSombre() { OptionsLibrairies().GestionThemesVCL.ModeSombre = FAncien; }
    TModeSombre(const TModeSombre&) = delete;
    TModeSombre& operator=(const TModeSombre&) = delete;

private:
    bool FAncien;
};

}  // namespace vx::tests
