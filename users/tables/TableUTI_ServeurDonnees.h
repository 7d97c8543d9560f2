#pragma once
// The data servers. GUIDs and system names are unique; a published name is
// unique too (ignoring case), but any number of servers may be unpublished
// (empty name). The table keeps the number of one protected data server,
// the initial one, which the permission question refuses to delete.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_ServeurDonnees.vxd.h"

namespace vx {

class TXiServeurDonnees_Base : public TXiClientServeur<TypeServeurDonnees> {
public:
    TXiServeurDonnees_Base();

    // How a record stands in the index of published names.
    virtual TypeModeIndexation ModeIndexationNomPublie(const TypeServeurDonnees& AServeur) = 0;

protected:
    ~TXiServeurDonnees_Base() override = default;

    TIndexComparaison_* FIndexGUID = nullptr;
    TIndexComparaison_* FIndexNomSysteme = nullptr;
    TIndexComparaison_* FIndexNomPublie = nullptr;
};

class TXiServeurDonnees : public TXiServeurDonnees_Base {
public:
    using TXiServeurDonnees_Base::RemplirValeursParDefaut;
    // Synchronised.
    void RemplirValeursParDefaut(TypeServeurDonnees& AServeur) override;
    // Unique for a published name, left out for an empty one.
    TypeModeIndexation ModeIndexationNomPublie(const TypeServeurDonnees& AServeur) override;

    // 0 when none.
    std::uint32_t GetNumeroServeurDonneesProtege() const { return FNumeroServeurDonneesProtege; }
    // Set by the manager of the initial data server.
    void SetNumeroServeurDonneesProtege(std::uint32_t ANumero);
    bool GetMonoServeur() const { return FMonoServeur; }
    void SetMonoServeur(bool AValeur) { FMonoServeur = AValeur; }
    // 0 when no data server has that system name.
    std::uint32_t GetNumeroDeNomSysteme(const String& ANomSysteme) const;

    bool AutoriserSuppression(std::uint32_t ANumero) override;
    void Vider() override;

protected:
    ~TXiServeurDonnees() override = default;

    // The protected number is saved with the table's state, and taken back
    // on rollback only for a single-server table.
    class TEtatServeursDonnees : public TEtatXiCS {
    public:
        std::uint32_t FNumeroServeurDonneesProtege = 0;
    };
    std::unique_ptr<TEtatXi> CreerEtat() const override {
        return std::make_unique<TEtatServeursDonnees>();
    }
    void CopierEtat(TEtatXi& AEtat) const override;
    void RestaurerEtat(const TEtatXi& AEtat) override;

private:
    std::uint32_t FNumeroServeurDonneesProtege = 0;
    bool FMonoServeur = false;
};

}  // namespace vx
