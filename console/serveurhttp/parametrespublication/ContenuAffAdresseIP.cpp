/*
 * Shows and edits the local IP addresses held in one secondary server's record of the users' base,
 * as a list of one column. Remplir reads the record into FAdresses each time the list fills, and
 * row numbers index that vector. Each change builds the complete new list and passes it to Ecrire,
 * which sends it to the service; Editer then refreshes the list so that the rows come from the
 * base again.
 */
#include "console/serveurhttp/parametrespublication/ContenuAffAdresseIP.h"

#include <algorithm>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Exception.h"
#include "transport/reseau/AdresseIp.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"

namespace vx {

// Spaces are dropped wherever they stand, even inside a number, before the text is tried as IPv4
// and then as IPv6. The parsed values serve only as the test: what is kept is the text itself
// without its spaces. AAdresse is left untouched when the text is refused.
bool AdresseIpSaisieValide(const String& ATexte, String& AAdresse) {
    String texte;
    for (const char16_t c : ATexte)
        if (c != u' ') texte += c;
    TypeIpv4 v4{};
    TypeIpv6 v6{};
    if (!AdresseIp::ChaineEnIpv4(texte, v4) && !AdresseIp::ChaineEnIpv6(texte, v6)) return false;
    AAdresse = std::move(texte);
    return true;
}

TContenuAffAdresseIP::TContenuAffAdresseIP(RefPtr<IGestionBaseUtilisateurs> AFournisseur)
    : FFournisseur(std::move(AFournisseur)) {}

// Null without a provider and also when the provider has no base, so callers test the result
// before using it.
TBaseXiUTI* TContenuAffAdresseIP::Base() const {
    return FFournisseur ? FFournisseur->GetBaseUTI() : nullptr;
}

bool TContenuAffAdresseIP::Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) {
    return true;
}

// Emptied first, so each early return leaves a list without rows: a disabled list, no base, or a
// record that cannot be read. A null AListe counts as enabled.
void TContenuAffAdresseIP::Charger(TListeSelec* AListe) {
    FAdresses.clear();
    if (AListe && !AListe->Enabled()) return;
    TBaseXiUTI* base = Base();
    if (!base) return;
    TypeServeurSecondaire article;
    if (base->ServeurSecondaire->Lire(NumeroServeurSecondaire, article))
        FAdresses = article.ParametresPublication.AdressesIPLocale;
}

bool TContenuAffAdresseIP::Remplir(TListeSelec* AListe, TLignesSelec&, TLignesSelec&,
                                   std::int32_t& ANbLignes, bool) {
    Charger(AListe);
    ANbLignes = static_cast<std::int32_t>(FAdresses.size());
    return false;
}

// Expects the complete list and not only what changed: an address missing from AAdresses is one to
// be removed. What is sent is the content of the set built from it. A missing base raises, so that
// the callers' handlers report it like any other refusal.
void TContenuAffAdresseIP::Ecrire(const std::vector<String>& AAdresses) {
    TBaseXiUTI* base = Base();
    if (!base) throw Exception(u"Aucune base des utilisateurs");
    const TypeEnsemble<String> ensemble{std::span<const String>(AAdresses)};
    base->GetService<IServiceServeurSecondaire>()->ModifierAdressesIpLocalesDonnees(
        NumeroServeurSecondaire, ensemble.Items());
}

// The handlers catch std::exception, but only the program's own Exception has a Message to show.
// For another class the cast gives null and a fixed text is used.
void TContenuAffAdresseIP::SignalerRefus(const std::exception& AErreur, const String& ATitre) {
    const auto* e = dynamic_cast<const Exception*>(&AErreur);
    I_MessageSimple::AfficherErreurAvecTitre(e ? e->Message() : String(u"Erreur inconnue"), ATitre);
}

// Loops until the address is valid or the entry is abandoned, the only case that gives false.
// ALigne is -1 for a new address, which has no row yet. The cell's rectangle is worked out again
// at each turn, and texte keeps what was typed from one turn to the next.
bool TContenuAffAdresseIP::SaisirAdresse(TListeSelec* AListe, std::int32_t AColonne,
                                         std::int32_t ALigne, const String& ADepart,
                                         String& AAdresse) {
    String texte = ADepart;
    for (;;) {
        const TRect zone = AListe->GetRectCelluleVisible(AListe->GetColonneGrille(AColonne),
                                                         AListe->GetLigneGrille(ALigne));
        TypeToucheDeValidation touche{};
        if (!Saisies::SaisirTexteSurZone(AListe, zone, kLongueurSaisie, true, false, nullptr,
                                         touche, texte, nullptr, true))
            return false;
        if (AdresseIpSaisieValide(texte, AAdresse)) return true;
        // The entry opens again on what was typed, to be corrected.
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(ContenuAffAdresseIP_RS_AdresseInvalide), String());
    }
}

