/*
 * Answers a one-value question by wrapping parallel arrays into a list content, running the
 * selection dialog over it and handing back the dialog's result. The content is passive: the list
 * calls its cell methods with a row number, which doubles as the index into the arrays. Rows are
 * checked against the array sizes, so a short or empty array simply yields nothing for the rows it
 * lacks. The prompt first builds the content, then the dialog, and measures the labels with the
 * dialog's own list before running it.
 */
#include "ui/selection/dialogue/VXSelecStd.h"

#include <algorithm>
#include <memory>

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Ecrans.h"
#include "ui/window/Graphic.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

TContenuSelecEnum::TContenuSelecEnum(const std::vector<String>& ALabels,
                                     const std::vector<String>& AHints,
                                     const std::vector<TGraphic*>& AGraphics,
                                     const std::vector<TypeInfoChar>& AOrnafonts,
                                     const String& ATitreColonne)
    : FLabels(ALabels),
      FHints(AHints),
      FGraphics(AGraphics),
      FOrnafonts(AOrnafonts),
      FTitreColonne(ATitreColonne) {
    // One row with neither picture nor glyph settles the side for the whole column, so the scan
    // stops there. With pictures for rows 0 and 1 and no glyphs, three labels give true at row 2.
    for (std::int32_t i = 0; i < NbLabels() && !FImagesADroite; ++i)
        FImagesADroite = !Image(i) && !AGlyphe(i);
}

// A null entry and a row outside the array both come back as null, so callers need a single test.
TGraphic* TContenuSelecEnum::Image(std::int32_t ALigne) const {
    return ALigne >= 0 && ALigne < static_cast<std::int32_t>(FGraphics.size()) ? FGraphics[ALigne]
                                                                               : nullptr;
}

bool TContenuSelecEnum::AGlyphe(std::int32_t ALigne) const {
    return ALigne >= 0 && ALigne < static_cast<std::int32_t>(FOrnafonts.size()) &&
           FOrnafonts[ALigne].CodeChar() != 0;
}

// Measures line by line, because a label may hold several lines separated by CR LF. With
// "Un\r\nDeux", the first pass finds the break at 2 and measures "Un"; the second starts at 4,
// finds no break and measures "Deux". The list supplies the text measure, so it must exist
// already.
std::int32_t TContenuSelecEnum::GetLargeurMin(TListeSelec* AListe) {
    std::int32_t w = 0;
    for (std::int32_t i = 0; i < NbLabels(); ++i) {
        const String& label = FLabels[i];
        std::size_t debut = 0;
        while (true) {
            const std::size_t fin = label.find(u"\r\n", debut);
            const String ligne =
                label.substr(debut, fin == String::npos ? String::npos : fin - debut);
            std::int32_t l = AListe->GetTailleTexte(ligne).X;
            // The picture stands beside the text, so its width and a scaled gap are added to
            // whichever line is measured.
            if (TGraphic* image = Image(i)) l += image->Width() + VXDPI::ValeurSelonDPI(10);
            w = std::max(w, l);
            if (fin == String::npos) break;
            // Skips the two characters of the break. A label ending in a break gets one last empty
            // line, since a start equal to the length is still valid for substr.
            debut = fin + 2;
        }
    }
    return w + VXDPI::ValeurSelonDPI(10) + AListe->GetLargeurHorsColonnes();
}

String TContenuSelecEnum::GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    return ALigne >= 0 && ALigne < NbLabels() ? FLabels[ALigne] : String{};
}

TGraphic* TContenuSelecEnum::GetImageCellule(TListeSelec*, std::int32_t, std::int32_t ALigne,
                                             TypeOptionsAffichageImageCellule& AOptions) {
    // The row is tested against the labels too, as the picture array may be longer than they are.
    TGraphic* image = ALigne < NbLabels() ? Image(ALigne) : nullptr;
    if (image) AOptions.HAlign = FImagesADroite ? taRightJustify : taLeftJustify;
    return image;
}

TypeInfoChar TContenuSelecEnum::GetInfoCharCellule(TListeSelec*, std::int32_t, std::int32_t ALigne,
                                                   TypeOptionsAffichageImageCellule& AOptions) {
    if (ALigne < 0 || ALigne >= NbLabels() ||
        ALigne >= static_cast<std::int32_t>(FOrnafonts.size()))
        return {};
    AOptions.HAlign = FImagesADroite ? taRightJustify : taLeftJustify;
    return FOrnafonts[ALigne];
}

String TContenuSelecEnum::GetHintCellule(TListeSelec*, std::int32_t, std::int32_t ALigne,
                                         bool& AForcer) {
    if (ALigne >= 0 && ALigne < static_cast<std::int32_t>(FHints.size())) {
        // Set for any row the hint array covers, even when its hint is empty; beyond the array the
        // flag keeps the value it came with.
        AForcer = true;
        return FHints[ALigne];
    }
    return {};
}

