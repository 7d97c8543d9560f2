#pragma once
// The metrics of a real font, through Qt, on one paint device (its
// resolution decides the hinting). Values are rounded to whole pixels as
// the platform's text metrics are.

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>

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
    QFont FPolice;
    QPaintDevice* FPeripherique;
    QFontMetrics FMesures;
    int FAscent;
    int FDescent;
    int FInterligne;
    int FLargeurMoyenne;
    mutable int FLargeurPoints = -1;
};

}  // namespace vx
