#pragma once
// One-call prompts: the user picks one value among a few labels, shown in
// the selection dialog as a single choice; the answer is the position of
// the label chosen.
//
//   const int i = TSaisieStd::SaisirEnumeration(u"Mode", {u"Local", u"Distant"}, {}, {}, {},
//                                               0, -1, {cSelecModale}, {}, GetRectEcran(bouton),
//                                               nullptr);
//
// The pictures stay the caller's: the prompt never frees them.

#include <cstdint>
#include <vector>

#include "foundation/core/Rect.h"
#include "ui/icones/InfoChar.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/selection/dialogue/VXSelec.h"

namespace vx {

class TGraphic;

// The rows of a prompt: one label per row, with its hint, picture and
// glyph when given (the arrays may be shorter than the labels).
class TContenuSelecEnum : public TContenuSelecSimple {
public:
    TContenuSelecEnum(const std::vector<String>& ALabels, const std::vector<String>& AHints,
                      const std::vector<TGraphic*>& AGraphics,
                      const std::vector<TypeInfoChar>& AOrnafonts, const String& ATitreColonne);

    // The width the column needs: the widest line of the labels, with the
    // row's picture and a margin.
    std::int32_t GetLargeurMin(TListeSelec* AListe);
    // Some label has neither a picture nor a glyph: pictures then go right.
    bool ImagesADroite() const { return FImagesADroite; }

    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    TGraphic* GetImageCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                              TypeOptionsAffichageImageCellule& AOptions) override;
    TypeInfoChar GetInfoCharCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                                    TypeOptionsAffichageImageCellule& AOptions) override;
    String GetHintCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                          bool& AForcer) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    TypeEtatCoche GetEtatCocheGeneral(TListeSelec* AListe) override;
    bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat,
                                TLignesSelec& ALignes) override;

private:
    TGraphic* Image(std::int32_t ALigne) const;
    bool AGlyphe(std::int32_t ALigne) const;
    std::int32_t NbLabels() const { return static_cast<std::int32_t>(FLabels.size()); }

    std::vector<String> FLabels;
    std::vector<String> FHints;
    std::vector<TGraphic*> FGraphics;
    std::vector<TypeInfoChar> FOrnafonts;
    String FTitreColonne;
    bool FImagesADroite = false;
};

class TSaisieStd {
public:
    // The position chosen, or AAnnulation (cancelled, or nothing chosen).
    static std::int32_t SaisirEnumeration(const String& ATitre, const std::vector<String>& ALabels,
                                          const std::vector<String>& AHints,
                                          const std::vector<TGraphic*>& AGraphics,
                                          const std::vector<TypeInfoChar>& AOrnafonts,
                                          std::int32_t ADefaut, std::int32_t AAnnulation,
                                          TypeOptionsSelec AOptionsFiche,
                                          const TypeOptionsListeSelec& AOptionsListe,
                                          const TRect& ARectProtege, TControl* AControleParallele);
    // The same; ARectProtege then makes the next prompt open where this
    // one stood.
    static std::int32_t SaisirEnumerationAvecRetourPosition(
        const String& ATitre, const std::vector<String>& ALabels, const std::vector<String>& AHints,
        const std::vector<TGraphic*>& AGraphics, const std::vector<TypeInfoChar>& AOrnafonts,
        std::int32_t ADefaut, std::int32_t AAnnulation, TypeOptionsSelec AOptionsFiche,
        const TypeOptionsListeSelec& AOptionsListe, TRect& ARectProtege,
        TControl* AControleParallele);
};

}  // namespace vx
