#pragma once
// TXiTableAffListeSelec_: the table view of a selection list, which hands
// its display questions to its display adapter (TTableAff_): which rows
// show, their order, their grouping rows and their expansion. The Std
// forms run the table view's own answers, for the typed tables that want
// them past their adapter.

#include <cstdint>

#include "ui/lists/XiTableAffListe.h"

namespace vx {

class TTableAff_;

class TXiTableAffListeSelec_ : public TXiTableAffListe_ {
public:
    explicit TXiTableAffListeSelec_(TProcDecrireArticle ADecrireArticle);

    // Stores the adapter (not owned) and marks the table as bound to it.
    void SetTableAff(TTableAff_* ATableAff);
    TTableAff_* TableAff() const { return FTableAff; }

    // Set each time the table is emptied; the typed tables clear it once
    // made.
    bool Videe() const { return FVidee; }
    void SetVidee(bool AValeur) { FVidee = AValeur; }
    void Vider() override;

    // --- Answered by the adapter (the table's own while none is bound) --------
    bool EstLigneAffichable(std::uint32_t ANumero) override;
    bool AccepterArticle(std::uint32_t ANumero, const void* AContenu) override;
    int ComparerPourTri(const void* AContenu1, const void* AContenu2) override;
    bool EstDeployable(std::uint32_t ANumero, const void* AContenu) override;
    void SurDeploiementArticle(std::uint32_t ANumero, const void* AContenu,
                               bool ADeployer) override;
    bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) override;
    // The adapter expands or folds everything; the grid gets no selection
    // back.
    bool ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                 TNumerosXi& ANumeros) override;
    bool EstToutDeploye() override;

    // --- The table view's own answers -------------------------------------------
    bool EstLigneAffichableStd(std::uint32_t ANumero) {
        return TXiTableAffListe_::EstLigneAffichable(ANumero);
    }
    bool EstDeployableStd(std::uint32_t ANumero, const void* AContenu) {
        return TXiTableAffListe_::EstDeployable(ANumero, AContenu);
    }
    bool ToutDeployerStd(bool AValeur);
    bool EstToutDeployeStd() { return TXiTableAffListe_::EstToutDeploye(); }

private:
    TTableAff_* FTableAff = nullptr;
    bool FVidee = false;
};

}  // namespace vx
