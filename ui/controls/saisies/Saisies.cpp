// Opening the text and integer entries: the field laid over the zone, the
// nested loop until the entry ends, then the rules that turn an end into a
// validated value or a cancellation.

#include "ui/controls/saisies/Saisies.h"

#include <optional>

#include "foundation/text/Format.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "ui/controls/saisies/ChampsSaisie.h"
#include "ui/controls/saisies/ControleFacadeEdition.h"
#include "ui/controls/saisies/SessionSaisie.h"
#include "ui/controls/saisies/SuiviDestruction.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/ErreursControles.h"

namespace vx {
namespace Saisies {

namespace {

VX_RESOURCESTRING(Saisies_RS_ControleSansFenetre,
                  u"Une saisie en place ne peut s'ouvrir que dans un contrôle fenêtré");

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

// The field of one entry, owned by the control it lies in and freed at the
// end, unless the control freed it meanwhile (its form released during the
// entry).
template <class TChamp>
class TChampTenu {
public:
    explicit TChampTenu(TWinControl& AControle) : FChamp(new TChamp(&AControle)), FSuivi(FChamp) {}
    ~TChampTenu() {
        if (FSuivi.Present()) delete FChamp;
    }
    TChampTenu(const TChampTenu&) = delete;
    TChampTenu& operator=(const TChampTenu&) = delete;

    TChamp* operator->() const { return FChamp; }
    TChamp& operator*() const { return *FChamp; }
    bool Present() const { return FSuivi.Present(); }

private:
    TChamp* FChamp;
    TSuiviDestruction FSuivi;
};

bool EstValidationExterieure(TEtatSaisie AEtat) {
    return AEtat == esValidationParClickAilleurs || AEtat == esValidationParSortirSiEnSaisie;
}

void Annuler() {
    TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
}

// The field is placed and given the focus; a field that could not show
// (an empty zone) would leave an entry nobody can reach, so it ends it.
template <class TChamp>
void Montrer(TChamp& AChamp, TControl* AControle, const TRect& AZone) {
    AChamp.Placer(SessionSaisie::BornesChamp(AControle, AZone));
    if (!AChamp.Visible()) Annuler();
}

// The field still holds the focus its form gave it: a box shown over the
// entry leaves it there, a click on another control of the form does not.
bool GardeLeFocus(TWinControl& AChamp) {
    const TCustomForm* forme = AChamp.FormeParente();
    return forme ? forme->ActiveControl() == &AChamp : AChamp.Focused();
}

}  // namespace

bool SaisirTexteSurZone(TControl* AControle, const TRect& AZone, int ALongueurMax, bool AAutoSelect,
                        bool ARefuserVide, const TypeFonctionToucheValidation& AFonctionValidation,
                        TypeToucheDeValidation& ATouche, String& ATexte,
                        const TypeProcKeyOverride& AFiltre, bool AAnnulerSiInchange) {
    ATouche = tvAucune;
    TWinControl& controle = ControleFenetre(AControle);
    // Declared before the session, the field outlives its registration.
    std::optional<TChampTenu<TChampsSaisieSimple>> tenu;
    TSessionSaisieEnPlace session(AControle);
    TChampsSaisieSimple& champ = *tenu.emplace(controle);
    session.Enregistrer(&champ, &champ);

    champ.SetHeight(AZone.Hauteur());
    champ.SetParent(&controle);
    champ.SetMaxLength(ALongueurMax);
    champ.SetText(ATexte);
    champ.SetSel(0, 0);
    champ.AutoSelect = AAutoSelect;
    champ.SetRefuserVide(ARefuserVide);
    session.RemplacerTraitementException();
    champ.SetFonctionValidation(AFonctionValidation);
    champ.SetFiltreCaractere(AFiltre);
    Montrer(champ, AControle, AZone);

    while (TSingletonGestionSaisies::EtatSaisie() == esInit) session.TournerUneFois();
    if (!tenu->Present()) return false;

    champ.Hide();
    session.RestaurerTraitementException();
    ATouche = champ.ToucheValidation();
    const String texte = champ.Text();
    if (EstValidationExterieure(TSingletonGestionSaisies::EtatSaisie())) {
        // Only a key keeps an unchanged text: leaving the field is no choice.
        if (ARefuserVide && texte.empty())
            Annuler();
        else if (AAnnulerSiInchange && texte == ATexte)
            Annuler();
    }
    const TEtatSaisie fin = TSingletonGestionSaisies::EtatSaisie();
    if (fin == esAnnulation || fin == esError) return false;
    ATexte = texte;
    return true;
}

bool SaisirTexteSurControle(TControl* AControle, int ALongueurMax, bool AAutoSelect,
                            bool ARefuserVide,
                            const TypeFonctionToucheValidation& AFonctionValidation,
                            TypeToucheDeValidation& ATouche, String& ATexte,
                            const TypeProcKeyOverride& AFiltre) {
    ATouche = tvAucune;
    // The press that reached this control only ends the entry in progress.
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false)) return false;
    return SaisirTexteSurZone(AControle, ZoneDuControle(AControle, 0), ALongueurMax, AAutoSelect,
                              ARefuserVide, AFonctionValidation, ATouche, ATexte, AFiltre, true);
}

