#pragma once
// ITransfertOrigineDestination: how a host drives a transfer list (two
// lists exchanging elements: the origin, a sorted set of the elements not
// chosen, and the destination, the chosen ones in the user's order). The
// slot order is fixed: the column chooser and the print dialog are
// written against it.
//
//   RefPtr<ITransfertOrigineDestination> t = ...;
//   t->Vider();
//   t->AjouterColonne(false, std::move(colonneOrigine));
//   t->AjouterColonne(true, std::move(colonneDestination));
//   t->DefinirGroupesColonnes();
//   for (auto [element, choisi] : elements) t->Ajouter(element, choisi, false);
//   t->Actualiser();

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/containers/TypeListe.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/TObject.h"
#include "ui/lists/EvenementsListe.h"
#include "ui/listviews/transfert/EvenementsTransfert.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class TVXSkinTransfert;

// The order of two elements, for TrierDestination (negative, 0, positive).
using TComparaisonElements = std::function<int(std::uint32_t, std::uint32_t)>;

class ITransfertOrigineDestination : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1FDD3AB9-0B33-4F9B-A143-23041FC1C1DA}");

    virtual TypeEnsemble<std::uint32_t> GetOrigine() = 0;   // 1
    virtual TypeListe<std::uint32_t> GetDestination() = 0;  // 2
    // The destination's selected data rows (from 1).
    virtual TypeEnsemble<std::uint32_t> GetSelectionDestination() = 0;  // 3
    // The element at APos1 moves to APos2 (positions from 0).
    virtual void DeplacerDestination(std::int32_t APos1, std::int32_t APos2) = 0;  // 4
    virtual void TrierDestination(const TComparaisonElements& AComparaison) = 0;   // 5
    // Appended as it is: no duplicate check, no refresh.
    virtual void AjouterDestination(std::uint32_t AElement) = 0;  // 6
    // False when the origin held it already; no refresh.
    virtual bool AjouterOrigine(std::uint32_t AElement) = 0;  // 7
    // Both sides, both selections and both lists' columns emptied.
    virtual void Vider() = 0;       // 8
    virtual void Actualiser() = 0;  // 9
    // To the destination (appended, only when not there yet) or to the
    // origin; True when added; refreshes when asked and added.
    virtual bool Ajouter(std::uint32_t AElement, bool ADansDestination,
                         bool AActualiser) = 0;  // 10
    // From the side holding it (the destination first), the selection kept
    // on the same elements.
    virtual void Retirer(std::uint32_t AElement) = 0;  // 11
    // The destination's arrows show exactly while an event is set.
    virtual void SetOnMoveItem(TTriEvent AEvent) = 0;                                    // 12
    virtual void SetLibellesBoutonsTout(const String& ATous, const String& AAucun) = 0;  // 13
    // A column descriptor joins that list; any other object is dropped.
    virtual void AjouterColonne(bool ADansDestination,
                                std::unique_ptr<TObject> AColonne) = 0;    // 14
    virtual void SupprimerColonnes() = 0;                                  // 15
    virtual void DefinirGroupesColonnes() = 0;                             // 16
    virtual TVXSkinTransfert* GetControle() = 0;                           // 17
    virtual void SetOnListeChange(TNotifyEvent AEvent) = 0;                // 18
    virtual void SetSurRequetePassage(TRequetePassage AEvent) = 0;         // 19
    virtual void SetSurRequeteTransfert(TRequeteTransfert AEvent) = 0;     // 20
    virtual void SetOnAcceptMove(TTriAcceptEvent AEvent) = 0;              // 21
    virtual void SetSurInfoDragDestination(TChaineEvent AEvent) = 0;       // 22
    virtual void SetSurInfoDragOrigine(TChaineEvent AEvent) = 0;           // 23
    virtual void SetSurPassageVersOrigine(TPassageEvent AEvent) = 0;       // 24
    virtual void SetSurPassageVersDestination(TPassageEvent AEvent) = 0;   // 25
    virtual void SetSurAutoriserBoutonHaut(TRequeteAutoriser AEvent) = 0;  // 26
    virtual void SetSurAutoriserBoutonBas(TRequeteAutoriser AEvent) = 0;   // 27
};

}  // namespace vx
