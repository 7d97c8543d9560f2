#include "ui/selection/colonnes/UtilitaireCP_Affichage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/controls/conteneurs/PanneauxSkin.h"

namespace vx {

void TypeSpanAjust::AjusterSur(TVXGridPanel* AGridPanel, bool ASurColonnes) const {
    if (!AGridPanel) return;
    std::vector<TCellItem>& cellules =
        ASurColonnes ? AGridPanel->ColumnCollection : AGridPanel->RowCollection;
    const auto nombre = static_cast<std::int32_t>(cellules.size());
    if (FIndexSpanDebut < 0 || FIndexSpanFin < FIndexSpanDebut || FIndexSpanFin >= nombre) return;
    double reste = FDimSpan;
    for (std::int32_t i = FIndexSpanDebut; i < FIndexSpanFin; ++i) {
        const double valeur = cellules[static_cast<std::size_t>(i)].Value;
        // The cells before the last already hold the span.
        if (valeur >= reste) return;
        reste = std::round(reste - valeur);
    }
    TCellItem& derniere = cellules[static_cast<std::size_t>(FIndexSpanFin)];
    derniere.Value = std::max(derniere.Value, reste);
}

namespace {

int HauteurAvecMarges(const TControl& AControle) {
    return AControle.Height() + (AControle.AlignWithMargins()
                                     ? AControle.Margins().Top + AControle.Margins().Bottom
                                     : 0);
}

int LargeurAvecMarges(const TControl& AControle) {
    return AControle.Width() + (AControle.AlignWithMargins()
                                    ? AControle.Margins().Left + AControle.Margins().Right
                                    : 0);
}

}  // namespace

void AjusterGridPanel(TVXGridPanel* APanel) {
    if (!APanel || !APanel->Visible()) return;
    const TAlign alignement = APanel->Align();
    const bool largeurImposee =
        alignement == alTop || alignement == alBottom || alignement == alClient;
    const auto nbColonnes = static_cast<std::int32_t>(APanel->ColumnCollection.size());
    const auto nbLignes = static_cast<std::int32_t>(APanel->RowCollection.size());
    std::vector<int> hauteurs(static_cast<std::size_t>(nbLignes), 0);
    std::vector<int> largeurs(static_cast<std::size_t>(nbColonnes), 0);
    std::vector<TypeSpanAjust> spansLignes, spansColonnes;

    for (const TControlItem& item : APanel->ControlCollection) {
        TControl* controle = item.Control;
        if (!controle || item.Column < 0 || item.Row < 0 || item.Column >= nbColonnes ||
            item.Row >= nbLignes)
            continue;
        // Measured as placed by hand: an aligned control's size is its cell's.
        const TAlign alignControle = controle->Align();
        controle->SetAlign(alNone);
        const int h = HauteurAvecMarges(*controle);
        const int v = LargeurAvecMarges(*controle);
        controle->SetAlign(alignControle);

        if (item.RowSpan < 2)
            hauteurs[static_cast<std::size_t>(item.Row)] =
                std::max(hauteurs[static_cast<std::size_t>(item.Row)], h);
        else
            spansLignes.push_back(TypeSpanAjust::Create(
                item.Row, std::min(item.Row + item.RowSpan - 1, nbLignes - 1), h));

        if (largeurImposee && item.Column == nbColonnes - 1) continue;
        if (item.ColumnSpan < 2) {
            largeurs[static_cast<std::size_t>(item.Column)] =
                std::max(largeurs[static_cast<std::size_t>(item.Column)], v);
        } else {
            const std::int32_t fin = std::min(item.Column + item.ColumnSpan - 1, nbColonnes - 1);
            if (!(largeurImposee && fin == nbColonnes - 1))
                spansColonnes.push_back(TypeSpanAjust::Create(item.Column, fin, v));
        }
    }

    for (std::int32_t j = 0; j < nbLignes; ++j) {
        TCellItem& ligne = APanel->RowCollection[static_cast<std::size_t>(j)];
        ligne.SizeStyle = ssAbsolute;
        ligne.Value = hauteurs[static_cast<std::size_t>(j)];
    }
    for (const TypeSpanAjust& span : spansLignes) span.AjusterSur(APanel, false);

    for (std::int32_t i = 0; i < nbColonnes; ++i) {
        if (largeurImposee && i == nbColonnes - 1) break;
        TCellItem& colonne = APanel->ColumnCollection[static_cast<std::size_t>(i)];
        colonne.SizeStyle = ssAbsolute;
        colonne.Value = largeurs[static_cast<std::size_t>(i)];
    }
    for (const TypeSpanAjust& span : spansColonnes) span.AjusterSur(APanel, true);

    double hauteur = 0;
    for (const TCellItem& ligne : APanel->RowCollection) hauteur += ligne.Value;
    int largeur = APanel->ClientWidth();
    if (!largeurImposee) {
        double somme = 0;
        for (const TCellItem& colonne : APanel->ColumnCollection)
            if (colonne.SizeStyle == ssAbsolute) somme += colonne.Value;
        largeur = static_cast<int>(std::lround(somme));
    }
    APanel->SetClientSize(largeur, static_cast<int>(std::lround(hauteur)));
    APanel->Realign();
}

}  // namespace vx
