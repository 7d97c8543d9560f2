/*
 * Adds two captioned infinite gauges to a section of the controls' showcase, both built by one
 * helper that differs only in colour and picture.
 */
#include "app/demo/VitrineJauge.h"

#include <QImage>

#include "app/demo/VitrineControles.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// ATop is the gauge's top in the section; the caption sits 3 pixels lower to line up with it. With
// 30, the gauge spans 30 to 50, so the next one at 58 leaves a gap of 8.
void Jauge(TVitrineControles& AVitrine, TPanel* ASection, int ATop, StringView ALibelle,
           TColor ACouleur, bool AAvecImage) {
    auto* libelle = new TVXLabel(&AVitrine);
    libelle->SetLeft(8);
    libelle->SetTop(ATop + 3);
    libelle->SetCaption(String(ALibelle));
    libelle->SetParent(ASection);

    auto* jauge = new TVXGaugeInfinie(&AVitrine);
    jauge->SetBounds(150, ATop, 300, 20);
    if (AAvecImage)
        jauge->SetChangeCouleurPicture(true);
    else
        jauge->SetImage(QImage());
    jauge->SetCouleur(ACouleur);
    // Runs while shown, pauses while hidden.
    jauge->SetStartAuto(true);
    jauge->SetParent(ASection);
}

}  // namespace

void ConstruireJauge(TVitrineControles& AVitrine, TPanel* ASection) {
    Jauge(AVitrine, ASection, 30, u"Image recolorée", TColor{0x3C9A3C}, true);
    Jauge(AVitrine, ASection, 58, u"Carrés sans image", TColor{0x2E7AE8}, false);
}

}  // namespace vx
