#pragma once
// TTableAffUtilisateur: the display table behind every users list, one row
// per user of a server's users base, kept in step with the base by
// Configurer, sorted on the list's columns and optionally grouped under
// the headings of one family (the grouping family): a user under two
// headings has two rows, a user under none goes under "Sans rubrique",
// which sorts last. Without grouping there are no heading rows and each
// user has one row, of heading 0.
//
// The list calls Configurer after its own changes and on its refresh
// passes. Between two calls, hooks on the base's tables note which users
// changed (their records, family relations, identifiers), whoever changed
// them, and Configurer then redoes only those users' rows and their
// headings' counts. It rebuilds every row on its first call, on a change of
// grouping, grouping family or current family, when a family or heading
// changed, a table was emptied, loaded or rolled back, more than
// kUtilisateursChangesAuPlus users changed, or after
// ReconstruireAuProchainConfigurer. Heading rows keep their expansion
// across rebuilds; rows go only with their user, a heading the user left,
// or a change of grouping or grouping family.
//
// Columns: 0 to 24 are TypeColonneUtilisateurs; from 25 up, one per family
// (FNumeroFamilleColonne, filled by the list). UI thread only.
//
//   TTableAffUtilisateur table(base, parametres, ColUtilisateurIdentifiantConnexion);
//   table.Configurer(true, famille, famille);

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "console/listeutilisateurs/AffUtilisateur.vxd.h"
#include "console/parametresaffichage/I_GestionParamsAffListeUtilisateurs.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/selection/tables/VXTableAff.h"
#include "users/affichage/Type_ColonneUtilisateurs.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TCustomXi;
class THookXi;
struct TSuiviChangementsUtilisateurs;

VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_Sans_rubrique, u"Sans rubrique");

class TTableAffUtilisateur : public TTableAff<TypeAffUtilisateur> {
public:
    // AParametres may be nil: the table then keeps its own grouping.
    TTableAffUtilisateur(RefPtr<IGestionBaseUtilisateurs> ABaseUtilisateurs,
                         RefPtr<IGestionParamsAffListeUtilisateurs> AParametres,
                         TypeColonneUtilisateurs ATrierPar);
    ~TTableAffUtilisateur() override;

    // Past this many users changed since the last Configurer, rebuilding
    // every row costs less than placing each.
    static constexpr std::size_t kUtilisateursChangesAuPlus = 256;

    // (Re)builds the rows from the base, with the grouping and families
    // given, as the display settings then correct them.
    void Configurer(bool AAffichageParCumul, std::uint32_t ANumeroFamilleCumul,
                    std::uint32_t ANumeroFamilleCourante);
    // Adds the row of that user under that heading, or refreshes it; its
    // article.
    std::uint32_t AjouterArticleUtilisateurNumero(std::uint32_t ANumeroUtilisateur,
                                                  std::uint32_t ANumeroRubrique);
    // The heading row of that heading, 0 when none.
    std::uint32_t NumeroArticleDeRubriqueNumero(std::uint32_t ANumeroRubrique) const;
    // Every row of that user, one per heading.
    std::vector<std::uint32_t> NumerosArticlesDUtilisateurNumero(
        std::uint32_t ANumeroUtilisateur) const;
    // The settings' families checked against the base: a family gone is
    // replaced by the first users family; without users families the list
    // is not grouped, in the settings too.
    void AppliquerParametresAffichage();
    // The next Configurer rebuilds every row (for a base changed while its
    // tables told nobody, as while it is emptied).
    void ReconstruireAuProchainConfigurer() { FReconstruire = true; }
    // How many times Configurer has rebuilt every row.
    std::uint32_t NombreReconstructions() const { return FNombreReconstructions; }
    // The user's heading names in that family, as the families column shows
    // them (computed by Completer).
    String RubriquesDe(std::uint32_t ANumeroUtilisateur, std::uint32_t ANumeroFamille) const;
    // The display settings the table follows; nil when it keeps its own.
    RefPtr<IGestionParamsAffListeUtilisateurs> Parametres() const {
        return FGestionParametresAffichage;
    }