String TContenuSelecEnum::GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) {
    return FTitreColonne;
}

// Rows whose box is locked do not prevent the "all ticked" state. With three labels, rows 0 and 1
// ticked and row 2 locked, the answer is cEtatCoche; with row 2 free it is cEtatMixte.
TypeEtatCoche TContenuSelecEnum::GetEtatCocheGeneral(TListeSelec* AListe) {
    const TLignesSelec cochees = AListe->GetLignesCochees();
    if (cochees.empty()) return cEtatDecoche;
    if (static_cast<std::int32_t>(cochees.size()) == NbLabels()) return cEtatCoche;
    for (std::int32_t i = 0; i < NbLabels(); ++i)
        if (std::find(cochees.begin(), cochees.end(), i) == cochees.end() && !EstCocheBloquee(i))
            return cEtatMixte;
    return cEtatCoche;
}

// Gives the rows to tick for the state passed in: nothing or part ticked leads to the full set of
// rows, everything ticked leads to none.
bool TContenuSelecEnum::GetLignesCocheGenerale(TListeSelec*, TypeEtatCoche AEtat,
                                               TLignesSelec& ALignes) {
    if (AEtat == cEtatDecoche || AEtat == cEtatMixte) {
        ALignes.clear();
        for (std::int32_t i = 0; i < NbLabels(); ++i) ALignes.push_back(i);
    } else if (AEtat == cEtatCoche) {
        ALignes.clear();
    }
    return true;
}

// --- Prompts -------------------------------------------------------------------------

std::int32_t TSaisieStd::SaisirEnumerationAvecRetourPosition(
    const String& ATitre, const std::vector<String>& ALabels, const std::vector<String>& AHints,
    const std::vector<TGraphic*>& AGraphics, const std::vector<TypeInfoChar>& AOrnafonts,
    std::int32_t ADefaut, std::int32_t AAnnulation, TypeOptionsSelec AOptionsFiche,
    const TypeOptionsListeSelec& AOptionsListe, TRect& ARectProtege, TControl* AControleParallele) {
    // Declared before the dialog, so it is destroyed after it: the dialog works on a borrowed
    // pointer that stays valid until its own end.
    RefPtr<TContenuSelecEnum> contenu(
        Creer<TContenuSelecEnum>(ALabels, AHints, AGraphics, AOrnafonts, String{}));
    std::unique_ptr<TVXSelec> dialogue(TVXSelec::CreateDepuisRect(ATitre, ARectProtege));
    if (AControleParallele) dialogue->DefinirControleParallele(AControleParallele, alTop, true);
    // The local reference owns the content, so the dialog must not be told to destroy it. The
    // options came by value, so the caller's set is unchanged.
    AOptionsFiche.Exclure(cSelecDetruireContenu);
    const std::int32_t r = dialogue->ExecuterChoixUnique(
        contenu.get(), static_cast<std::int32_t>(ALabels.size()), ADefaut, AAnnulation,
        AOptionsFiche, AOptionsListe, contenu->GetLargeurMin(dialogue->FListe));
    // Placed 5 pixels right of and below this rectangle, the next prompt
    // stands where this one stood.
    TCustomForm* principale = FormePrincipale();
    // Falls back to the primary monitor both without a main form and when the form's rectangle
    // matches no monitor.
    const TMonitor moniteur =
        principale
            ? Screen::MonitorFromRect(principale->BoundsRect()).value_or(Screen::PrimaryMonitor())
            : Screen::PrimaryMonitor();
    // Must be read while the dialog still exists. On a monitor at 0,0 with the dialog at 400,300,
    // the rectangle becomes 0,0,395,295.
    ARectProtege = {moniteur.BoundsRect.Left, moniteur.BoundsRect.Top, dialogue->Left() - 5,
                    dialogue->Top() - 5};
    return r;
}

std::int32_t TSaisieStd::SaisirEnumeration(
    const String& ATitre, const std::vector<String>& ALabels, const std::vector<String>& AHints,
    const std::vector<TGraphic*>& AGraphics, const std::vector<TypeInfoChar>& AOrnafonts,
    std::int32_t ADefaut, std::int32_t AAnnulation, TypeOptionsSelec AOptionsFiche,
    const TypeOptionsListeSelec& AOptionsListe, const TRect& ARectProtege,
    TControl* AControleParallele) {
    // The call below overwrites its rectangle; the copy keeps the caller's constant one as it was.
    TRect copie = ARectProtege;
    return SaisirEnumerationAvecRetourPosition(ATitre, ALabels, AHints, AGraphics, AOrnafonts,
                                               ADefaut, AAnnulation, AOptionsFiche, AOptionsListe,
                                               copie, AControleParallele);
}

}  // namespace vx
