#include "ui/controls/saisies/SaisieDuree.h"

#include <algorithm>

#include "foundation/text/Format.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/time/SaisieHoraire.h"
#include "foundation/time/Times.h"
#include "foundation/values/Mathematique.h"
#include "foundation/values/Type_Note.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/SessionSaisie.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

// Minutes of a number of days, halves upward (also below zero), with the
// nudge that keeps values meant to be whole minutes on their minute.
int MinutesArrondies(double AJours) {
    return static_cast<int>(Mathematique::ArrondirEnEntier(AJours * 1440, rmNearest));
}

bool EstAnnuleeOuEchouee(TEtatSaisie AEtat) {
    return AEtat == esAnnulation || AEtat == esError;
}

}  // namespace

TChampsSaisieDuree::TChampsSaisieDuree(TControl* AOwner, const TRect& AZone, double AMin,
                                       double AMax, double APas, TypeOptionsSaisieDuree AOptions)
    : TChampSaisieEditionEnPlace(AOwner),
      FHeure(AOptions.Contient(SD_TraitementHeure)),
      FVidePermis(AOptions.Contient(SD_AutoriserValeurVide) ||
                  AOptions.Contient(SD_AutoriserValeurIndefinie)),
      FBorneMax(AMax),
      FBorneMin(AMin),
      FUniteSequence(APas),
      FOptions(AOptions) {
    SetHeight(AZone.Hauteur());
    TabStop = false;
    AutoSelect = true;
    // An empty text is checked with the rest once the entry has ended.
    SetFonctionValidation(&Saisies::ValidationParRetourOuTabulation);
    SetRefuserVide(false);
}

// Validation and messages.

std::uint8_t TChampsSaisieDuree::Valider(double& AValeur) const {
    const String texte = Text();
    if (texte.empty() && FVidePermis) return kValide;
    switch (TSaisieHoraire::ValiderSaisie(texte, FOptions, FBorneMin, FBorneMax, FUniteSequence,
                                          AValeur)) {
        case TSaisieHoraire::esAucune:
            return kValide;
        case TSaisieHoraire::esFormatInvalide:
            return kFormatInvalide;
        case TSaisieHoraire::esDureeHorsLimite:
            break;
    }
    return kHorsBornes;
}

String TChampsSaisieDuree::BorneEnTexte(double ABorne) const {
    if (FOptions.Contient(SD_EnSequence)) return Format(u"%n", {ABorne / FUniteSequence});
    const int minutes = MinutesArrondies(ABorne);
    if (FOptions.Contient(SD_EnCentieme))
        return TCustomTime::CentihourToString(TCustomTime::MinuteToCentihour(minutes), false);
    return TCustomTime::MinuteToString(minutes, false);
}

void TChampsSaisieDuree::AfficherErreur(std::uint8_t ACode) const {
    String texte;
    if (ACode == kFormatInvalide) {
        texte = ChargerChaineRessource(SaisieDuree_RS_FormatInvalide);
    } else if (ACode == kHorsBornes) {
        texte = Format(ChargerChaineRessource(FHeure ? SaisieDuree_RS_HeureHorsBornes_SS
                                                     : SaisieDuree_RS_DureeHorsBornes_SS),
                       {BorneEnTexte(FBorneMin), BorneEnTexte(FBorneMax)});
    } else {
        return;
    }
    I_MessageSimple::AfficherInformation(texte, String());
}

String TChampsSaisieDuree::TexteInitial(double AValeur, double APas,
                                        TypeOptionsSaisieDuree AOptions) {
    if (AOptions.Contient(SD_AutoriserValeurIndefinie) && Type_Note::EstNoteIndefinie(AValeur))
        return {};
    // A step shorter than half a minute counts as no step: the value would
    // be an unreadable number of sequences.
    if (AOptions.Contient(SD_EnSequence) && MinutesArrondies(APas) != 0)
        return Format(u"%.2f", {AValeur / APas});
    if (AOptions.Contient(SD_EnCentieme))
        return TCustomTime::HeureEnChaine(TCustomTime::MinuteToCentihour(MinutesArrondies(AValeur)),
                                          true, true, StringView());
    if (AOptions.Contient(SD_TraitementHeure)) return TCustomTime::FormatHeure(AValeur);
    return TCustomTime::MinuteToString(MinutesArrondies(AValeur), false);
}

// Keys.

void TChampsSaisieDuree::KeyDown(WORD& AKey, TShiftState AShift) {
    TChampSaisieEditionEnPlace::KeyDown(AKey, AShift);
    // A validation goes through the same exit as a focus loss, so that
    // whoever watches the field's exit sees it.
    if (AKey == 0 && TSingletonGestionSaisies::EtatSaisie() == esValidationParClavier)
        Perform(CM_EXIT, 0, 0);
}

