#pragma once
// The choosers of a user's country, region and town: a modal selection
// dialog over the whole table (in its order by name) after a row "Aucun"
// ("Aucune") that stands for none, where the administrator may also create,
// rename and delete entries in place. Every change is a call of the
// server's service for that table; the list then shows the local copy of
// the users base once the server's commands have reached it.
//
//   std::uint32_t pays = u.NumeroPays;
//   if (SaisirPays(base, pays)) ... pays: the chosen country, 0 for none ...
//
// Refusals are information boxes titled with the failed action; a name
// already used is refused before any call on a change, by the server on a
// creation; entries in use stay (the server keeps them) and are counted.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "ui/selection/tables/ContenuSelecXiType.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServicePaysBU.vxd.h"
#include "users/services/ServiceRegionBU.vxd.h"
#include "users/services/ServiceVilleBU.vxd.h"

namespace vx {

VX_RESOURCESTRING(Chaines_CP_RS_Code, u"Code");
VX_RESOURCESTRING(Chaines_CP_RS_Nom, u"Nom");
VX_RESOURCESTRING(FicheCP_SelecPaysBU_RS_Nationalite, u"Nationalité");
VX_RESOURCESTRING(Chaines_CP_RS_Aucun, u"Aucun");
VX_RESOURCESTRING(Chaines_CP_RS_Aucune, u"Aucune");
VX_RESOURCESTRING(Chaines_CP_RS_ConfirmationSuppression, u"Confirmez-vous cette suppression ?");
VX_RESOURCESTRING(ChainesStd_RS_CreationImpossible, u"Création impossible !");
VX_RESOURCESTRING(ChainesStd_RS_ModificationImpossible, u"Modification impossible !");
VX_RESOURCESTRING(ChainesStd_RS_SuppressionImpossible, u"Suppression impossible !");
VX_RESOURCESTRING(LieuxBU_RS_ConfirmezLaSuppression, u"Confirmez-vous la suppression ?");
VX_RESOURCESTRING(LieuxBU_RS_ServiceAbsent,
                  u"Le serveur de la base des utilisateurs est injoignable.");

VX_RESOURCESTRING(FicheCP_SelecPaysBU_RS_Titre, u"Pays");
VX_RESOURCESTRING(FicheCP_SelecPaysBU_RS_PaysDejaDansListe, u"Ce pays est déjà dans la liste");
VX_RESOURCESTRING(FicheCP_SelecPaysBU_RS_TousUtilises,
                  u"Le(s) pays sélectionné(s) est (sont) utilisé(s).");
VX_RESOURCESTRING(FicheCP_SelecPaysBU_RS_ConfirmezSuppressionPaysPossible,
                  u"Seuls les pays inutilisés (%0:s) seront supprimés.");
VX_RESOURCESTRING(FicheCP_SelecPaysBU_RS_PaysNonSupprimee,
                  u"Le pays n'a pas pu être supprimé car il est utilisé.");
VX_RESOURCESTRING(FicheCP_SelecPaysBU_RS_PaysNonSupprimees,
                  u"pays n'ont pas pu être supprimés car ils sont utilisés.");

VX_RESOURCESTRING(FicheCP_SelecRegionBU_RS_Titre, u"Régions");
VX_RESOURCESTRING(FicheCP_SelecRegionBU_RS_RegionDejaDansListe,
                  u"Cette région est déjà dans la liste");
VX_RESOURCESTRING(FicheCP_SelecRegionBU_RS_TousUtilises,
                  u"Les régions sélectionnées (%0:s) sont utilisées.");
VX_RESOURCESTRING(FicheCP_SelecRegionBU_RS_ConfirmezSuppressionRegionPossible,
                  u"Seules les régions inutilisées (%0:s) seront supprimées.");
VX_RESOURCESTRING(FicheCP_SelecRegionBU_RS_ProvinceNonSupprimee,
                  u"La province n'a pas pu être supprimée car elle est utilisée.");
VX_RESOURCESTRING(FicheCP_SelecRegionBU_RS_ProvinceNonSupprimees,
                  u"provinces n'ont pas pu être supprimées car elles sont utilisées.");

VX_RESOURCESTRING(FicheCP_SelecVilleBU_RS_Titre, u"Villes");
VX_RESOURCESTRING(FicheCP_SelecVilleBU_RS_VilleDejaDansListe,
                  u"Cette ville est déjà dans la liste");
VX_RESOURCESTRING(FicheCP_SelecVilleBU_RS_ToutesUtilisees,
                  u"Les villes sélectionnées (%0:s) sont utilisées.");
VX_RESOURCESTRING(FicheCP_SelecVilleBU_RS_ConfirmezSuppressionVillePossible,
                  u"Seules les villes inutilisées (%0:s) seront supprimées.");
VX_RESOURCESTRING(FicheCP_SelecVilleBU_RS_VilleNonSupprimee,
                  u"La ville n'a pas pu être supprimée car elle est utilisée.");
VX_RESOURCESTRING(FicheCP_SelecVilleBU_RS_VilleNonSupprimees,
                  u"villes n'ont pas pu être supprimées car elles sont utilisées.");

// What differs between the three lists besides their columns.
struct TTextesLieuBU {
    const ChaineRessource* Titre;
    const ChaineRessource* LigneSpeciale;
    const ChaineRessource* DejaDansListe;
    const ChaineRessource* TousUtilises;          // formatted with the rows asked
    const ChaineRessource* SuppressionPartielle;  // formatted with the rows kept
    const ChaineRessource* UnNonSupprime;
    const ChaineRessource* PlusieursNonSupprimes;
};

extern const TTextesLieuBU kTextesPaysBU;
extern const TTextesLieuBU kTextesRegionBU;
extern const TTextesLieuBU kTextesVilleBU;

// One column of a list: its title, width at 96 DPI, the longest entry and
// the record's field it shows.
template <class T>
struct TColonneLieuBU {
    const ChaineRessource* Titre;
    std::int32_t Largeur;
    int LongueurMax;
    String T::*Champ;
};

// The list's order by name: the table's own unique index on Nom.
TIndexComparaison_* IndexParNomLieuBU(TCustomXi& ATable);

// The rules the three lists share: choice, entry, deletion and refusals.
template <class T>
class TContenuSelecLieuBU : public TContenuSelecXiEditable<T> {
    using TBase = TContenuSelecXiEditable<T>;

public:
    TContenuSelecLieuBU(TBaseXiUTI& ABase, TXiClientServeur<T>& ATable,
                        const TTextesLieuBU& ATextes, std::uint32_t ANumero)
        : TBase(TContenuSelecXi::SurOrdreComplet, IndexParNomLieuBU(ATable),
                std::span<const std::uint32_t>(&ANumero, 1)),
          FBase(ABase),
          FTable(ATable),
          FTextes(ATextes) {}