// Each path returns false, even after a successful write: the list has by then been refreshed
// here, from the base. Refusals are shown to the user and do not leave this method as exceptions.
bool TContenuAffAdresseIP::Editer(TListeSelec* AListe, TypeModeEditionSelec AMode,
                                  std::int32_t AColonne, std::int32_t& ALigne) {
    if (AMode == cEditSelecNouveau) {
        String adresse;
        if (!SaisirAdresse(AListe, AColonne, -1, String(), adresse)) return false;
        const String titre = ChargerChaineRessource(ContenuAffAdresseIP_RS_TitreCreationImpossible);
        // What the base holds now, not the rows: another console may have
        // changed the list since they were loaded.
        std::vector<String> actuelles;
        TypeServeurSecondaire article;
        TBaseXiUTI* base = Base();
        if (base && base->ServeurSecondaire->Lire(NumeroServeurSecondaire, article))
            actuelles = article.ParametresPublication.AdressesIPLocale;
        // Compared as text, spaces already removed by the entry. A duplicate is reported and
        // nothing is written.
        if (std::find(actuelles.begin(), actuelles.end(), adresse) != actuelles.end()) {
            I_MessageSimple::AfficherErreurAvecTitre(
                ChargerChaineRessource(ContenuAffAdresseIP_RS_DejaDansLaListe), titre);
        } else {
            actuelles.push_back(adresse);
            try {
                Ecrire(actuelles);
            } catch (const std::exception& e) {
                SignalerRefus(e, titre);
            }
        }
        // Done after a refusal as well, so the rows show what the base really holds.
        AListe->Actualiser(true);
        return false;
    }
    if (AMode != cEditSelecCellule || ALigne < 0 ||
        ALigne >= static_cast<std::int32_t>(FAdresses.size()))
        return false;
    const String depart = FAdresses[static_cast<std::size_t>(ALigne)];
    String adresse;
    // An entry abandoned or left unchanged ends here, with no write and no refresh.
    if (!SaisirAdresse(AListe, AColonne, ALigne, depart, adresse) || adresse == depart)
        return false;
    const String titre = ChargerChaineRessource(ContenuAffAdresseIP_RS_TitreModificationImpossible);
    std::vector<String> nouvelles = FAdresses;
    nouvelles[static_cast<std::size_t>(ALigne)] = adresse;
    // The edited row already holds the new address and counts for one, hence more than 1. With
    // rows A, B, C, changing B to C gives A, C, C and a count of 2, refused; changing B to D gives
    // a count of 1, accepted.
    const bool doublon = std::count(nouvelles.begin(), nouvelles.end(), adresse) > 1;
    if (doublon) {
        I_MessageSimple::AfficherErreurAvecTitre(
            ChargerChaineRessource(ContenuAffAdresseIP_RS_DejaDansLaListe), titre);
    } else {
        try {
            Ecrire(nouvelles);
        } catch (const std::exception& e) {
            SignalerRefus(e, titre);
        }
    }
    AListe->Actualiser(true);
    return false;
}

// Rows are removed by position, not by text: with A, B, C and rows 0 and 2 chosen, only B is
// written back. FAdresses itself is not changed here; it follows at the next Remplir. A failure
// gives a fixed message, whatever its cause, and false.
bool TContenuAffAdresseIP::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    std::vector<String> restantes;
    for (std::size_t i = 0; i < FAdresses.size(); ++i)
        if (std::find(ALignes.begin(), ALignes.end(), static_cast<std::int32_t>(i)) ==
            ALignes.end())
            restantes.push_back(FAdresses[i]);
    try {
        Ecrire(restantes);
        return true;
    } catch (const std::exception&) {
        I_MessageSimple::AfficherErreurAvecTitre(
            ChargerChaineRessource(ContenuAffAdresseIP_RS_SuppressionImpossible),
            ChargerChaineRessource(ContenuAffAdresseIP_RS_TitreSuppressionImpossible));
        return false;
    }
}

String TContenuAffAdresseIP::GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    // A row outside the loaded addresses, such as the -1 of a new entry, gives an empty text. The
    // column is ignored, there being only one.
    if (ALigne < 0 || ALigne >= static_cast<std::int32_t>(FAdresses.size())) return {};
    return FAdresses[static_cast<std::size_t>(ALigne)];
}

String TContenuAffAdresseIP::GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) {
    return ChargerChaineRessource(ContenuAffAdresseIP_RS_TitreColonne);
}

}  // namespace vx
