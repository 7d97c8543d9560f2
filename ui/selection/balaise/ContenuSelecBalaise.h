#pragma once
// TContenuSelecBalaise: a ready-made selection content whose rows are built
// by code (plannings, computed groupings) rather than read from a table of
// the database. A screen derives from it, adds its rows in RemplirLignes
// with the AjouterLigne family and gives the cells' texts in
// GetTexteChamp:
//
//   class TContenuPlannings : public TContenuSelecBalaise {
//   protected:
//       void RemplirLignes() override {
//           auto* vue = GetTableAffBalaise();
//           vue->AjouterLigne(0, 0, 0, 0, {cCategorie, cDeployee}, cEtatDecoche,
//                             cSelectionInitiale);                // a group
//           vue->AjouterLigne(0, 12, 0, 1, {}, cEtatCoche, cSelectionInitiale);
//       }
//       String GetTexteChamp(std::uint32_t, const TypeContenuLigne& L, std::int32_t) override {
//           return IntToStr(L.NumeroRef);
//       }
//   };
//
// Indentations make the tree: a row goes under the last row added one
// level up. Every refill rebuilds the rows (unless the list only unfolded
// them or changed its sort columns) and finds back the user's choices and
// the folded or unfolded groups by the rows' references, since the article
// numbers change with each rebuild.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/containers/HashMap.h"
#include "foundation/containers/TypeEnsemble.h"
#include "ui/selection/balaise/ContenuLigne.vxd.h"
#include "ui/selection/contenu/ContenuSelecAff.h"
#include "ui/selection/tables/VXTableAff.h"

namespace vx {

using TypeGenreLigne = std::int32_t;
using TypeIndentation = std::int32_t;

// The kind that marks special rows, which sort before all others.
inline constexpr TypeGenreLigne cGenreLigneSpeciale = -1;

// A row's reference, kept while the rows are rebuilt.
struct TypeInfoSelectionBalaise {
    std::uint32_t NumeroRef = 0;
    TypeGenreLigne GenreLigne = 0;
    std::uint32_t ComplementRef = 0;
    String ChaineComplementRef;
};

// The reference of two rows is the same: kind, number and both complements
// (the text one compared exactly).
bool MemeRefQue(const TypeContenuLigne& A, const TypeContenuLigne& B);

using TypeMethodeGetTexteChamp = std::function<String(
    std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu, std::int32_t ACol)>;
using TypeMethodeSurDeploiementArticle = std::function<void(
    std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu, bool ADeployer)>;
// The text sort key of a row; ABande (0 for special rows, 2 otherwise) may
// be changed within 0..4: lower bands sort first at equal text.
using TypeMethodeGetString =
    std::function<String(const TypeContenuLigne& AContenu, std::uint8_t& ABande)>;
template <class T>
using TComparaisonContenuLigne =
    std::function<int(const T& AContenu1, const T& AContenu2, std::int32_t ACol)>;

class TTableAffBalaise : public TTableAff<TypeContenuLigne> {
public:
    TTableAffBalaise(TypeMethodeGetTexteChamp AFuncGetTexteChamp,
                     TypeMethodeSurDeploiementArticle AFuncSurDeploiementArticle);

    // A row under the last row added at AIndentation - 1 (at the top when
    // nothing was added there); its article number.
    std::uint32_t AjouterLigne(TypeGenreLigne AGenreLigne, std::uint32_t ANumeroRef,
                               std::uint32_t AComplementRef, TypeIndentation AIndentation,
                               TypeCliquabiliteLigne ACliquabilite, TypeEtatCoche ACheckInitiale,
                               TypeSelectionLigne ASelection);
    std::uint32_t AjouterLigneAvecParente(TypeGenreLigne AGenreLigne, std::uint32_t ANumeroRef,
                                          std::uint32_t AComplementRef,
                                          std::uint32_t ANumeroArticlePere,
                                          TypeIndentation AIndentation,
                                          TypeCliquabiliteLigne ACliquabilite,
                                          TypeEtatCoche ACheckInitiale,
                                          TypeSelectionLigne ASelection);
    std::uint32_t AjouterLigneAvecTri(TypeGenreLigne AGenreLigne, std::uint32_t ANumeroRef,
                                      std::uint32_t AComplementRef, TypeIndentation AIndentation,
                                      TypeCliquabiliteLigne ACliquabilite, const String& AStringTri,
                                      TypeEtatCoche ACheckInitiale, TypeSelectionLigne ASelection);
    // For each reference in turn, every article that has it.
    std::vector<std::uint32_t> NumerosDeInfos(const std::vector<TypeInfoSelectionBalaise>& AInfos);
    // Every row gone, the tree's memory and the creation order reset.
    void ViderLignes();
    // The number of distinct indentations rows were added at since the
    // last emptying.
    std::int32_t NombreIndentations() const { return FDernierNumeroDIndentation.Count(); }

