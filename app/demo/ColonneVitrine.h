#pragma once
// A column of a showcase's list over a fixed table of records: row n (from
// 1) shows record n - 1, each cell one text of it taken by ATexte, which
// also gets the row's number (for a numbers' column).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

template <class TEnregistrement>
class TColonneVitrine : public TInfoColonne {
public:
    using TTexte = String (*)(const TEnregistrement& AEnregistrement, std::uint32_t ANumero);

    TColonneVitrine(std::span<const TEnregistrement> AEnregistrements, const String& ANom,
                    std::int32_t ALargeur, TAlignment AAlignement, TTexte ATexte)
        : TInfoColonne(ANom, ALargeur, u""),
          FEnregistrements(AEnregistrements),
          FAlignement(AAlignement),
          FTexte(ATexte) {
        DefinirTitres(ANom, ANom);
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&,
                      TypeInfosCell& AInfosCell) override {
        if (ANumero == 0 || ANumero > FEnregistrements.size()) return false;
        AInfosCell = TypeInfosCell::CreateStd(FTexte(FEnregistrements[ANumero - 1], ANumero),
                                              FAlignement, u"");
        return true;
    }

private:
    std::span<const TEnregistrement> FEnregistrements;
    TAlignment FAlignement;
    TTexte FTexte;
};

// One column of such a list: its title, width, alignment and text.
template <class TEnregistrement>
struct TChampVitrine {
    const char16_t* Nom;
    std::int32_t Largeur;
    TAlignment Alignement;
    typename TColonneVitrine<TEnregistrement>::TTexte Texte;
};

// The columns of AChamps added to AGrille in their order. The first is the
// numbers' column, the title column: its title cell stays empty.
template <class TEnregistrement>
void AjouterColonnesVitrine(TVelmontListe& AGrille,
                            std::span<const TEnregistrement> AEnregistrements,
                            std::initializer_list<TChampVitrine<TEnregistrement>> AChamps) {
    bool premiere = true;
    for (const TChampVitrine<TEnregistrement>& c : AChamps) {
        auto colonne = std::make_unique<TColonneVitrine<TEnregistrement>>(
            AEnregistrements, c.Nom, c.Largeur, c.Alignement, c.Texte);
        if (premiere) colonne->DefinirTitres(u"", u"");
        premiere = false;
        AGrille.AjouterColonne(std::move(colonne));
    }
}

}  // namespace vx
