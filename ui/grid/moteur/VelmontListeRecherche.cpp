// The incremental search: what the user types selects the first row that
// matches, through the owner's parser or the grid's own over the sorted
// column.

#include <unicode/uchar.h>

#include <algorithm>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/TypeCelluleDominant.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

constexpr Char kEchap = 0x1B;

// The characters that take part in the search: letters, digits,
// punctuation, symbols and the space, with Backspace and Escape that edit
// the typed text.
bool EstCaractereRecherche(Char C) {
    if (C == u'\b' || C == kEchap || C == u' ') return true;
    if (u_isalnum(C) || u_ispunct(C)) return true;
    switch (u_charType(C)) {
        case U_MATH_SYMBOL:
        case U_CURRENCY_SYMBOL:
        case U_MODIFIER_SYMBOL:
        case U_OTHER_SYMBOL:
            return true;
        default:
            return false;
    }
}

// Kinds the grid's own search cannot read a text or a value from.
bool TypeSansRecherche(TypeDrawCell AType) {
    return AType == dwDefault || AType == dwImage || AType == dwOrnafont || AType == dwCoche;
}

}  // namespace

void TVelmontListe::KeyPress(Char& AKey) {
    TCustomControl::KeyPress(AKey);
    if (AKey == 0 || (FEtatTouches & (ssCtrl | ssAlt)) != 0) return;
    if (AKey == u'\r') {
        if (AvecEditionOuCreation()) AKey = 0;
        ReinitialiserRecherche();
        return;
    }
    if (!EstCaractereRecherche(AKey) || FFixedRows >= FRowCount) return;
    if (AKey == kEchap) {
        SetRectsAnimes({});
        if (!FTexteRecherche.empty()) ReinitialiserRecherche();
        AKey = 0;
        return;
    }
    if (AKey == u'\b') {
        if (!FTexteRecherche.empty()) FTexteRecherche.pop_back();
        // Nothing left to look for: searching the empty text would move
        // to the first row.
        if (FTexteRecherche.empty()) {
            ReinitialiserRecherche();
            Invalidate();
            return;
        }
    } else {
        FTexteRecherche.push_back(AKey);
    }

    ArreterTimer(kTimerRecherche);
    FPremiereLigneRecherche = FFixedRows;
    FDerniereLigneRecherche = FRowCount - 1;
    TMatchParse resultat{apPire, 0, -1, 0, 0, true, dwDefault};
    const bool parCellule = FOptions.Contient(goCellSelect);
    TListCoord depart = FCurrent;
    if (parCellule && !FCellulesSelectionnees.empty())
        depart.Y = FCellulesSelectionnees.front().Y;
    else if (!parCellule && !FLignesSelectionnees.IsEmpty())
        depart.Y = static_cast<std::int32_t>(FLignesSelectionnees[0]) + FFixedRows - 1;

    const TypeOptionsLibrairies& options = OptionsLibrairies();
    if (!options.ForcerParseurListeAutomatique && FListe->AvecParseur()) {
        FModeRecherche = 2;
        const std::int32_t ligne = FListe->DoParseur(FTexteRecherche);
        if (ligne >= 0) {
            resultat.Index = ligne + FFixedRows - 1;
            resultat.Methode = apValeur;
            resultat.Ponderation = 4;
            resultat.Avant = false;
        }
    }

    TAbstractInfoColonne* colonneTri = ColonneTriPrincipale();
    // The cell selected with goCellSelect: on the sort column, else on
    // the current one.
    const std::int32_t colonneRecherche =
        colonneTri ? std::max(FColonnesVisibles->IndexOf(colonneTri), 0) : FCurrent.X;
    const bool decroissant = TriDecroissant();
    if (options.AutoriserParseurListeAutomatique && !FListe->SansRechercheAutomatique() &&
        resultat.Index < 0 && colonneTri && LimiterRechercheAuGroupe(depart.Y)) {
        // The cells are kept for one column: a search on another sort
        // column reads that column's cells.
        if (FCellulesColonne.empty() || FNumeroColonneCellules != colonneTri->Numero) {
            RemplirCellulesColonne(colonneRecherche);
            FNumeroColonneCellules = colonneTri->Numero;
        }
        if (!TypeSansRecherche(FTypeCellulesColonne)) {
            // A descending column is read bottom up, so that the parser
            // meets its values in increasing order: entry e (past the
            // title rows) is grid row RowCount + FixedRows - 1 - e, the
            // rows searched included. The cache keeps the grid's order.
            std::vector<TypeInfosCell> inverse;
            std::span<const TypeInfosCell> cellules = FCellulesColonne;
            std::int32_t premiere = FPremiereLigneRecherche, derniere = FDerniereLigneRecherche;
            const std::int32_t miroir = FRowCount + FFixedRows - 1;
            if (decroissant) {
                const auto titres = std::min<std::size_t>(FFixedRows, FCellulesColonne.size());
                inverse.assign(FCellulesColonne.begin(), FCellulesColonne.begin() + titres);
                inverse.insert(inverse.end(), FCellulesColonne.rbegin(),
                               FCellulesColonne.rend() - static_cast<std::ptrdiff_t>(titres));
                cellules = inverse;
                premiere = miroir - FDerniereLigneRecherche;
                derniere = miroir - FPremiereLigneRecherche;
            }
            const auto taille = static_cast<std::int32_t>(cellules.size());
            if (taille > premiere) {
                derniere = std::min(derniere, taille - 1);
                FModeRecherche = 1;
                resultat = ParserListe(FTexteRecherche, cellules, premiere, derniere,
                                       FTypeCellulesColonne);
                if (decroissant && resultat.Index >= 0) resultat.Index = miroir - resultat.Index;
            }
        }
    }
    if (resultat.Index >= 0) {
        FResultatRecherche = resultat;
        const std::int32_t ligne = std::clamp(resultat.Index, FFixedRows, FRowCount - 1);
        const bool aucuneSelection =
            parCellule ? FCellulesSelectionnees.empty() : FLignesSelectionnees.IsEmpty();
        if (ligne != depart.Y || aucuneSelection) {
            const TListCoord cible{parCellule ? colonneRecherche : FCurrent.X, ligne};
            if (parCellule)
                SelectionnerUniquementCellule(cible);
            else
                SelectionnerUniquementLigne(cible);
            ClampInView(cible);
            FocusCellEtClic(cible.X, cible.Y, true);
            VXControlsUtils::EssayerDonnerFocus(this);
        }
    }
    DemarrerTimerRecherche();
    Invalidate();
}