    bool EstToutDeploye() override;
    bool ToutDeployer(bool ADeployer) override;
    bool CalculerVisibiliteArticle(const TypeContenuLigne& AContenu) override;
    void RemplirContenuRef(TypeContenuLigne& AContenu, std::uint32_t ASelectionVraie) override;
    std::uint32_t GetNumeroArticleRef(const TypeContenuLigne& AContenu) override;
    int ComparerArticles(const TypeContenuLigne& AContenu1, const TypeContenuLigne& AContenu2,
                         std::int32_t ACol) override;
    String GetTexteChampStd(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                            std::int32_t ACol) override;
    void FormatCumulStd(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenuLigne,
                        TypeOptionsAffichageCumul& AOptions) override;
    void SurDeploiementArticle(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                               bool ADeployer) override;

    TIndexComparaison<TypeContenuLigne> FIndexParIndentation;
    TComparaisonContenuLigne<TypeContenuLigne> FMethodeTriParComparaison;
    TypeMethodeGetString FMethodeTriParChaine;
    TypeMethodeGetTexteChamp FMethodeGetTexteChamp;
    TypeMethodeSurDeploiementArticle FMethodeSurDeploiementArticle;
    std::uint32_t FDernierOrdreCreation = 0;
    TypeGenreLigne FGenreLignePrincipale = 0;

private:
    THashMap<TypeIndentation, std::uint32_t> FDernierNumeroDIndentation;
};

class TContenuSelecBalaise : public TContenuSelecAff<TypeContenuLigne> {
public:
    TContenuSelecBalaise();

    TTableAffBalaise* GetTableAffBalaise() const;
    // The sort keys made again by AMethode; the list (when given) refilled
    // keeping its selection.
    void SetMethodeTriParChaine(TListeSelec* AListe, TypeMethodeGetString AMethode);
    void AppliquerTriParChaine();
    // ARow < 0: the creation line's record.
    TypeContenuLigne GetContenuLigne(std::int32_t ARow);
    bool TryGetContenuLigne(std::int32_t ARow, TypeContenuLigne& AContenu);
    // Whether the row counts as chosen, from its initial tick and the
    // user's change.
    static bool EstSelectionnee(const TypeContenuLigne& AContenu);
    // Ascending article numbers of the shown, choosable rows whose
    // EstSelectionnee is AEtat.
    std::vector<std::uint32_t> GetNumerosSelonSelection(bool AEtat);
    TypeEnsemble<std::uint32_t> GetRefsSelonSelection(TypeGenreLigne AGenreLigne, bool AEtat);
    // The count labels' numbers: distinct (kind, number) references of the
    // counted rows, all of them or those chosen.
    std::int32_t NombreRefsExtraites();
    std::int32_t NombreRefsSelectionnees();

    // --- Answers to the list ---------------------------------------------------------
    void ApresChangementTri(TListeSelec* AListe) override;
    bool AjusterChoix(TListeSelec* AListe, bool ACocher, bool AGarderCaches,
                      TLignesSelec& ALignesChoisies, TLignesSelec& ALignesDecochees) override;
    void ApresInitialisationListe(TListeSelec* AListe) override;
    bool AvecCoche(std::int32_t ALigne) override;
    void SurDeploiement(TListeSelec* AListe, bool ADeployer) override;
    void SurClicBoutonDeploiement(TListeSelec* AListe, bool ADown) override;
    void SurCreation(TListeSelec* AListe, TypeEtatValidation APhase) override;
    void SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                        std::int32_t AColonne2) override;
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    bool EstCocheBloquee(std::int32_t ALigne) override;
    bool EstLigneRecherchable(TListeSelec* AListe, std::int32_t ALigne) override;
    void SurLigneTrouvee(TListeSelec* AListe, std::int32_t ALigne) override;

    TypeEtatCoche GetEtatCocheInitialArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                             const TypeContenuLigne& AContenu) override;
    bool EstCocheModifiableArticle(const TypeContenuLigne& AContenu) override;
    bool EstSelectionnableArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                  const TypeContenuLigne& AContenu, std::int32_t AColonne) override;
    bool EstConcerneParCocheGenerale(const TypeContenuLigne& AContenu) override;
    void AjouterArticle(const TypeContenuLigne& AContenu, std::uint32_t& ANumero) override;
    void AvantRemplissage(TListeSelec* AListe, bool AGarderSelection) override;
    void RestaurerChoix() override;
    void ReinitialiserChoix() override;

    // --- What a screen's content gives ------------------------------------------------
    // Adds the rows (GetTableAffBalaise()->AjouterLigne...).
    virtual void RemplirLignes() = 0;
    // Empty.
    virtual String GetTexteChamp(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                                 std::int32_t ACol);
    // Nothing.
    virtual void SurDeploiementLigne(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                                     bool ADeployer);

protected:
    ~TContenuSelecBalaise() override = default;

    // The next refill rebuilds the rows.
    bool FReconstruire = true;
    std::vector<TypeInfoSelectionBalaise> FInfosCochees;
    std::vector<TypeInfoSelectionBalaise> FInfosDecochees;
    // The current rebuild keeps the choices through the references.
    bool FGarderParRefs = false;

private:
    std::int32_t CompterRefs(bool ASeulementChoisies);
    void Reconstruire(TListeSelec* AListe, bool AGarderSelection);
};

}  // namespace vx