    virtual std::span<const TColonneLieuBU<T>> Colonnes() const = 0;
    const TTextesLieuBU& Textes() const { return FTextes; }

    // --- TContenuSelec --------------------------------------------------------------
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    // Exactly one row, an entry or the special row.
    bool EstModifie(TListeSelec* AListe, const TLignesSelec& ACoches,
                    const TLignesSelec& ADecoches) override;
    bool GererException(std::int32_t AContexte, const std::exception& AException) override;
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;

    // --- TContenuSelecXiEditable ------------------------------------------------------
    String GetTexteContenu(std::uint32_t N, const T& AContenu, std::int32_t AColonne) override;
    bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                       std::int32_t& ALigne, T& AContenu) override;

protected:
    TBaseXiUTI& Base() const { return FBase; }
    // The server's service I; raises when the base reaches no server.
    template <class I>
    RefPtr<I> Service() const {
        RefPtr<I> service = FBase.template GetService<I>();
        if (!service) throw Exception(ChargerChaineRessource(LieuxBU_RS_ServiceAbsent));
        return service;
    }
    TXiClientServeur<T>& Table() const { return FTable; }
    const TColonneLieuBU<T>* Colonne(std::int32_t AColonne) const;
    // The server's array deletion of ANumeros, going on past failures.
    virtual void SupprimerAuServeur(const TypeTableauNumeros& ANumeros) = 0;
    // "... est déjà dans la liste" titled "Modification impossible !".
    void SignalerDoublon() const;

private:
    TBaseXiUTI& FBase;
    TXiClientServeur<T>& FTable;
    const TTextesLieuBU& FTextes;
};

