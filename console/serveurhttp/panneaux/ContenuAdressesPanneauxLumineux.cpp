/*
 * Turns the displays a server reports into sorted rows and answers a list control's questions from
 * them. Configurer is what fills FLignes; the list then asks Remplir for the number of rows and
 * the other methods for texts and merged titles. Refreshing the list alone therefore shows the
 * same rows again: call Configurer first. A row number from the list is an index into FLignes.
 */
#include "console/serveurhttp/panneaux/ContenuAdressesPanneauxLumineux.h"

#include <algorithm>

#include "console/serveurhttp/adressesconnexion/AdressesEspacesServeurHttp.h"
#include "console/serveurhttp/panneaux/GestionASPanneauxLumineux.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// Gives the result as a return value, negative, zero or positive, so the sort below can chain two
// comparisons.
int Comparer(const String& A, const String& B) {
    int resultat = 0;
    Comparaisons_TypesCommuns::ComparerTextes(A, B, resultat);
    return resultat;
}

}  // namespace

std::vector<TypeAffPanneauxLumineux> LignesPanneauxLumineux(
    const TypeTableauInfosPanneauxLumineux& AInfos, const String& ABase) {
    std::vector<TypeAffPanneauxLumineux> lignes;
    lignes.reserve(AInfos.size());
    // The address is worked out for unpublished displays too; EstPublie is what keeps it from
    // being shown or copied.
    for (const TypeInfosPanneauLumineux& p : AInfos)
        lignes.push_back(
            {p.Nom, p.Identifiant, AdressePanneauLumineux(ABase, p.Identifiant), p.EstPublie});
    // The identifier decides only between equal names: "Hall"/"b" and "hall"/"a" have equal names
    // once case is ignored, so "a" comes first. Rows equal on both keep the server's order.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const TypeAffPanneauxLumineux& A, const TypeAffPanneauxLumineux& B) {
                         const int nom = Comparer(A.Nom, B.Nom);
                         return nom != 0 ? nom < 0 : Comparer(A.Identifiant, B.Identifiant) < 0;
                     });
    return lignes;
}

TContenuAdressesPanneauxLumineux::TContenuAdressesPanneauxLumineux(
    TGestionServeurAdministre* AEntite)
    : FEntite(AEntite) {}

void TContenuAdressesPanneauxLumineux::Configurer(const String& ABase) {
    // Emptied before the server is asked, so an exception from GetInfos leaves no rows rather than
    // those of the previous pass.
    FLignes.clear();
    auto* extension = FEntite->GetExtension<TGestionASPanneauxLumineux>();
    if (!extension) return;
    FLignes = LignesPanneauxLumineux(extension->GetInfos(), ABase);
}

// Row numbers are checked because the list's choice may date from before the last Configurer, when
// there were more rows.
bool TContenuAdressesPanneauxLumineux::EstUnPanneauPublieSelectionne(TListeSelec* AListe) {
    for (const std::int32_t ligne : AListe->GetLignesCochees())
        if (ligne >= 0 && ligne < static_cast<std::int32_t>(FLignes.size()) &&
            FLignes[static_cast<std::size_t>(ligne)].EstPublie)
            return true;
    return false;
}

// Applies the same tests in the same order as EstUnPanneauPublieSelectionne: as long as neither
// the rows nor the choice change between the two calls, a true there means that a row is found
// here.
String TContenuAdressesPanneauxLumineux::GetUrlPanneauSelectionne(TListeSelec* AListe) {
    for (const std::int32_t ligne : AListe->GetLignesCochees())
        if (ligne >= 0 && ligne < static_cast<std::int32_t>(FLignes.size()) &&
            FLignes[static_cast<std::size_t>(ligne)].EstPublie)
            return FLignes[static_cast<std::size_t>(ligne)].URL;
    return {};
}

bool TContenuAdressesPanneauxLumineux::Valider(TListeSelec*, const TLignesSelec&,
                                               const TLignesSelec&) {
    return true;
}

bool TContenuAdressesPanneauxLumineux::Remplir(TListeSelec*, TLignesSelec&, TLignesSelec&,
                                               std::int32_t& ANbLignes, bool) {
    // Only the count is given, and the two sets of ticks are left as they came. The texts are
    // asked for cell by cell in GetTexteCellule.
    ANbLignes = static_cast<std::int32_t>(FLignes.size());
    return false;
}

String TContenuAdressesPanneauxLumineux::GetTexteCellule(TListeSelec*, std::int32_t AColonne,
                                                         std::int32_t ALigne) {
    if (ALigne < 0 || ALigne >= static_cast<std::int32_t>(FLignes.size())) return {};
    const TypeAffPanneauxLumineux& l = FLignes[static_cast<std::size_t>(ALigne)];
    switch (AColonne) {
        case 0:
            return l.Nom;
        case 1:
            return l.Identifiant;
        case 2:
            return l.EstPublie ? l.URL
                               : ChargerChaineRessource(SupContenuPanneauxLumineux_RS_NonPublie);
        default:
            return {};
    }
}

// Title rows are numbered from the top, -2 then -1. Column 0 at -2 gives the shared heading,
// column 1 at -1 gives "Identifiant de connexion". Column 2 answers the same for both rows,
// because its two cells are merged into one.
String TContenuAdressesPanneauxLumineux::GetTitreColonne(TListeSelec*, std::int32_t AColonne,
                                                         std::int32_t ATitre) {
    if (AColonne == 2) return ChargerChaineRessource(ContenuAdressesPanneauxLumineux_RS_Adresse);
    if (AColonne != 0 && AColonne != 1) return {};
    if (ATitre == -2) return ChargerChaineRessource(ContenuAdressesPanneauxLumineux_RS_Affichages);
    return ChargerChaineRessource(AColonne == 0 ? ContenuAdressesPanneauxLumineux_RS_Nom
                                                : ContenuAdressesPanneauxLumineux_RS_Identifiant);
}

// The arguments are the columns to merge, then the first and last title rows: columns 0 and 1 are
// joined on row -2 alone, column 2 over rows -2 to -1. The cells of columns 0 and 1 on row -1 stay
// separate and carry their own titles.
bool TContenuAdressesPanneauxLumineux::GetOptionsAffichageTitre(
    TListeSelec*, std::int32_t ATitre, std::int32_t AColonne, TypeOptionsAffichageTitre& AOptions) {
    if ((AColonne == 0 || AColonne == 1) && ATitre == -2)
        AOptions.FusionnerCellules({0, 1}, -2, -2);
    else if (AColonne == 2)
        AOptions.FusionnerCellules({2}, -2, -1);
    return true;
}

}  // namespace vx
