/*
 * Shows assignment templates, their profiles and their users as a three-level list, where one
 * template can be picked or several deleted. ChoisirModele builds the content, runs it in a modal
 * dialog and, once that is validated, asks ModeleChoisi for the number. RemplirLignes puts record
 * numbers rather than texts in the rows, and GetTexteChamp turns them into text later. The kind of
 * a row decides which table its number belongs to, so the fill, the texts and the deletion must
 * agree on it. Deletion goes through a service, not through the tables read here.
 */
#include "console/users/affectations/ContenuSelecModeleUtilisateur.h"

#include <algorithm>
#include <memory>

#include "console/users/affectations/OrdresTablesUTI.h"
#include "console/users/affectations/TextesAffectations.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/selection/dialogue/VXSelec.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"

namespace vx {

// Adds no row at all when one of the four tables is missing; GetTexteChamp relies on this, as it
// uses the tables unchecked.
void TContenuSelecModeleUtilisateur::RemplirLignes() {
    TTableAffBalaise* vue = GetTableAffBalaise();
    if (!FBase.ModeleServeurDonnees || !FBase.ModeleAffectationUtilisateur ||
        !FBase.GroupeUtilisateurs || !FBase.Utilisateur)
        return;
    const TNumerosXi tous = FBase.ModeleServeurDonnees->GetNumerosArticles();
    // Each parent is added just before its children: a template with one profile and two users
    // gives rows of levels 0, 1, 2, 2.
    for (const std::uint32_t m : TrierSelon(*FBase.ModeleServeurDonnees, kOrdreNomModele, tous)) {
        vue->AjouterLigne(kLigneModele, m, 0, 0, {cCategorie}, cEtatDecoche, cSelectionInitiale);
        const std::vector<std::uint32_t> profils =
            FBase.ModeleAffectationUtilisateur->GetGroupesDeModele(m);
        for (const std::uint32_t p : TrierSelon(*FBase.GroupeUtilisateurs, kOrdreNom, profils)) {
            // The template's number goes along with the profile's, since one profile can appear
            // under several templates. Profile and user rows are not selectable, which keeps the
            // choice to templates.
            vue->AjouterLigne(kLigneProfilDuModele, p, m, 1,
                              {cNonSelectionnable, cCategorie, cDeployee}, cEtatDecoche,
                              cSelectionInitiale);
            const std::vector<std::uint32_t> utilisateurs =
                FBase.ModeleAffectationUtilisateur->GetUtilisateursDeModeleEtGroupe(m, p);
            for (const std::uint32_t u :
                 TrierSelon(*FBase.Utilisateur, kOrdreNomPrenom, utilisateurs))
                vue->AjouterLigne(kLigneUtilisateurDuModele, u, m, 2, {cNonSelectionnable},
                                  cEtatDecoche, cSelectionInitiale);
        }
    }
}

String TContenuSelecModeleUtilisateur::GetTexteChamp(std::uint32_t,
                                                     const TypeContenuLigne& AContenu,
                                                     std::int32_t) {
    switch (AContenu.GenreLigne) {
        case kLigneModele:
            // A record that is gone since the fill gives an empty text.
            if (const TypeModeleServeurDonnees* m =
                    FBase.ModeleServeurDonnees->Contenu(AContenu.NumeroRef))
                return m->NomModeleServeurDonnees;
            return {};
        case kLigneProfilDuModele:
            if (const TypeGroupeUtilisateurs* g =
                    FBase.GroupeUtilisateurs->Contenu(AContenu.NumeroRef))
                return g->Nom;
            return {};
        case kLigneUtilisateurDuModele:
            return FBase.Utilisateur->GetNomAffiche(AContenu.NumeroRef, 5);
        default:
            return {};
    }
}

String TContenuSelecModeleUtilisateur::GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) {
    return ChargerChaineRessource(SupContenuModelesUtilisateur_RS_Modeles);
}

bool TContenuSelecModeleUtilisateur::GetOptionsAffichageCelluleArticle(
    TListeSelec* AListe, std::uint32_t ANumero, const TypeContenuLigne& AContenu,
    std::int32_t AColonne, std::int32_t ALigne, TypeOptionsAffichageCellule& AOptions) {
    // The inherited settings come first, so that they cannot overwrite the indentation set below.
    TContenuSelecBalaise::GetOptionsAffichageCelluleArticle(AListe, ANumero, AContenu, AColonne,
                                                            ALigne, AOptions);
    if (AContenu.GenreLigne == kLigneProfilDuModele) {
        AOptions.Indentation = 1;
        AOptions.InfosCumul.AvecCouleurs = false;
    } else if (AContenu.GenreLigne == kLigneUtilisateurDuModele) {
        AOptions.Indentation = 2;
    }
    return true;
}

bool TContenuSelecModeleUtilisateur::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    std::vector<std::uint32_t> modeles;
    for (const std::int32_t ligne : ALignes) {
        TypeContenuLigne contenu;
        // The kind must be tested: NumeroRef of a profile or user row is a number of another
        // table, and would designate an unrelated template.
        if (TryGetContenuLigne(ligne, contenu) && contenu.GenreLigne == kLigneModele)
            modeles.push_back(contenu.NumeroRef);
    }
    if (modeles.empty()) return false;
    // Sorted first because std::unique drops only neighbouring equals: 7, 3, 7 becomes 3, 7, so no
    // template is sent twice to the service.
    std::sort(modeles.begin(), modeles.end());
    modeles.erase(std::unique(modeles.begin(), modeles.end()), modeles.end());
    if (I_MessageSimple::DemanderConfirmation(
            ChargerChaineRessource(SupContenuModelesUtilisateur_RS_ConfirmationSuppression),
            String{}) != kResultatOui)
        return false;
    try {
        RefPtr<IServiceModeleServeurDonnees> service =
            FBase.GetService<IServiceModeleServeurDonnees>();
        if (!service) throw Exception(Affectations_RS_ServiceAbsent);
        for (const std::uint32_t m : modeles) service->Supprimer(m);
    } catch (const std::exception&) {
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(SupContenuModelesUtilisateur_RS_UneErreurEstSurvenueModele),
            ChargerChaineRessource(Chaines_OV_RS_SuppressionImpossible2));
        return false;
    }
    FReconstruire = true;
    return true;
}

std::uint32_t TContenuSelecModeleUtilisateur::ModeleChoisi() {
    const std::vector<std::uint32_t> choisis = GetRefsSelonSelection(kLigneModele, true).Items();
    // The empty case is answered apart, as min_element would then return the end, which must not
    // be read. With 12 and 4 chosen the result is 4.
    return choisis.empty() ? 0 : *std::min_element(choisis.begin(), choisis.end());
}

bool ChoisirModele(TBaseXiUTI& ABase, std::uint32_t& AModele) {
    RefPtr<TContenuSelecModeleUtilisateur> contenu = Creer<TContenuSelecModeleUtilisateur>(ABase);
    std::unique_ptr<TVXSelec> dialogue(TVXSelec::CreateDepuisControle(
        ChargerChaineRessource(SupContenuModelesUtilisateur_RS_SelectionnerUnModele), nullptr));
    dialogue->FListe->DefinirColonnes({0}, {260});
    const TModalResult r = dialogue->Executer(contenu.get(), {cSelecModale, cSelecResizeable},
                                              {cSelecAvecMultiSelection, cSelecSupprPoubelle});
    if (r != 1) return false;
    // Written only after validation; on any other result the caller's value stays as it was. The
    // dialog still exists while the selection is read, and being declared after contenu it is
    // destroyed before it.
    AModele = contenu->ModeleChoisi();
    return true;
}

}  // namespace vx
