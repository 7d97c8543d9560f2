#pragma once
// The metrics a Qt canvas keeps, one per font it measures: text that goes
// back and forth between fonts (bold, links, sizes) finds the advances it
// measured before instead of asking Qt again.
//
// The key is what changes the glyphs: face, height, styles, orientation,
// and the resolution of the device they are measured on (read when the
// device is set). The colour is no part of it; neither is TFont::Version(),
// which counts the changes of one font object and says nothing across
// fonts. At most kCapacite metrics are kept; a font not asked for since
// the others were is let go first.
//
// Metrics once made keep no pointer to their device: those made for a
// device that has gone away serve another of the same resolution. The
// device set is used only to make new ones.
//
// A reference returned stays good until its font is let go, which takes
// kCapacite - 1 other fonts asked for since.

#include <QPaintDevice>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/window/MetriquesQt.h"
#include "ui/window/Police.h"

namespace vx {

class TMetriquesParPolice {
public:
    static constexpr std::size_t kCapacite = 16;

    // The device new metrics are measured on (none: Qt's default
    // resolution). The metrics kept stay.
    void SetPeripherique(const QPaintDevice* APeripherique);
    // The metrics of the font on the device's resolution.
    const TMetriquesQt& Pour(const TFont& APolice);
    std::size_t Nombre() const { return FGardees.size(); }

private:
    struct TCle {
        String Nom;
        int Hauteur = 0;
        TFontStyles Styles;
        int Orientation = 0;
        int ResolutionX = 0;
        int ResolutionY = 0;
    };
    struct TGardee {
        TCle Cle;
        std::unique_ptr<TMetriquesQt> Metriques;
        std::uint64_t Usage = 0;
    };

    bool Correspond(const TCle& ACle, const TFont& APolice) const;
    TGardee& Place();

    const QPaintDevice* FPeripherique = nullptr;
    int FResolutionX = 0;
    int FResolutionY = 0;
    std::vector<TGardee> FGardees;
    std::size_t FDerniere = 0;  // the one asked for last
    std::uint64_t FHorloge = 0;
};

}  // namespace vx
