#pragma once
// The contents of the families and headings editor: the families of the
// users database in one list, the headings of one family in the other.
// Both take new entries on their creation line, rename in place and delete
// a selection; every change is a call of the server's services, the lists
// showing the local copy of the users database.
//
//   TContenuFamillesBU familles(gestion);
//   familles.Configurer();
//   liste->SetContenu(&familles, {cSelecAvecMultiSelection, cSelecAvecLigneNouveau, ...});
//
// A refused creation or renaming of a name already present reads "Cette
// donnée existe déjà !"; any other failure shows its own message. A
// deletion the server did not fully carry out is reported with the number
// of entries still present.

#include <cstdint>
#include <vector>

#include "console/users/FamillesBUAff.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/selection/contenu/ContenuSelecAff.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TBaseXiUTI;

VX_RESOURCESTRING(AffCP_FamillesBU_RS_Libelle, u"Libellé");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_Genres, u"Genres");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_Rubriques, u"Rubriques");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_GenreUtilisateurs, u"Utilisateurs");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_GenreProfils, u"Profils d'utilisation");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_ConfirmerSuppressionLaSelection,
                  u"Confirmez-vous la suppression de la sélection ?");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_UneFamilleSur, u"1 famille sur");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_FamillesSur, u"familles sur");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_Est_utilisee, u"est utilisée");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_Sont_utilisees, u"sont utilisés");
VX_RESOURCESTRING(
    AffCP_FamillesBU_RS_SupprimerReference,
    u"Confirmez-vous sa suppression ainsi que celle de toutes les références à ses rubriques ?");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_SupprimerReferences,
                  u"Confirmez-vous leurs suppressions ainsi que celles de toutes les références "
                  u"à leurs rubriques ?");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_SuppressionImpossibleLaRubriqueUtilisee,
                  u"La rubrique sélectionnée est utilisée");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_SuppressionImpossibleToutesRubriquesUtilisees,
                  u"Les rubriques sélectionnées sont utilisées");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_SuppressionImpossibleSousFamillesUtilisees,
                  u"%d rubriques sur %d sont utilisées et ne peuvent pas être supprimées.");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_ConfirmerAutresSelection,
                  u"Confirmez vous la suppression des autres rubriques sélectionnées ?");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_FamillesNonSupprimees,
                  u"%d/%d familles n'ont pas pu être supprimées.");
VX_RESOURCESTRING(AffCP_FamillesBU_RS_RubriquesNonSupprimees,
                  u"%d/%d rubriques n'ont pas pu être supprimées.");
VX_RESOURCESTRING(Chaines_CP_RS_DonneeExisteDeja, u"Cette donnée existe déjà !");

// The longest name a family or a heading takes.
inline constexpr int kLongueurMaxNomFamilleBU = 80;

// "Utilisateurs", "Profils d'utilisation", joined by ", ".
String StrGenresFamillesBU(TypeGenresFamillesBU AGenres);

class TTableAffFamillesBU : public TTableAff<TypeAffFamilleBU> {
public:
    explicit TTableAffFamillesBU(RefPtr<IGestionBaseUtilisateurs> AGestion);
    // Every family of the copy, again.
    void Configurer();
    // The row of family ANumero read from the copy.
    TypeAffFamilleBU LigneDe(std::uint32_t ANumero) const;

    String GetTexteChampStd(std::uint32_t, const TypeAffFamilleBU& AContenu,
                            std::int32_t ACol) override;
    bool Completer(TypeAffFamilleBU& AContenu, std::int32_t ACol) override;
    int ComparerPourTri(const TypeAffFamilleBU& A, const TypeAffFamilleBU& B) override;

private:
    RefPtr<IGestionBaseUtilisateurs> FGestionBaseUTI;
};

class TTableAffSousFamillesBU : public TTableAff<TypeAffSousFamilleBU> {
public:
    explicit TTableAffSousFamillesBU(RefPtr<IGestionBaseUtilisateurs> AGestion);
    // The headings of family ANumeroFamille, which the table keeps.
    void Configurer(std::uint32_t ANumeroFamille);
    std::uint32_t NumeroFamille() const { return FNumeroFamille; }
    TypeAffSousFamilleBU LigneDe(std::uint32_t ANumero) const;

    String GetTexteChampStd(std::uint32_t, const TypeAffSousFamilleBU& AContenu,
                            std::int32_t ACol) override;
    bool Completer(TypeAffSousFamilleBU& AContenu, std::int32_t ACol) override;
    int ComparerPourTri(const TypeAffSousFamilleBU& A, const TypeAffSousFamilleBU& B) override;

private:
    RefPtr<IGestionBaseUtilisateurs> FGestionBaseUTI;
    std::uint32_t FNumeroFamille = 0;
};

// What both contents share: the entry of a name in place and the report
// of a refused creation or renaming.
template <class T>
class TContenuNomsFamillesBU : public TContenuSelecAff<T> {
public:
    TContenuNomsFamillesBU(TTableAff<T>* ATable, RefPtr<IGestionBaseUtilisateurs> AGestion)
        : TContenuSelecAff<T>(ATable), FGestion(std::move(AGestion)) {}

    // Column 0, on a list that edits on a double click: the name typed in
    // the cell (80 characters at most), trimmed; blanks are refused.
    bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                       std::int32_t& ALigne, T& AContenu) override;
    bool GererException(std::int32_t AContexte, const std::exception& AException) override;

protected:
    ~TContenuNomsFamillesBU() override = default;
    TBaseXiUTI& Base() const;
    // The in-place entry over the cell; True once validated, ATexte then
    // holding the text typed.
    virtual bool SaisirNom(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                           String& ATexte);
    // The chosen rows' reference numbers: the selection of the list.
    std::vector<std::uint32_t> RefsChoisies(TListeSelec* AListe, const TLignesSelec& ALignes);

    RefPtr<IGestionBaseUtilisateurs> FGestion;
};

class TContenuFamillesBU : public TContenuNomsFamillesBU<TypeAffFamilleBU> {
public:
    explicit TContenuFamillesBU(RefPtr<IGestionBaseUtilisateurs> AGestion);
    TTableAffFamillesBU* Table() const { return static_cast<TTableAffFamillesBU*>(GetTableAff()); }

    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
    void AjouterArticle(const TypeAffFamilleBU& AContenu, std::uint32_t& ANumero) override;
    void ApresEditionArticle(std::uint32_t ANumero, const TypeAffFamilleBU& AContenu,
                             std::int32_t AColonne) override;
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    // Asks first (used families named), then deletes every chosen family
    // with its relations; the list is filled again whatever the answer.
    // The list's own after-deletion steps are not wanted: False.
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;

protected:
    ~TContenuFamillesBU() override = default;
};

class TContenuSousFamillesBU : public TContenuNomsFamillesBU<TypeAffSousFamilleBU> {
public:
    explicit TContenuSousFamillesBU(RefPtr<IGestionBaseUtilisateurs> AGestion);
    TTableAffSousFamillesBU* Table() const {
        return static_cast<TTableAffSousFamillesBU*>(GetTableAff());
    }

    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
    void AjouterArticle(const TypeAffSousFamilleBU& AContenu, std::uint32_t& ANumero) override;
    void ApresEditionArticle(std::uint32_t ANumero, const TypeAffSousFamilleBU& AContenu,
                             std::int32_t AColonne) override;
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    // Only the headings no relation uses are deleted; when all are used
    // the server is not called.
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;

protected:
    ~TContenuSousFamillesBU() override = default;
};

}  // namespace vx
