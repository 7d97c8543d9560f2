#pragma once
// TListeValeursStats: the two-column list beside the statistics pie, each
// row a label and how often it occurs among the cells of the chosen slice.
// A title row ("Libellé", "Occurence") over a skinned list box whose rows
// are drawn in the two columns (200 and 90 pixels at 96 DPI); a row is
// selected whole, and only a vertical scroll bar shows.
//
// TValueListComparer orders the labels: larger counts first, equal counts
// by label without regard to the case of ASCII letters.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/DessinLignes.h"

namespace vx {

class TVXLabel;
class TVXListBox;

class TValueListComparer {
public:
    static TValueListComparer CreateDico(const std::map<String, std::int32_t>& ADico) {
        return TValueListComparer(ADico);
    }
    // < 0 when ALeft comes first.
    int Compare(const String& ALeft, const String& ARight) const;

private:
    explicit TValueListComparer(const std::map<String, std::int32_t>& ADico) : FDico(&ADico) {}
    const std::map<String, std::int32_t>* FDico;  // not owned
};

class TListeValeursStats : public TCustomControl {
public:
    explicit TListeValeursStats(TComponent* AOwner);

    void Vider();
    void Ajouter(const String& ALibelle, std::int32_t AOccurence);
    std::int32_t Count() const { return static_cast<std::int32_t>(FLignes.size()); }
    const String& Libelle(std::int32_t AIndex) const;
    std::int32_t Occurence(std::int32_t AIndex) const;

    TVXListBox* Liste() const { return FListe; }
    TVXLabel* TitreLibelle() const { return FTitreLibelle; }
    TVXLabel* TitreOccurence() const { return FTitreOccurence; }

    void ChangeScale(int AM, int AD) override;

private:
    struct TLigne {
        String Libelle;
        std::int32_t Occurence = 0;
    };
    void DessinerLigne(int AIndex, const TRect& ARect, TOwnerDrawState AState);

    std::vector<TLigne> FLignes;
    TVXLabel* FTitreLibelle = nullptr;
    TVXLabel* FTitreOccurence = nullptr;
    TVXListBox* FListe = nullptr;
    int FLargeurLibelle = 200;
    int FLargeurOccurence = 90;
};

}  // namespace vx
