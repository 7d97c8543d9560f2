/*
 * Shows families' headings with tri-state boxes for a set of elements, then turns the boxes into
 * deletions and creations through the relation service. SaisirRubriquesFamilles makes the contents
 * object, the title and the dialog, and runs it. RemplirLignes lays out the rows and takes their
 * first state from the stored relations; a row holds a kind and a record number, and its text is
 * read from the users base on demand. Valider works from the boxes as they stand at the end, not
 * from a record of what changed.
 */
#include "console/users/SelecRubriquesFamilles.h"

#include <memory>

#include "foundation/text/Format.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/selection/dialogue/VXSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"

namespace vx {

namespace {

// Shared by every chooser. Empty until DefinirEditeurFamillesBU is called, and tested both when
// the dialog's options are chosen and when the creation line is used.
TEditeurFamillesBU GEditeurFamilles;

// The title of a change refused (the same as the users list's commands).
VX_RESOURCESTRING(SelecRubriquesFamilles_RS_ModificationImpossible, u"Modification impossible !");

}  // namespace

void DefinirEditeurFamillesBU(TEditeurFamillesBU AEditeur) {
    GEditeurFamilles = std::move(AEditeur);
}

TContenuSelecCP_Familles::TContenuSelecCP_Familles(RefPtr<IGestionBaseUtilisateurs> AGestion,
                                                   std::span<const std::uint32_t> AElements,
                                                   TypeGenreFamilleBU AGenre,
                                                   std::uint32_t AFamille, bool AToutesFamilles)
    : FGestion(std::move(AGestion)),
      FElements(AElements),
      FGenre(AGenre),
      FFamille(AFamille),
      FToutesFamilles(AToutesFamilles) {}

// Asked of FGestion at each use, not kept. FGestion and the base it returns must be non-null,
// since the result is dereferenced.
TBaseXiUTI& TContenuSelecCP_Familles::Base() const {
    return *FGestion->GetBaseUTI();
}

std::vector<std::uint32_t> TContenuSelecCP_Familles::Familles() const {
    // A family number of 0 means all families of the genre, even with the flag off.
    if (ToutesFamilles()) return Base().FamilleBU->GetNumerosDuGenre(FGenre);
    return {FFamille};
}

TypeEtatCoche TContenuSelecCP_Familles::EtatCocheInitial(std::uint32_t AFamille,
                                                         std::uint32_t ARubrique) const {
    std::int32_t classes = 0;
    for (const std::uint32_t e : FElements.Items())
        if (Base().RelationFamilleBU->GetNumeroRelation(FGenre, e, AFamille, ARubrique) != 0)
            ++classes;
    // Tested first so that an empty set of elements gives unticked: 0 of 0 would otherwise pass
    // for ticked. With three elements, 0 filed gives unticked, 2 mixed and 3 ticked.
    if (classes == 0) return cEtatDecoche;
    return classes == FElements.Count() ? cEtatCoche : cEtatMixte;
}

void TContenuSelecCP_Familles::RemplirLignes() {
    TTableAffBalaise* vue = GetTableAffBalaise();
    // With one family and the flag off the headings stand alone.
    const bool avecFamilles = FToutesFamilles;
    // With FFamille at 0 and the flag off, the headings of all the genre's families are listed but
    // without family rows, because avecFamilles follows the flag alone.
    for (const std::uint32_t f : Familles()) {
        if (avecFamilles) {
            // Family rows are titles that cannot be selected; the one for FFamille starts
            // unfolded.
            TypeCliquabiliteLigne c{cNonSelectionnable, cCategorie};
            if (f == FFamille) c.Inclure(cDeployee);
            vue->AjouterLigne(kLigneFamilleBU, f, 0, 0, c, cEtatDecoche, cSelectionInitiale);
        }
        for (const std::uint32_t r : Base().SousFamilleBU->GetNumerosDeFamille(f))
            vue->AjouterLigne(kLigneRubriqueBU, r, 0, avecFamilles ? 1 : 0, {},
                              EtatCocheInitial(f, r), cSelectionInitiale);
    }
}

String TContenuSelecCP_Familles::GetTexteChamp(std::uint32_t, const TypeContenuLigne& AContenu,
                                               std::int32_t) {
    // NumeroRef is a family or a heading number depending on the row's kind, so the kind decides
    // which table is read. A record no longer found gives an empty text.
    if (AContenu.GenreLigne == kLigneFamilleBU) {
        const TypeFamilleBU* f = Base().FamilleBU->Contenu(AContenu.NumeroRef);
        return f ? f->Nom : String{};
    }
    const TypeSousFamilleBU* r = Base().SousFamilleBU->Contenu(AContenu.NumeroRef);
    return r ? r->Nom : String{};
}

String TContenuSelecCP_Familles::GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) {
    if (FToutesFamilles) return ChargerChaineRessource(AffCP_SelecFamillesBU_RS_Familles);
    TypeFamilleBU f;
    Base().FamilleBU->LireExistant(FFamille, f);
    return f.Nom;
}

