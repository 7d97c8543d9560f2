#pragma once
// TEditeurSelecXi<T>: the in-place editing of the rows of a table of
// records T shown in a selection list: one cell of an existing row, a
// whole row in several steps, a new row on the creation line, or several
// new rows at once through a custom entry method.
//
// A whole-row edit and a creation work on a copy of the record: while they
// last, the editor gives the list that row's texts (and drawing) from the
// copy, so the list shows what the user typed before it is stored. The
// table and the meaning of the fields are the owner's (IEditableSelecXi<T>).
//
// States: idle (0), under a whole-row edit (the article's number, from
// OnMultiEdit(cValidationDebut) to Ok or Abort) or entering a new row
// (kNumeroCreation, from OnNouveau(cValidationDebut) to Ok or Abort). The
// end of an edit returns to idle even when storing the row raises.

#include <cstdint>
#include <utility>
#include <vector>

#include "database/tables/CustomXi.h"
#include "foundation/objects/GardeSortie.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/selection/edition/EditableSelecXi.h"

namespace vx {

template <class T>
class TEditeurSelecXi {
public:
    // The number under edit while a new row is entered.
    static constexpr std::uint32_t kNumeroCreation = 0xFFFFFFFFu;

    // AEditable is not owned; it outlives the editor.
    TEditeurSelecXi(IEditableSelecXi<T>* AEditable, TMethodeSaisieCustom<T> ASaisieCustom)
        : FEditable(AEditable), FSaisieCustom(std::move(ASaisieCustom)) {}
    TEditeurSelecXi(const TEditeurSelecXi&) = delete;
    TEditeurSelecXi& operator=(const TEditeurSelecXi&) = delete;

    // One edit step; the article concerned, 0 when nothing was edited.
    std::uint32_t OnEdit(TListeSelec* ASender, TypeModeEditionSelec AModeEdit,
                         std::int32_t AColonne, std::int32_t& ALigne, T& AContenu);
    // A creation on the creation line; the new article after cValidationOk,
    // else 0.
    std::uint32_t OnNouveau(TListeSelec* ASender, TypeEtatValidation AEtat);
    // A whole-row edit: the article at its start (when read) and at Ok.
    std::uint32_t OnMultiEdit(TListeSelec* ASender, TypeEtatValidation AEtat, std::int32_t ALigne);
    // True when the editor gives the cell's text: always on the creation
    // line (empty until a creation starts), and on the row under a
    // whole-row edit.
    bool GetTexteStd(TListeSelec* ASender, std::int32_t AColonne, std::int32_t ALigne,
                     String& ATexte);
    bool EstEditable(TListeSelec* ASender, std::int32_t AColonne, std::int32_t ALigne);
    // True when the editor took the cell in charge (drew it, or left it
    // empty): the creation line, and the row under a whole-row edit.
    bool DessinerCellule(TListeSelec* ASender, std::int32_t AColonne, std::int32_t ALigne,
                         const TypeOptionsAffichageCellule& AOptionsAffichage, TCanvas* ACanvas,
                         const TRect& ARect);

    std::uint32_t GetNumeroArticleEnEdition() const { return FNumeroArticleEnEdition; }
    const T& GetContenuEdition() const { return FContenuEdition; }

private:
    // The article under a whole-row edit shown at ALigne, or 0.
    std::uint32_t ArticleEnEditionALigne(std::int32_t ALigne);
    std::uint32_t SaisirPlusieurs(TListeSelec* ASender, std::int32_t AColonne, std::int32_t ALigne);

