#pragma once
// The metrics of a real font, through Qt, on one paint device (its
// resolution decides the hinting). Values are rounded to whole pixels as
// the platform's text metrics are.

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <cstdint>

#include "ui/window/MetriquesTexte.h"

namespace vx {

class TMetriquesQt : public TMetriquesTexte {
public:
    explicit TMetriquesQt(const QFont& APolice, QPaintDevice* APeripherique = nullptr);

    int Largeur(StringView ATexte) const override;
    int Ascent() const override { return FAscent; }
    int Descent() const override { return FDescent; }
    int InterligneInterne() const override { return FInterligne; }
    int LargeurMoyenne() const override { return FLargeurMoyenne; }
    TRect Encre(StringView ATexte) const override;
    std::vector<int> Positions(StringView ATexte) const override;

    const QFont& Police() const { return FPolice; }

private:
    // Latin text (U+0020 to U+024F: no combining marks, no complex script)
    // is measured from each character's advance, kept once per font: with
    // kerning off, as the platform's text output has it, that is the width
    // Qt's shaping gives, without shaping. False for any other text.
    bool MesurerSimple(StringView ATexte, std::vector<int>* APositions, int& ALargeur) const;

    QFont FPolice;
    QPaintDevice* FPeripherique;
    QFontMetrics FMesures;
    int FAscent;
    int FDescent;
    int FInterligne;
    int FLargeurMoyenne;
    mutable std::vector<std::int16_t> FAvances;  // -1: not measured yet
};

}  // namespace vx