    // --- The list's own reading and writing ----------------------------------------
    bool FAffichageParCumul = false;
    std::uint32_t FNumFamilleCumul = 0;
    std::uint32_t FNumFamilleCourante = 0;
    // Column (25 and up) -> family.
    std::unordered_map<std::uint32_t, std::uint32_t> FNumeroFamilleColonne;
    // Headings shown expanded.
    std::set<std::uint32_t> FRubriquesDeployees;

    // --- The adapter's questions ---------------------------------------------------
    void RemplirContenuRef(TypeAffUtilisateur& AContenu, std::uint32_t ANumeroArticleRef) override;
    std::uint32_t GetNumeroArticleRef(const TypeAffUtilisateur& AContenu) override;
    int ComparerArticles(const TypeAffUtilisateur& A, const TypeAffUtilisateur& B,
                         std::int32_t ACol) override;
    String GetTexteChampStd(std::uint32_t ANumeroArticle, const TypeAffUtilisateur& AContenu,
                            std::int32_t ACol) override;
    bool Completer(TypeAffUtilisateur& AContenu, std::int32_t ACol) override;
    bool EstDeployable(std::uint32_t ANumero, const TypeAffUtilisateur& AContenu) override;
    void SurDeploiementArticle(std::uint32_t ANumeroArticle, const TypeAffUtilisateur& AContenu,
                               bool ADeployer) override;

    // The user's fields refreshed from the users table (the user must
    // exist); the fields computed on demand are left as they are.
    void MAJUtilisateur(TypeAffUtilisateur& AContenu);
    // A heading row of that heading.
    TypeAffUtilisateur InitLigneCumul(std::uint32_t ANumeroRubrique) const;

private:
    TBaseXiUTI* Base() const;
    std::vector<std::uint32_t> FamillesUtilisateurs() const;
    bool FamilleExiste(std::uint32_t ANumero) const;
    // The family a families column shows: 16 the current family, from 25
    // its own; 0 otherwise.
    std::uint32_t FamilleDeColonne(std::int32_t ACol) const;
    // Removes the row, and its heading when left without rows.
    void SupprimerLigne(std::uint32_t ANumero);
    String TexteRubrique(std::uint32_t ANumeroRubrique, std::uint32_t ANumeroLigne);
    // Every row checked against the base.
    void ConfigurerEntierement(bool AAffichageParCumul, std::uint32_t ANumeroFamilleCumul,
                               std::uint32_t ANumeroFamilleCourante);
    // The rows of the users noted since the last Configurer.
    void ConfigurerUtilisateursChanges(TBaseXiUTI& ABase);
    // The headings the user should be under in the grouping ({0} when none).
    std::set<std::uint32_t> RubriquesVoulues(TBaseXiUTI& ABase, std::uint32_t AUtilisateur) const;
    // Hooks on the base's tables the rows read, which note the users
    // changed; taken out again when the table goes or the base changes.
    void Suivre(TBaseXiUTI* ABase);
    void NePlusSuivre();
    // Whether the hooks have seen every change since the last Configurer.
    bool SuiviComplet(TBaseXiUTI* ABase) const;

    RefPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
    RefPtr<IGestionParamsAffListeUtilisateurs> FGestionParametresAffichage;
    TIndexComparaison<TypeAffUtilisateur> FIndexParRubrique;
    // (user, family) -> heading names.
    std::map<std::pair<std::uint32_t, std::uint32_t>, String> FRubriques;
    // What the rows were built with: a change of either rebuilds them.
    bool FConstruitParCumul = false;
    std::uint32_t FConstruitFamilleCumul = 0;
    std::uint32_t FConstruitFamilleCourante = 0;
    // The base whose tables hold the hooks; not counted.
    TBaseXiUTI* FBaseSuivie = nullptr;
    // Shared with the hooks, which their tables may free first.
    std::shared_ptr<TSuiviChangementsUtilisateurs> FSuivi;
    std::vector<std::pair<TCustomXi*, THookXi*>> FHooks;
    bool FReconstruire = true;
    std::uint32_t FNombreReconstructions = 0;
};

}  // namespace vx
