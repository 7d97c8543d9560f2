#pragma once
// The metrics of a real font, through Qt, at one paint device's resolution
// (which decides the hinting). Values are rounded to whole pixels as the
// platform's text metrics are. The device is read when the metrics are
// made and not kept: they outlive it.

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <cstdint>

#include "ui/window/MetriquesTexte.h"

namespace vx {

class TMetriquesQt : public TMetriquesTexte {
public:
    explicit TMetriquesQt(const QFont& APolice, const QPaintDevice* APeripherique = nullptr);

    int Largeur(StringView ATexte) const override;
    int Ascent() const override { return FAscent; }
    int Descent() const override { return FDescent; }
    int InterligneInterne() const override { return FInterligne; }
    int LargeurMoyenne() const override { return FLargeurMoyenne; }
    TRect Encre(StringView ATexte) const override;
    std::vector<int> Positions(StringView ATexte) const override;

    const QFont& Police() const { return FPolice; }
    // How many characters have their advance kept: what measuring Latin
    // text with these metrics no longer asks of the font.
    int AvancesConnues() const { return FAvancesConnues; }

private:
    // Latin text (U+0020 to U+024F: no combining marks, no complex script)
    // is measured from each character's advance, kept once per font: with
    // kerning off, as the platform's text output has it, that is the width
    // Qt's shaping gives, without shaping. False for any other text.
    bool MesurerSimple(StringView ATexte, std::vector<int>* APositions, int& ALargeur) const;

    QFont FPolice;
    // The font at the device's resolution: what shaping lays out.
    QFont FPoliceResolue;
    QFontMetrics FMesures;
    int FAscent;
    int FDescent;
    int FInterligne;
    int FLargeurMoyenne;
    mutable std::vector<std::int16_t> FAvances;  // -1: not measured yet
    mutable int FAvancesConnues = 0;
};

}  // namespace vx
