#pragma once
// The headings chooser: a set of users (or of usage profiles) filed at once
// under the headings of the users database's families. The dialog lists
// the families and their headings with tri-state boxes (all, some or none
// of the elements filed under each heading); validating it rewrites the
// relations through the server: a heading left mixed keeps each element's
// relation, a ticked one ends with one relation per element (an existing
// one deleted and created again), an unticked one with none. Relations in
// families the dialog does not show are not touched.
//
//   const std::uint32_t users[] = {martin, durand};
//   if (SaisirRubriquesFamilles(gestion, users, GFBU_Utilisateur, 0, true)) ...
//
// A relation call the server refuses does not stop the others; the
// elements concerned are counted and reported once the dialog is done.

#include <cstdint>
#include <functional>
#include <span>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/selection/balaise/ContenuSelecBalaise.h"
#include "users/affichage/Type_GenreFamilleBU.vxd.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

VX_RESOURCESTRING(AffCP_SelecFamillesBU_RS_Familles, u"Familles");
VX_RESOURCESTRING(AffCP_SelecFamillesBU_RS_FamilleUtilisateurs, u"Familles d'utilisateurs");
VX_RESOURCESTRING(AffCP_SelecFamillesBU_RS_FamilleGroupesUtilisateurs,
                  u"Familles de profils d'utilisation");
VX_RESOURCESTRING(SelecRubriquesFamilles_RS_UtilisateursNonModifies,
                  u"%d/%d utilisateurs n'ont pas pu être modifiés");
VX_RESOURCESTRING(SelecRubriquesFamilles_RS_ProfilsNonModifies,
                  u"%d/%d profils d'utilisation n'ont pas pu être modifiés");

// Kinds of rows.
inline constexpr TypeGenreLigne kLigneFamilleBU = 1;
inline constexpr TypeGenreLigne kLigneRubriqueBU = 2;

class TContenuSelecCP_Familles : public TContenuSelecBalaise {
public:
    TContenuSelecCP_Familles(RefPtr<IGestionBaseUtilisateurs> AGestion,
                             std::span<const std::uint32_t> AElements, TypeGenreFamilleBU AGenre,
                             std::uint32_t AFamille, bool AToutesFamilles);

    // cEtatCoche when every element is filed under the heading, cEtatMixte
    // when some are, cEtatDecoche otherwise (no element included).
    TypeEtatCoche EtatCocheInitial(std::uint32_t AFamille, std::uint32_t ARubrique) const;
    // The headings whose rows are ticked, and left mixed, on AListe now.
    TypeEnsemble<std::uint32_t> GetRubriquesCochees(TListeSelec* AListe);
    TypeEnsemble<std::uint32_t> GetRubriquesMixtes(TListeSelec* AListe);
    // The elements a relation call failed for at the last validation.
    std::int32_t NombreElementsEnEchec() const { return FEchecs; }

    // --- The list -------------------------------------------------------------------
    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                           const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                           std::int32_t ALigne,
                                           TypeOptionsAffichageCellule& AOptions) override;
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    // An entry on the creation line opens the families editor; the rows are
    // made again when it closes.
    void SurCreation(TListeSelec* AListe, TypeEtatValidation APhase) override;
    void RemplirLignes() override;
    String GetTexteChamp(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                         std::int32_t ACol) override;

    bool ToutesFamilles() const { return FToutesFamilles || FFamille == 0; }

private:
    TBaseXiUTI& Base() const;
    // The families the rows show, by name.
    std::vector<std::uint32_t> Familles() const;
    std::vector<std::uint32_t> Rubriques(TListeSelec* AListe, TypeEtatCoche AEtat);

    RefPtr<IGestionBaseUtilisateurs> FGestion;
    TypeEnsemble<std::uint32_t> FElements;
    TypeGenreFamilleBU FGenre;
    std::uint32_t FFamille;
    bool FToutesFamilles;
    std::int32_t FEchecs = 0;
};

// True when the dialog was validated, the relations then rewritten.
bool SaisirRubriquesFamilles(RefPtr<IGestionBaseUtilisateurs> AGestion,
                             std::span<const std::uint32_t> AElements, TypeGenreFamilleBU AGenre,
                             std::uint32_t AFamille, bool AToutesFamilles);

// The families editor the creation line opens, on the same users base;
// while none is given the dialog offers no creation line.
using TEditeurFamillesBU = std::function<void(RefPtr<IGestionBaseUtilisateurs> AGestion)>;
void DefinirEditeurFamillesBU(TEditeurFamillesBU AEditeur);

}  // namespace vx
