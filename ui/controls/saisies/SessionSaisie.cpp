#include "ui/controls/saisies/SessionSaisie.h"

#include <utility>

#include "foundation/services/BouclePrincipale.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "ui/controls/saisies/ControleFacadeEdition.h"
#include "ui/controls/saisies/HoteSaisieEnPlace.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Police.h"
#include "ui/window/controles/Controle.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

VX_RESOURCESTRING(Saisies_RS_ControleSansFenetre,
                  u"Une saisie en place ne peut s'ouvrir que dans un contrôle fenêtré");

}  // namespace

TSessionSaisieEnPlace::TSessionSaisieEnPlace(TControl* AControle) {
    FForme = AControle ? AControle->FormeParente() : nullptr;
    if (FForme) {
        FKeyPreview = FForme->KeyPreview;
        FForme->KeyPreview = false;
        FSuiviForme = std::make_unique<TSuiviDestruction>(FForme, [this] { FForme = nullptr; });
    }
}

TSessionSaisieEnPlace::~TSessionSaisieEnPlace() {
    RestaurerTraitementException();
    if (FForme) FForme->KeyPreview = FKeyPreview;
    if (FEnregistre) TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    // Freed by the session, the field must not cancel an entry that has
    // already ended: the watch goes first.
    TComponent* champ = ChampPresent() ? FChamp : nullptr;
    FSuiviChamp.reset();
    delete champ;
}

void TSessionSaisieEnPlace::Tenir(IControleDynamiqueSaisie* AChamp, TComponent* AComposant) {
    FChamp = AComposant;
    // The click watch asks the registered field about itself: a field
    // gone must be forgotten before the next press.
    FSuiviChamp = std::make_unique<TSuiviDestruction>(AComposant, [this] {
        if (FEnregistre) TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
        FEnregistre = false;
        TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
    });
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(
        RefPtr<IControleDynamiqueSaisie>(AChamp));
    FEnregistre = true;
}

void TSessionSaisieEnPlace::RemplacerTraitementException() {
    if (FTraitementRemplace) return;
    // The former handling is asked for first, so that it can be called from
    // the new one (DefinirTraitementException hands it back).
    FTraitementPrecedent = Application().DefinirTraitementException(nullptr);
    Application().DefinirTraitementException(
        [precedent = FTraitementPrecedent](const std::exception_ptr& AErreur) {
            TSingletonGestionSaisies::SetEtatSaisie(esError);
            if (precedent)
                precedent(AErreur);
            else
                TApplication::ShowException(AErreur);
        });
    FTraitementRemplace = true;
}

void TSessionSaisieEnPlace::RestaurerTraitementException() {
    if (!FTraitementRemplace) return;
    Application().DefinirTraitementException(std::exchange(FTraitementPrecedent, nullptr));
    FTraitementRemplace = false;
}

void TSessionSaisieEnPlace::TournerUneFois() {
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    if (!boucle) throw EInvalidOperation(Controles_RS_SansBoucle);
    try {
        boucle->TraiterUnTour(nullptr, 0);
    } catch (...) {
        Application().HandleException(std::current_exception());
    }
    if (boucle->EstTermine() && TSingletonGestionSaisies::EtatSaisie() == esInit)
        TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
}

namespace SessionSaisie {

TWinControl& ControleFenetre(TControl* AControle) {
    auto* controle = dynamic_cast<TWinControl*>(AControle);
    if (!controle) throw EInvalidOperation(ChargerChaineRessource(Saisies_RS_ControleSansFenetre));
    return *controle;
}

TRect ZoneDuControle(TControl* AControle, std::uint8_t AMode) {
    auto* facade = dynamic_cast<IControleFacadeEdition*>(AControle);
    if (!facade)
        throw EIntfCastError(ChargerChaineRessource(SerialisationXml_RS_InterfaceNonSupportee));
    return facade->GetZoneEdition(AMode);
}

bool GardeLeFocus(TWinControl& AChamp) {
    const TCustomForm* forme = AChamp.FormeParente();
    return forme ? forme->ActiveControl() == &AChamp : AChamp.Focused();
}

TRect BornesChamp(TControl* AControle, const TRect& AZone) {
    if (auto* hote = dynamic_cast<IHoteSaisieEnPlace*>(AControle))
        return hote->RectTexteSousEditeur(AZone);
    return AZone;
}

bool AppliquerPoliceHote(TControl* AControle, TFont& APolice) {
    auto* hote = dynamic_cast<IHoteSaisieEnPlace*>(AControle);
    if (!hote) return false;
    VXJeuxCouleurs::InitialiserPolice(&APolice, {}, hote->TaillePoliceSaisie(), APolice.Color());
    return true;
}

}  // namespace SessionSaisie
}  // namespace vx