namespace {

// After a message of the entry's loop: an end the integer rules refuse is
// turned into a cancellation, or into the entry going on after the bounds
// message when the field still has the focus.
void ControlerFinEntier(TChampsSaisieEntier& AChamp, int AMin, int AMax,
                        const String& AMessageBornes, const String& ATexteInitial) {
    const TEtatSaisie etat = TSingletonGestionSaisies::EtatSaisie();
    if (etat == esInit || etat == esAnnulation || etat == esError) return;
    if (AChamp.AfficheTexteSpecial()) return Annuler();
    if (AMin == AMax || (AMin <= AChamp.Valeur() && AChamp.Valeur() <= AMax)) return;
    // Nobody would see the message: the program is closing the entry.
    if (etat == esValidationParSortirSiEnSaisie) return Annuler();
    AfficherErreurSaisie(
        ChargerChaineRessource(Saisies_RS_TitreSaisieIncorrecte),
        AMessageBornes.empty()
            ? Format(ChargerChaineRessource(Saisies_RS_NombreHorsBornes_DD), {AMin, AMax})
            : AMessageBornes);
    if (!GardeLeFocus(AChamp)) return Annuler();
    AChamp.SetText(ATexteInitial);
    AChamp.OublierToucheValidation();
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    AChamp.SelectAll();
}

}  // namespace

bool SaisirEntierOuVideSurZone(TControl* AControle, const TRect& AZone, bool AAutoriserNegatif,
                               int AMin, int AMax, bool AAutoSelect, bool ARefuserVide,
                               const TypeFonctionToucheValidation& AFonctionValidation,
                               TypeToucheDeValidation& ATouche, int& AValeur, bool& AVide,
                               bool AAutoriserVide, bool AAfficherIndefini,
                               const String& AMessageBornes, bool AAnnulerSiInchange) {
    ATouche = tvAucune;
    TWinControl& controle = ControleFenetre(AControle);
    std::optional<TChampTenu<TChampsSaisieEntier>> tenu;
    TSessionSaisieEnPlace session(AControle);
    TChampsSaisieEntier& champ = *tenu.emplace(controle);
    session.Enregistrer(&champ, &champ);

    champ.VideVautZero = AAutoriserVide;
    champ.SetBornes(AAutoriserNegatif, AMin, AMax);
    if (AAfficherIndefini)
        champ.AfficherTexteSpecial();
    else if (AVide && AAutoriserVide)
        champ.SetText(String());
    else
        champ.SetValeur(AValeur);
    const String texteInitial = champ.Text();

    champ.SetParent(&controle);
    champ.SetHeight(AZone.Hauteur());
    champ.AutoSelect = AAutoSelect;
    champ.SetRefuserVide(ARefuserVide);
    session.RemplacerTraitementException();
    champ.SetFonctionValidation(AFonctionValidation);
    Montrer(champ, AControle, AZone);

    while (TSingletonGestionSaisies::EtatSaisie() == esInit) {
        session.TournerUneFois();
        if (tenu->Present()) ControlerFinEntier(champ, AMin, AMax, AMessageBornes, texteInitial);
    }
    if (!tenu->Present()) return false;

    champ.Hide();
    session.RestaurerTraitementException();
    ATouche = champ.ToucheValidation();
    if (EstValidationExterieure(TSingletonGestionSaisies::EtatSaisie())) {
        if (ARefuserVide && champ.EstVide())
            Annuler();
        else if (AAnnulerSiInchange && champ.Valeur() == AValeur)
            Annuler();
    }
    const TEtatSaisie fin = TSingletonGestionSaisies::EtatSaisie();
    if (fin == esAnnulation || fin == esError) return false;
    AValeur = champ.Valeur();
    AVide = champ.EstVide();
    return true;
}

bool SaisirEntierSurZone(TControl* AControle, const TRect& AZone, bool AAutoriserNegatif, int AMin,
                         int AMax, bool AAutoSelect, bool ARefuserVide,
                         const TypeFonctionToucheValidation& AFonctionValidation,
                         TypeToucheDeValidation& ATouche, int& AValeur, bool AAfficherIndefini,
                         const String& AMessageBornes, bool AAnnulerSiInchange) {
    bool vide = false;
    return SaisirEntierOuVideSurZone(AControle, AZone, AAutoriserNegatif, AMin, AMax, AAutoSelect,
                                     ARefuserVide, AFonctionValidation, ATouche, AValeur, vide,
                                     false, AAfficherIndefini, AMessageBornes, AAnnulerSiInchange);
}

bool SaisirEntierSurControle(TControl* AControle, bool AAutoriserNegatif, int AMin, int AMax,
                             bool AAutoSelect, bool ARefuserVide,
                             const TypeFonctionToucheValidation& AFonctionValidation,
                             TypeToucheDeValidation& ATouche, int& AValeur, bool AAfficherIndefini,
                             const String& AMessageBornes) {
    ATouche = tvAucune;
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false)) return false;
    return SaisirEntierSurZone(AControle, ZoneDuControle(AControle, 2), AAutoriserNegatif, AMin,
                               AMax, AAutoSelect, ARefuserVide, AFonctionValidation, ATouche,
                               AValeur, AAfficherIndefini, AMessageBornes, true);
}

}  // namespace Saisies
}  // namespace vx
