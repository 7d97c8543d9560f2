#pragma once
// The users list's grouping settings over the users base of the entity
// that shows the list (IGestionParamsAffListeUtilisateurs). Its owner frees
// it; the settings file reads and writes the Idents directly.

#include <cstdint>

#include "console/parametresaffichage/I_GestionParamsAffListeUtilisateurs.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TParametresListeUtilisateurs
    : public Implements<TObjetInterfacable, IGestionParamsAffListeUtilisateurs> {
    VX_CLASSE(TParametresListeUtilisateurs, TObjetInterfacable)

public:
    explicit TParametresListeUtilisateurs(RefPtr<IGestionBaseUtilisateurs> ABaseUtilisateurs);

    std::uint32_t GetNumeroFamilleCumul() override;
    void SetNumeroFamilleCumul(std::uint32_t ANumero) override;
    std::uint32_t GetNumeroFamilleCourante() override;
    void SetNumeroFamilleCourante(std::uint32_t ANumero) override;
    bool GetAffichageParCumul() override { return FAffichageParCumul; }
    void SetAffichageParCumul(bool AValeur) override { FAffichageParCumul = AValeur; }

    // 0: none.
    std::uint32_t IdentFamilleCumul() const { return FIdentFamilleCumul; }
    void SetIdentFamilleCumul(std::uint32_t AIdent) { FIdentFamilleCumul = AIdent; }
    std::uint32_t IdentFamilleCourante() const { return FIdentFamilleCourante; }
    void SetIdentFamilleCourante(std::uint32_t AIdent) { FIdentFamilleCourante = AIdent; }
    // Both families none, not grouped.
    void Reinitialiser();

private:
    std::uint32_t NumeroDeFamille(std::uint32_t AIdent) const;
    std::uint32_t IdentDeFamille(std::uint32_t ANumero) const;

    RefPtr<IGestionBaseUtilisateurs> FBaseUtilisateurs;
    std::uint32_t FIdentFamilleCumul = 0;
    std::uint32_t FIdentFamilleCourante = 0;
    bool FAffichageParCumul = false;
};

}  // namespace vx
