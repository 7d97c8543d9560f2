// Opening the text and integer entries: the field laid over the zone, the
// nested loop until the entry ends, then the rules that turn an end into a
// validated value or a cancellation.

#include "ui/controls/saisies/Saisies.h"

#include "foundation/text/Format.h"
#include "ui/controls/saisies/ChampsSaisie.h"
#include "ui/controls/saisies/SessionSaisie.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/ErreursControles.h"

namespace vx {
namespace Saisies {

namespace {

bool EstValidationExterieure(TEtatSaisie AEtat) {
    return AEtat == esValidationParClickAilleurs || AEtat == esValidationParSortirSiEnSaisie;
}

void Annuler() {
    TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
}

}  // namespace

bool SaisirTexteSurZone(TControl* AControle, const TRect& AZone, int ALongueurMax, bool AAutoSelect,
                        bool ARefuserVide, const TypeFonctionToucheValidation& AFonctionValidation,
                        TypeToucheDeValidation& ATouche, String& ATexte,
                        const TypeProcKeyOverride& AFiltre, bool AAnnulerSiInchange) {
    ATouche = tvAucune;
    TWinControl& controle = SessionSaisie::ControleFenetre(AControle);
    TSessionSaisieEnPlace session(AControle);
    auto& champ = session.CreerChamp<TChampsSaisieSimple>(&controle);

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
    SessionSaisie::Montrer(champ, AControle, AZone);

    while (TSingletonGestionSaisies::EtatSaisie() == esInit) session.TournerUneFois();
    if (!session.ChampPresent()) return false;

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
    return SaisirTexteSurZone(AControle, SessionSaisie::ZoneDuControle(AControle, 0), ALongueurMax,
                              AAutoSelect, ARefuserVide, AFonctionValidation, ATouche, ATexte,
                              AFiltre, true);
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
    SessionSaisie::ReprendreOuAnnuler(AChamp, ATexteInitial);
}

}  // namespace

bool SaisirEntierOuVideSurZone(TControl* AControle, const TRect& AZone, bool AAutoriserNegatif,
                               int AMin, int AMax, bool AAutoSelect, bool ARefuserVide,
                               const TypeFonctionToucheValidation& AFonctionValidation,
                               TypeToucheDeValidation& ATouche, int& AValeur, bool& AVide,
                               bool AAutoriserVide, bool AAfficherIndefini,
                               const String& AMessageBornes, bool AAnnulerSiInchange) {
    ATouche = tvAucune;
    TWinControl& controle = SessionSaisie::ControleFenetre(AControle);
    TSessionSaisieEnPlace session(AControle);
    auto& champ = session.CreerChamp<TChampsSaisieEntier>(&controle);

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
    SessionSaisie::Montrer(champ, AControle, AZone);

    while (TSingletonGestionSaisies::EtatSaisie() == esInit) {
        session.TournerUneFois();
        if (session.ChampPresent())
            ControlerFinEntier(champ, AMin, AMax, AMessageBornes, texteInitial);
    }
    if (!session.ChampPresent()) return false;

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
    return SaisirEntierSurZone(AControle, SessionSaisie::ZoneDuControle(AControle, 2),
                               AAutoriserNegatif, AMin, AMax, AAutoSelect, ARefuserVide,
                               AFonctionValidation, ATouche, AValeur, AAfficherIndefini,
                               AMessageBornes, true);
}

}  // namespace Saisies
}  // namespace vx