    T FContenuEdition{};
    std::uint32_t FNumeroArticleEnEdition = 0;
    IEditableSelecXi<T>* FEditable;
    TMethodeSaisieCustom<T> FSaisieCustom;
};

template <class T>
std::uint32_t TEditeurSelecXi<T>::OnEdit(TListeSelec* ASender, TypeModeEditionSelec AModeEdit,
                                         std::int32_t AColonne, std::int32_t& ALigne, T& AContenu) {
    switch (AModeEdit) {
        case cEditSelecCellule: {
            std::uint32_t n = 0;
            if (!FEditable->LigneEnNumero(ALigne, n) || n == 0) return 0;
            if (!FEditable->GetTableXi()->LireArticle(n, &AContenu)) return 0;
            if (!FEditable->EditerArticle(ASender, AModeEdit, AColonne, ALigne, AContenu)) return 0;
            FEditable->ApresEditionArticle(n, AContenu, AColonne);
            return n;
        }
        case cEditSelecNouveau:
            if (FSaisieCustom) return SaisirPlusieurs(ASender, AColonne, ALigne);
            [[fallthrough]];
        case cEditSelecLigne:
            if (!FEditable->EditerArticle(ASender, AModeEdit, AColonne, ALigne, FContenuEdition))
                return 0;
            AContenu = FContenuEdition;
            return FNumeroArticleEnEdition;
    }
    return 0;
}

template <class T>
std::uint32_t TEditeurSelecXi<T>::SaisirPlusieurs(TListeSelec* ASender, std::int32_t AColonne,
                                                  std::int32_t ALigne) {
    const TRect cellule = ASender->GetRectCelluleVisible(ASender->GetColonneGrille(AColonne),
                                                         ASender->GetLigneGrille(ALigne));
    const TPoint hautGauche = ASender->ClientToScreen({cellule.Left, cellule.Top});
    const TRect ecran{hautGauche.X, hautGauche.Y, hautGauche.X + cellule.Largeur(),
                      hautGauche.Y + cellule.Hauteur()};
    const std::vector<T> nouveaux = FSaisieCustom(ASender, ecran);
    for (const T& contenu : nouveaux) {
        std::uint32_t n = 0;
        FEditable->AjouterArticle(contenu, n);
    }
    ASender->Actualiser(true);
    return 0;
}

template <class T>
std::uint32_t TEditeurSelecXi<T>::OnNouveau(TListeSelec*, TypeEtatValidation AEtat) {
    switch (AEtat) {
        case cValidationDebut:
            FNumeroArticleEnEdition = kNumeroCreation;
            FContenuEdition = T{};
            FEditable->GetTableXi()->InitialiserContenu(&FContenuEdition);
            FEditable->InitialiserNouvelArticle(FContenuEdition);
            return 0;
        case cValidationEnAttente:
            return 0;
        case cValidationAbort:
            FNumeroArticleEnEdition = 0;
            return 0;
        case cValidationOk: {
            const TGardeSortie repos([this] { FNumeroArticleEnEdition = 0; });
            std::uint32_t n = 0;
            FEditable->AjouterArticle(FContenuEdition, n);
            return n;
        }
    }
    return 0;
}

template <class T>
std::uint32_t TEditeurSelecXi<T>::OnMultiEdit(TListeSelec*, TypeEtatValidation AEtat,
                                              std::int32_t ALigne) {
    switch (AEtat) {
        case cValidationDebut: {
            std::uint32_t n = 0;
            if (!FEditable->LigneEnNumero(ALigne, n)) n = 0;
            FNumeroArticleEnEdition = n;
            if (n == 0) return 0;
            return FEditable->GetTableXi()->LireArticle(n, &FContenuEdition) ? n : 0;
        }
        case cValidationAbort:
            FNumeroArticleEnEdition = 0;
            return 0;
        case cValidationOk: {
            const std::uint32_t n = FNumeroArticleEnEdition;
            const TGardeSortie repos([this] { FNumeroArticleEnEdition = 0; });
            FEditable->ModifierArticle(FContenuEdition, n);
            return n;
        }
        case cValidationEnAttente:
            return 0;
    }
    return 0;
}

template <class T>
std::uint32_t TEditeurSelecXi<T>::ArticleEnEditionALigne(std::int32_t ALigne) {
    if (FNumeroArticleEnEdition == 0 || FNumeroArticleEnEdition == kNumeroCreation) return 0;
    std::uint32_t n = 0;
    if (!FEditable->LigneEnNumero(ALigne, n) || n != FNumeroArticleEnEdition) return 0;
    return n;
}

template <class T>
bool TEditeurSelecXi<T>::GetTexteStd(TListeSelec* ASender, std::int32_t AColonne,
                                     std::int32_t ALigne, String& ATexte) {
    ATexte.clear();
    if (ASender->EstLigneNouveau(ALigne)) {
        if (FNumeroArticleEnEdition == kNumeroCreation)
            ATexte = FEditable->GetTexteStd(0, FContenuEdition, AColonne);
        return true;
    }
    const std::uint32_t n = ArticleEnEditionALigne(ALigne);
    if (n == 0) return false;
    ATexte = FEditable->GetTexteStd(n, FContenuEdition, AColonne);
    return true;
}

template <class T>
bool TEditeurSelecXi<T>::EstEditable(TListeSelec* ASender, std::int32_t, std::int32_t ALigne) {
    if (ASender->EstLigneNouveau(ALigne)) return ASender->AOption(cSelecAvecLigneNouveau);
    std::uint32_t n = 0;
    return FEditable->LigneEnNumero(ALigne, n) && n != 0;
}

template <class T>
bool TEditeurSelecXi<T>::DessinerCellule(TListeSelec* ASender, std::int32_t AColonne,
                                         std::int32_t ALigne,
                                         const TypeOptionsAffichageCellule& AOptionsAffichage,
                                         TCanvas* ACanvas, const TRect& ARect) {
    if (ASender->EstLigneNouveau(ALigne)) {
        if (FNumeroArticleEnEdition == kNumeroCreation)
            FEditable->DessinerCellulePersonnaliseArticle(
                ASender, 0, FContenuEdition, AColonne, ALigne, AOptionsAffichage, ACanvas, ARect);
        return true;
    }
    const std::uint32_t n = ArticleEnEditionALigne(ALigne);
    if (n == 0) return false;
    FEditable->DessinerCellulePersonnaliseArticle(ASender, n, FContenuEdition, AColonne, ALigne,
                                                  AOptionsAffichage, ACanvas, ARect);
    return true;
}

}  // namespace vx
