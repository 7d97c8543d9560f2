/*
 * Routes the grid's display questions to the bound adapter and falls back on the inherited
 * answers, or on a neutral result, while none is bound. Control can come back: the adapter's own
 * EstToutDeploye and ToutDeployer call the Std forms here, which must therefore go to the base
 * class and not through the virtual methods.
 */
#include "ui/listviews/adaptateur/XiTableAffListeSelec_.h"

#include "ui/listviews/adaptateur/TableAff_.h"

namespace vx {

TXiTableAffListeSelec_::TXiTableAffListeSelec_(TProcDecrireArticle ADecrireArticle)
    : TXiTableAffListe_(ADecrireArticle) {}

void TXiTableAffListeSelec_::SetTableAff(TTableAff_* ATableAff) {
    FTableAff = ATableAff;
    SetLieAdaptateur(true);
}

void TXiTableAffListeSelec_::Vider() {
    TXiTableAffListe_::Vider();
    FVidee = true;
}

bool TXiTableAffListeSelec_::EstLigneAffichable(std::uint32_t ANumero) {
    return FTableAff ? FTableAff->CalculerVisibilite(ANumero) : EstLigneAffichableStd(ANumero);
}

bool TXiTableAffListeSelec_::AccepterArticle(std::uint32_t /*ANumero*/, const void* AContenu) {
    return !FTableAff || FTableAff->CalculerVisibiliteArticle(AContenu);
}

// With no adapter any two rows compare equal (0), so this method imposes no order.
int TXiTableAffListeSelec_::ComparerPourTri(const void* AContenu1, const void* AContenu2) {
    return FTableAff ? FTableAff->ComparerPourTri(AContenu1, AContenu2) : 0;
}

bool TXiTableAffListeSelec_::EstDeployable(std::uint32_t ANumero, const void* AContenu) {
    return FTableAff ? FTableAff->EstDeployable(ANumero, AContenu)
                     : EstDeployableStd(ANumero, AContenu);
}

void TXiTableAffListeSelec_::SurDeploiementArticle(std::uint32_t ANumero, const void* AContenu,
                                                   bool ADeployer) {
    if (FTableAff) FTableAff->SurDeploiementArticle(ANumero, AContenu, ADeployer);
}

bool TXiTableAffListeSelec_::GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) {
    // Reset before the adapter is asked, so without an adapter the caller gets default values, not
    // those of the previous row.
    AInfos = TypeInfoCumul{};
    return FTableAff && FTableAff->GetInfosCumul(ANumero, AInfos);
}

bool TXiTableAffListeSelec_::ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                                     TNumerosXi& ANumeros) {
    // ToutDeployer returns only a bool, so both outputs are emptied first; otherwise the caller
    // would read its old numbers as a selection.
    AEtatSelection = false;
    ANumeros.clear();
    return FTableAff ? FTableAff->ToutDeployer(ADeployer) : ToutDeployerStd(ADeployer);
}

bool TXiTableAffListeSelec_::EstToutDeploye() {
    return FTableAff ? FTableAff->EstToutDeploye() : EstToutDeployeStd();
}

bool TXiTableAffListeSelec_::ToutDeployerStd(bool AValeur) {
    bool etatSelection = false;
    TNumerosXi numeros;
    // The qualified call is essential: a virtual one would reach the override above, then the
    // adapter's ToutDeployer, then this method again, without end.
    return TXiTableAffListe_::ModifierDeploiementTous(AValeur, etatSelection, numeros);
}

}  // namespace vx