bool TContenuSelecCP_Familles::GetOptionsAffichageCelluleArticle(
    TListeSelec* AListe, std::uint32_t ANumero, const TypeContenuLigne& AContenu,
    std::int32_t AColonne, std::int32_t ALigne, TypeOptionsAffichageCellule& AOptions) {
    // The inherited method runs first so that the indentation set for headings is not overwritten.
    // Its result is dropped: the answer is true for each row.
    TContenuSelecBalaise::GetOptionsAffichageCelluleArticle(AListe, ANumero, AContenu, AColonne,
                                                            ALigne, AOptions);
    if (AContenu.GenreLigne == kLigneRubriqueBU) AOptions.Indentation = 1;
    return true;
}

bool TContenuSelecCP_Familles::EstEnLectureSeule(TListeSelec*, std::int32_t, std::int32_t) {
    return true;
}

void TContenuSelecCP_Familles::SurCreation(TListeSelec* AListe, TypeEtatValidation APhase) {
    TContenuSelecBalaise::SurCreation(AListe, APhase);
    // The creation line reports several phases; reacting to the first alone opens the editor once
    // per entry.
    if (APhase != cValidationDebut || !GEditeurFamilles) return;
    GEditeurFamilles(FGestion);
    // Set before Actualiser, so that the refresh makes the rows again with the families as the
    // editor left them.
    FReconstruire = true;
    if (AListe) AListe->Actualiser(false);
}

std::vector<std::uint32_t> TContenuSelecCP_Familles::Rubriques(TListeSelec* AListe,
                                                               TypeEtatCoche AEtat) {
    std::vector<std::uint32_t> rubriques;
    TXiTableAffListeSelec<TypeContenuLigne>* xi = GetTableAffBalaise()->XiAff();
    for (const std::uint32_t n : xi->GetNumerosArticles()) {
        const TypeContenuLigne* c = Contenu(n);
        // The kind must be tested because family rows also carry a NumeroRef: family 5 and heading
        // 5 would otherwise be confused. What is returned is the heading's number, not the row's.
        if (c && c->GenreLigne == kLigneRubriqueBU && GetEtatCocheArticle(AListe, n) == AEtat)
            rubriques.push_back(c->NumeroRef);
    }
    return rubriques;
}

TypeEnsemble<std::uint32_t> TContenuSelecCP_Familles::GetRubriquesCochees(TListeSelec* AListe) {
    const std::vector<std::uint32_t> r = Rubriques(AListe, cEtatCoche);
    return TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(r));
}

TypeEnsemble<std::uint32_t> TContenuSelecCP_Familles::GetRubriquesMixtes(TListeSelec* AListe) {
    const std::vector<std::uint32_t> r = Rubriques(AListe, cEtatMixte);
    return TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(r));
}