class TContenuSelecPays : public TContenuSelecLieuBU<TypePaysBU> {
public:
    TContenuSelecPays(TBaseXiUTI& ABase, std::uint32_t ANumero);

    std::span<const TColonneLieuBU<TypePaysBU>> Colonnes() const override;
    void AjouterArticle(const TypePaysBU& AContenu, std::uint32_t& ANumero) override;
    void ModifierArticle(const TypePaysBU& AContenu, std::uint32_t ANumero) override;
    void ApresEditionArticle(std::uint32_t ANumero, const TypePaysBU& AContenu,
                             std::int32_t AColonne) override;

protected:
    void SupprimerAuServeur(const TypeTableauNumeros& ANumeros) override;

private:
    // Another country holds this name (nationality).
    bool NomPrisParUnAutre(const TypePaysBU& AContenu, std::uint32_t ANumero) const;
    bool NationalitePriseParUneAutre(const TypePaysBU& AContenu, std::uint32_t ANumero) const;
};

// The regions and towns: a name alone, renamed without comparing it with
// the stored one.
template <class T, class I, class TXi>
class TContenuSelecLieuNomBU : public TContenuSelecLieuBU<T> {
    using TBase = TContenuSelecLieuBU<T>;

public:
    TContenuSelecLieuNomBU(TBaseXiUTI& ABase, TXi& ATable, const TTextesLieuBU& ATextes,
                           std::uint32_t ANumero)
        : TBase(ABase, ATable, ATextes, ANumero), FXi(ATable) {}

    std::span<const TColonneLieuBU<T>> Colonnes() const override {
        static const TColonneLieuBU<T> colonnes[] = {{&Chaines_CP_RS_Nom, 200, 30, &T::Nom}};
        return colonnes;
    }
    void AjouterArticle(const T& AContenu, std::uint32_t& ANumero) override {
        ANumero = 0;
        this->template Service<I>()->Creer(AContenu.Nom, ANumero);
    }
    void ModifierArticle(const T& AContenu, std::uint32_t ANumero) override {
        ApresEditionArticle(ANumero, AContenu, 0);
    }
    void ApresEditionArticle(std::uint32_t ANumero, const T& AContenu,
                             std::int32_t AColonne) override {
        if (AColonne != 0) return;
        const std::uint32_t autre = FXi.GetNumeroDeNom(AContenu.Nom);
        if (autre != 0 && autre != ANumero) {
            this->SignalerDoublon();
            return;
        }
        this->template Service<I>()->ModifierNom(ANumero, AContenu.Nom);
    }

protected:
    void SupprimerAuServeur(const TypeTableauNumeros& ANumeros) override {
        this->template Service<I>()->SupprimerTableau(ANumeros, OOT_ContinuerSiErreur);
    }

private:
    TXi& FXi;
};

class TContenuSelecRegionBU
    : public TContenuSelecLieuNomBU<TypeRegionBU, IServiceRegionBU, TXiRegionBU> {
public:
    TContenuSelecRegionBU(TBaseXiUTI& ABase, std::uint32_t ANumero)
        : TContenuSelecLieuNomBU(ABase, *ABase.RegionBU, kTextesRegionBU, ANumero) {}
};

class TContenuVilleBU : public TContenuSelecLieuNomBU<TypeVilleBU, IServiceVilleBU, TXiVilleBU> {
public:
    TContenuVilleBU(TBaseXiUTI& ABase, std::uint32_t ANumero)
        : TContenuSelecLieuNomBU(ABase, *ABase.VilleBU, kTextesVilleBU, ANumero) {}
};

// ANumero is rewritten only on a validation: the chosen entry, 0 for the
// special row.
bool SaisirPays(TBaseXiUTI& ABase, std::uint32_t& ANumero);
bool SaisirRegion(TBaseXiUTI& ABase, std::uint32_t& ANumero);
bool SaisirVille(TBaseXiUTI& ABase, std::uint32_t& ANumero);

}  // namespace vx