void TVelmontListe::KeyUp(WORD& AKey, TShiftState AShift) {
    if (AKey == VK_CONTROL) FEtatTouches &= static_cast<TShiftState>(~ssCtrl);
    if (AKey == VK_MENU) FEtatTouches &= static_cast<TShiftState>(~ssAlt);
    if (AKey == VK_SHIFT) FEtatTouches &= static_cast<TShiftState>(~ssShift);
    TCustomControl::KeyUp(AKey, AShift);
    TerminerToucheSurvol();
    if (FListe && AKey != 0) FListe->SurToucheRelachee(AKey, AShift);
}

bool TVelmontListe::LimiterRechercheAuGroupe(std::int32_t ADepart) {
    std::uint32_t cle = 0;
    if (!FInterfaceur || !GetCleLigne(ADepart, cle)) return true;
    // The rows of a set of keys, as grid rows: the first and the last.
    const auto etendue = [this](const TNumerosXi& ACles, std::int32_t& APremiere,
                                std::int32_t& ADerniere) {
        APremiere = FRowCount;
        ADerniere = -1;
        for (std::uint32_t c : ACles) {
            const std::int32_t ligne = FInterfaceur->LigneDeCle(c);
            if (ligne <= 0) continue;
            APremiere = std::min(APremiere, ligne + FFixedRows - 1);
            ADerniere = std::max(ADerniere, ligne + FFixedRows - 1);
        }
        return ADerniere >= 0;
    };
    TypeInfoCumul cumul;
    std::int32_t premiere = 0, derniere = 0;
    if (FInterfaceur->GetInfosCumul(cle, cumul) && cumul.FLevel < cumul.FLevelMax) {
        // The search looks below the cumul row, among its children: with
        // no selectable row there it has nowhere to go. The answer is still
        // compared with the row selected, so that a match on the first
        // child selects it.
        TListCoord suivante{FCurrent.X, ADepart};
        if (!LigneSelectionnableSuivante(suivante)) return false;
        if (etendue(FInterfaceur->GetNumerosFils(cle, true, true), premiere, derniere)) {
            FPremiereLigneRecherche = premiere;
            FDerniereLigneRecherche = derniere;
        }
        return true;
    }
    const std::uint32_t pere = FInterfaceur->GetNumeroPere(cle);
    if (pere == 0) return true;
    if (etendue(FInterfaceur->GetNumerosFils(pere, true, true), premiere, derniere)) {
        const std::int32_t lignePere = FInterfaceur->LigneDeCle(pere);
        FPremiereLigneRecherche = lignePere > 0 ? lignePere + FFixedRows : premiere;
        FDerniereLigneRecherche = derniere;
    }
    return true;
}

void TVelmontListe::RemplirCellulesColonne(std::int32_t ACol) {
    FCellulesColonne.clear();
    FCellulesColonne.reserve(static_cast<std::size_t>(std::max(FRowCount, 0)));
    for (std::int32_t r = 0; r < FRowCount; ++r) {
        TypeInfosCell infos;
        if (r >= FFixedRows && GetInfosCellule(ACol, r, TRect{}, infos)) {
            infos.NormaliserTexte();
        } else {
            infos = TypeInfosCell();
        }
        FCellulesColonne.push_back(std::move(infos));
    }
    FTypeCellulesColonne = TypeCelluleDominant(FCellulesColonne);
}

}  // namespace vx
