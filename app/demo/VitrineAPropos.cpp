/*
 * Builds two about boxes from the same program data, differing in the distribution country, and
 * seats each in its own section of one window. The constructor has Construire fill each zone and
 * keeps the returned pointers, which MontrerFocus and the destructor then use.
 */
#include "app/demo/VitrineAPropos.h"

#include "app/demo/SectionsVitrine.h"
#include "application/identite/InformationApplication.h"
#include "support/apropos/FicheAProposDe.h"
#include "ui/controls/boutons/VXButton.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

}  // namespace

TVitrineAPropos::TVitrineAPropos(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine de la boîte A propos",
                        u"A propos, selon le pays de distribution", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Distribution en France : pas de drapeau",
          [this](TWinControl* AZone) { FFrance = Construire(AZone, FRANCE); }, 450},
         {u"Distribution en Belgique : son drapeau en haut à droite",
          [this](TWinControl* AZone) { FBelgique = Construire(AZone, BELGIQUE); }}});
}

TVitrineAPropos::~TVitrineAPropos() {
    // Construire creates the boxes with a null owner, so no owning component frees them and the
    // deletion has to happen here; deleting a null pointer does nothing.
    delete FFrance;
    delete FBelgique;
}

TFicheAProposDeOV* TVitrineAPropos::Construire(TWinControl* AZone, TypePaysDistribution APays) {
    RefPtr<IInformationApplication> information(Creer<TInformationApplication>(
        u"Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 7}, TypePlateforme::win64,
        APays, 0));
    auto* boite = CreerVXForm<TFicheAProposDeOV>(nullptr);
    boite->Initialiser(information.get(), 0);
    boite->SetParent(AZone);
    // This moves the box to the margin inside its zone and keeps the width and height it has once
    // Initialiser has run.
    boite->SetBounds(kMarge, kMarge, boite->Width(), boite->Height());
    boite->Show();
    return boite;
}

void TVitrineAPropos::MontrerFocus() {
    // The showcase's window took the screen's resolution after the boxes
    // were laid out in it: they are laid out again at that one.
    for (TFicheAProposDeOV* boite : {FFrance, FBelgique})
        if (boite) boite->Disposer();
    if (FBelgique) FBelgique->BtnFermer->SetFocus();
}

}  // namespace vx
