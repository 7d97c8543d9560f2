/*
 * Orders labels by their counts and shows labels with counts in two columns. Each row is held
 * twice: FLignes has the text and count that DessinerLigne paints, and the list box has one item
 * for it. Ajouter and Vider change both together, because a list box index is used directly as an
 * index in FLignes. Rows appear in the order they are added, so any sorting with the comparer has
 * to come before Ajouter.
 */
#include "ui/listviews/statistiques/ListeValeursStats.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/listviews/statistiques/ChainesStatistiques.h"
#include "ui/window/Couleurs.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kHauteurTitres = 20;
constexpr int kMarge = 4;

}  // namespace

// A label missing from the map counts as 0. For counts 7 and 3 the difference of 4 exceeds the
// tolerance of 3e-12 and the result is -1: the label with 7 comes first. For 32-bit counts the
// tolerance stays far below 1, so two different counts are not taken as equal.
int TValueListComparer::Compare(const String& ALeft, const String& ARight) const {
    const auto compte = [this](const String& ACle) {
        const auto it = FDico->find(ACle);
        return it == FDico->end() ? 0.0 : static_cast<double>(it->second);
    };
    const double gauche = compte(ALeft);
    const double droite = compte(ARight);
    const double tolerance =
        std::max(1e-12 * std::min(std::fabs(gauche), std::fabs(droite)), 1e-12);
    if (std::fabs(droite - gauche) > tolerance) return droite > gauche ? 1 : -1;
    return CompareText(ALeft, ARight);
}

TListeValeursStats::TListeValeursStats(TComponent* AOwner) : TCustomControl(AOwner) {
    auto* titres = new TPanel(this);
    titres->SetParent(this);
    titres->SetAlign(alTop);
    titres->SetHeight(kHauteurTitres);
    auto titre = [&](const ChaineRessource& ATexte, int ALeft, int AWidth, TAlignment AAlign) {
        auto* label = new TVXLabel(this);
        label->SetParent(titres);
        label->SetCaption(ChargerChaineRessource(ATexte));
        label->SetAlignment(AAlign);
        label->SetLayout(tlCenter);
        label->SetBounds(ALeft, 0, AWidth, kHauteurTitres);
        return label;
    };
    // The label title runs from 4 to 200 and the count title from 200 to 286, the same edges
    // DessinerLigne uses for the rows.
    FTitreLibelle = titre(FormGenerationStatistiquesListe_RS_Libelle, kMarge,
                          FLargeurLibelle - kMarge, taLeftJustify);
    FTitreOccurence = titre(FormGenerationStatistiquesListe_RS_Occurence, FLargeurLibelle,
                            FLargeurOccurence - kMarge, taRightJustify);

    FListe = new TVXListBox(this);
    FListe->SetParent(this);
    FListe->SetAlign(alClient);
    FListe->SetStyle(lbOwnerDrawFixed);
    FListe->OnDrawItem = [this](TControl*, int AIndex, const TRect& ARect, TOwnerDrawState AState) {
        DessinerLigne(AIndex, ARect, AState);
    };
}

void TListeValeursStats::ChangeScale(int AM, int AD) {
    TCustomControl::ChangeScale(AM, AD);
    // Multiplying before dividing keeps the integer result exact enough: from 96 to 144 DPI, 200
    // becomes 300 and 90 becomes 135, whereas 144 / 96 alone would give 1.
    FLargeurLibelle = FLargeurLibelle * AM / AD;
    FLargeurOccurence = FLargeurOccurence * AM / AD;
}

void TListeValeursStats::Vider() {
    FLignes.clear();
    FListe->Clear();
}

void TListeValeursStats::Ajouter(const String& ALibelle, std::int32_t AOccurence) {
    FLignes.push_back({ALibelle, AOccurence});
    FListe->Add(ALibelle);
}

// A negative index turns into a huge size_t, so at() throws for it just as it does past the end.
const String& TListeValeursStats::Libelle(std::int32_t AIndex) const {
    return FLignes.at(static_cast<std::size_t>(AIndex)).Libelle;
}

std::int32_t TListeValeursStats::Occurence(std::int32_t AIndex) const {
    return FLignes.at(static_cast<std::size_t>(AIndex)).Occurence;
}

void TListeValeursStats::DessinerLigne(int AIndex, const TRect& ARect, TOwnerDrawState AState) {
    if (AIndex < 0 || AIndex >= Count()) return;
    TCanvas& canvas = FListe->Canvas();
    const bool choisie = (AState & odSelected) != 0;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = choisie ? clHighlight : clWindow;
    canvas.FillRect(ARect);
    canvas.Font.SetColor(choisie ? clHighlightText : clWindowText);
    canvas.FondOpaque = false;
    const TLigne& ligne = FLignes[static_cast<std::size_t>(AIndex)];
    // Centres the text in the row: 14 pixels of text in a row of 20 start 3 below its top.
    const int y = ARect.Top + (ARect.Hauteur() - canvas.TextHeight(ligne.Libelle)) / 2;
    const TRect libelle{ARect.Left + kMarge, ARect.Top, ARect.Left + FLargeurLibelle, ARect.Bottom};
    canvas.TextRect(libelle, libelle.Left, y, ligne.Libelle);
    const String compte = IntToStr(ligne.Occurence);
    // Counts are aligned on the right: with the row at 0 the edge is 200 + 90 - 4 = 286, and a
    // count 12 pixels wide starts at 274.
    const int droite = ARect.Left + FLargeurLibelle + FLargeurOccurence - kMarge;
    const TRect occurence{ARect.Left + FLargeurLibelle, ARect.Top, droite, ARect.Bottom};
    canvas.TextRect(occurence, droite - canvas.TextWidth(compte), y, compte);
}

}  // namespace vx