// Per element, deletes the relations in the shown families except those under mixed headings, then
// creates one per ticked heading. An element filed under A (mixed), B (unticked) and C (ticked)
// keeps its relation to A, loses the one to B, and has the one to C deleted and made again.
bool TContenuSelecCP_Familles::Valider(TListeSelec* AListe, const TLignesSelec&,
                                       const TLignesSelec&) {
    FEchecs = 0;
    const TypeEnsemble<std::uint32_t> mixtes = GetRubriquesMixtes(AListe);
    const TypeEnsemble<std::uint32_t> cochees = GetRubriquesCochees(AListe);
    // The same rule as the rows shown, which confines the deletions to families the user could
    // see.
    const std::vector<std::uint32_t> familles = FToutesFamilles || FFamille == 0
                                                    ? Base().FamilleBU->GetNumerosDuGenre(FGenre)
                                                    : std::vector<std::uint32_t>{FFamille};
    RefPtr<IServiceRelationFamilleBU> service = Base().GetService<IServiceRelationFamilleBU>();
    for (const std::uint32_t e : FElements.Items()) {
        // Without the service no call is made and each element counts as failed: four elements are
        // reported as 4/4.
        bool echec = !service;
        // Each call goes on past a refusal: the others still apply, and
        // the element is counted among the failures reported below.
        const auto essayer = [&](const auto& AAppel) {
            if (!service) return;
            try {
                AAppel();
            } catch (const std::exception&) {
                echec = true;
            }
        };
        for (const std::uint32_t f : familles)
            for (const std::uint32_t rel :
                 Base().RelationFamilleBU->GetNumerosDElement(f, e, FGenre)) {
                TypeRelationFamilleBU r;
                // A relation that cannot be read is left alone, as its heading is unknown.
                if (!Base().RelationFamilleBU->Lire(rel, r) || mixtes.Contains(r.NumeroSousFamille))
                    continue;
                essayer([&] { service->Supprimer(rel); });
            }
        // Comes after the deletions, so an element already filed under a ticked heading does not
        // end with two relations to it.
        for (const std::uint32_t h : cochees.Items())
            essayer([&] {
                std::uint32_t cree = 0;
                service->Creer(FGenre, e, h, cree);
            });
        // Counts elements, not calls: three refusals for one user add 1.
        if (echec) ++FEchecs;
    }
    if (FEchecs > 0)
        I_MessageSimple::AfficherErreurAvecTitre(
            Format(ChargerChaineRessource(FGenre == GFBU_Utilisateur
                                              ? SelecRubriquesFamilles_RS_UtilisateursNonModifies
                                              : SelecRubriquesFamilles_RS_ProfilsNonModifies),
                   {FEchecs, FElements.Count()}),
            ChargerChaineRessource(SelecRubriquesFamilles_RS_ModificationImpossible));
    // Accepted even after failures: the calls that succeeded are not undone, and
    // NombreElementsEnEchec still gives the count.
    return true;
}

bool SaisirRubriquesFamilles(RefPtr<IGestionBaseUtilisateurs> AGestion,
                             std::span<const std::uint32_t> AElements, TypeGenreFamilleBU AGenre,
                             std::uint32_t AFamille, bool AToutesFamilles) {
    RefPtr<TContenuSelecCP_Familles> contenu =
        Creer<TContenuSelecCP_Familles>(AGestion, AElements, AGenre, AFamille, AToutesFamilles);
    String titre;
    // The family's own name is used only when there are elements and a single family is shown; if
    // that family is not found, the title stays empty.
    if (AElements.empty())
        titre = ChargerChaineRessource(AffCP_SelecFamillesBU_RS_Familles);
    else if (AFamille == 0 || AToutesFamilles)
        titre = ChargerChaineRessource(AGenre == GFBU_Utilisateur
                                           ? AffCP_SelecFamillesBU_RS_FamilleUtilisateurs
                                           : AffCP_SelecFamillesBU_RS_FamilleGroupesUtilisateurs);
    else if (const TypeFamilleBU* f = AGestion->GetBaseUTI()->FamilleBU->Contenu(AFamille))
        titre = f->Nom;
    std::unique_ptr<TVXSelec> dialogue(TVXSelec::CreateDepuisControle(titre, nullptr));
    dialogue->FListe->DefinirColonnes({0}, {200});
    // The single column's title row gets no height; the dialog's title does that work.
    dialogue->FListe->SetHauteursLignesTitre({0.0});
    TypeOptionsListeSelec options{cSelecAvecCheck, cSelecSansColorierSelection,
                                  cSelecToujoursValidable};
    // The creation line is the families editor's way in.
    if (GEditeurFamilles) options.Inclure(cSelecAvecLigneNouveau);
    const TModalResult r = dialogue->Executer(
        contenu.get(), {cSelecModale, cSelecResterSurPerteFocus, cSelecResizeable}, options);
    // Destroys the dialog while the contents object, lent to it as a plain pointer, is still
    // alive.
    dialogue.reset();
    return r == 1;
}

}  // namespace vx