bool TChampsSaisieDuree::CaractereNumerique(Char AKey) {
    switch (AKey) {
        case 0:
        case 3:   // Ctrl+C
        case 8:   // Backspace
        case 22:  // Ctrl+V
        case 24:  // Ctrl+X
        case u'.':
        case u',':
        case u'-':
        case u'+':
            return true;
        default:
            return (AKey >= u'0' && AKey <= u'9') || AKey == ParametresFormat().DecimalSeparator;
    }
}

void TChampsSaisieDuree::KeyPress(Char& AKey) {
    if (FOptions.Contient(SD_EnCentieme) && FOptions.Contient(SD_EnSequence)) {
        if (!CaractereNumerique(AKey)) AKey = 0;
        return;
    }
    TChampSaisieEditionEnPlace::KeyPress(AKey);
}

void TChampsSaisieDuree::Dispatch(TMessage& AMessage) {
    TChampSaisieEditionEnPlace::Dispatch(AMessage);
    // The window losing the focus ends a running entry as leaving the
    // field does.
    if (AMessage.Msg == WM_KILLFOCUS) Saisies::ValiderSurSortie();
}

namespace SaisieDuree {

namespace {

constexpr double kBorneJours = 20000;
constexpr int kLongueurMax = 12;

// After each turn of the loop: an ended entry whose text is refused goes
// on from the initial text while the field keeps the focus, else ends
// cancelled; a close asked by the program never shows a message.
void ControlerFin(TChampsSaisieDuree& AChamp, const String& ATexteInitial, double& AValeur) {
    const TEtatSaisie etat = TSingletonGestionSaisies::EtatSaisie();
    if (etat == esInit || EstAnnuleeOuEchouee(etat)) return;
    const std::uint8_t code = AChamp.Valider(AValeur);
    if (code == TChampsSaisieDuree::kValide) return;
    if (etat == esValidationParSortirSiEnSaisie) {
        TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
        return;
    }
    AChamp.AfficherErreur(code);
    SessionSaisie::ReprendreOuAnnuler(AChamp, ATexteInitial);
}

}  // namespace

bool SaisirDureeSurZone(TControl* AControle, const TRect& AZone, double AMin, double AMax,
                        double APas, TypeToucheDeValidation& ATouche, double& AValeur,
                        TypeOptionsSaisieDuree AOptions) {
    ATouche = tvAucune;
    TWinControl& controle = SessionSaisie::ControleFenetre(AControle);
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false)) return false;
    AMax = std::min(AMax, kBorneJours);
    AMin = std::max(AMin, -kBorneJours);

    TSessionSaisieEnPlace session(AControle);
    auto& champ =
        session.CreerChamp<TChampsSaisieDuree>(&controle, AZone, AMin, AMax, APas, AOptions);

    champ.SetAlignment(AOptions.Contient(SD_TraitementHeure) ? taLeftJustify : taRightJustify);
    champ.SetParent(&controle);
    champ.SetMaxLength(kLongueurMax);
    const String initial = TChampsSaisieDuree::TexteInitial(AValeur, APas, AOptions);
    champ.SetText(initial);
    session.RemplacerTraitementException();
    SessionSaisie::Montrer(champ, AControle, AZone);

    // Valider writes what it read even when it refuses it: the caller's
    // value only takes a value that was accepted.
    double valeur = AValeur;
    while (TSingletonGestionSaisies::EtatSaisie() == esInit) {
        session.TournerUneFois();
        if (session.ChampPresent()) ControlerFin(champ, initial, valeur);
    }
    if (!session.ChampPresent()) return false;

    champ.Hide();
    session.RestaurerTraitementException();
    ATouche = champ.ToucheValidation();
    if (EstAnnuleeOuEchouee(TSingletonGestionSaisies::EtatSaisie())) return false;
    if (champ.Text().empty())
        AValeur =
            AOptions.Contient(SD_AutoriserValeurIndefinie) ? Type_Note::NoteIndefinie.Valeur : 0.0;
    else
        AValeur = valeur;
    return true;
}

bool SaisirHeureSurZone(TControl* AControle, const TRect& AZone, bool /*AAutoSelect*/,
                        const TypeFonctionToucheValidation& /*AFonctionValidation*/,
                        TypeToucheDeValidation& ATouche, double& AHeure, String& AHeureTexte) {
    AHeureTexte.clear();
    const bool resultat =
        SaisirDureeSurZone(AControle, AZone, 0.0, 1.0, 0.0, ATouche, AHeure, {SD_TraitementHeure});
    AHeureTexte = TCustomTime::FormatHeure(AHeure);
    return resultat;
}

bool SaisirHeureSurControle(TControl* AControle, bool AAutoSelect,
                            const TypeFonctionToucheValidation& AFonctionValidation,
                            TypeToucheDeValidation& ATouche, double& AHeure, String& AHeureTexte) {
    AHeureTexte.clear();
    return SaisirHeureSurZone(AControle, SessionSaisie::ZoneDuControle(AControle, 2), AAutoSelect,
                              AFonctionValidation, ATouche, AHeure, AHeureTexte);
}

}  // namespace SaisieDuree
}  // namespace vx
