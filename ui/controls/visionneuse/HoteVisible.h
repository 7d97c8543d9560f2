#pragma once
// A host of the HTML engine that hands every call to another host, moved
// up by a distance, and drops the drawings that fall wholly outside a band:
// the viewer lays the document out in document coordinates and shows the
// part under its scroll position, so everything above it is laid out (its
// place moves what follows) but never drawn, and the document's rects stay
// those of the document whatever the position. Measures, images and the
// resolution go through unchanged, so the layout is the same as with the
// host behind.

#include "ui/html/HoteFiltre.h"

namespace vx {

class THoteVisible : public THoteFiltre {
public:
    // AVisible in the document's coordinates; each drawing reaches AHote
    // ADecalage pixels higher.
    THoteVisible(IHoteHtml& AHote, const TRect& AVisible, int ADecalage = 0)
        : THoteFiltre(AHote, ADecalage), FVisible(AVisible) {}

    // The band: what the document paints outside it is dropped anyway.
    bool ZonePeinte(TRect& AZone) override {
        AZone = FVisible;
        return true;
    }

    // How many drawings were handed on and how many dropped.
    int FDessines = 0;
    int FEcartes = 0;

protected:
    // Whether the drawing (a pen's width around it included) can show in
    // the band; counts it either way.
    bool Passer(const TEncreHtml& AEncre) override;
    // A turned text's extent is not known here: always drawn.
    void PasserSansBorne() override { ++FDessines; }

private:
    TRect FVisible;
};

}  // namespace vx
