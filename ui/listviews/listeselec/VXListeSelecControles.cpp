// What the selection list does with the controls drawn in its cells: the
// lazily created ones made on request, placed again, released at each
// purge; the drawn ones emptied for a new content.

#include <exception>
#include <utility>

#include "ui/controls/paresseux/ControleParesseuxBase.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Fenetres.h"

namespace vx {

namespace {

TControleParesseuxBase* ControleDuMessage(const TMessage& AMessage) {
    return reinterpret_cast<TControleParesseuxBase*>(AMessage.LParam);
}

// Frees the object whatever its release does; what the release raised is
// kept in AErreur (the first one only).
void Liberer(TControleParesseuxBase* AControle, std::exception_ptr& AErreur) {
    try {
        AControle->Liberer();
    } catch (...) {
        if (!AErreur) AErreur = std::current_exception();
    }
    delete AControle;
}

}  // namespace

void TListeSelec::PurgerControlesParesseux() {
    if (!Visible()) return;
    LibererControlesParesseux();
    if (FContenu) FContenu->ApresPurgeControlesParesseux(this);
}

void TListeSelec::InscrireControleParesseux(TControleParesseuxBase* AControle) {
    if (AControle && !FControlesParesseux.Contains(AControle))
        FControlesParesseux.Append(AControle);
}

void TListeSelec::LibererControlesParesseux() {
    // Taken out of the list first: a control's release may ask the list
    // again.
    TypeListe<TControleParesseuxBase*> controles;
    std::swap(controles, FControlesParesseux);
    // One release that raises does not keep the others: all go, then the
    // caller hears of it.
    std::exception_ptr erreur;
    for (std::int32_t i = 0; i < controles.Count(); ++i) Liberer(controles[i], erreur);
    if (erreur) std::rethrow_exception(erreur);
}

// --- The lazy controls' requests ---------------------------------------------------------

bool TListeSelec::DemanderCreationControleParesseux(TControleParesseuxBase* AControle,
                                                    std::intptr_t AParametre) {
    // A second request would come after a purge freed the control.
    if (!AControle || FControlesParesseuxDemandes.Contains(AControle) ||
        FControlesParesseux.Contains(AControle) ||
        !PostMessage(Handle(), kMessageCreerControleParesseux, static_cast<WPARAM>(AParametre),
                     reinterpret_cast<LPARAM>(AControle)))
        return false;
    FControlesParesseuxDemandes.Append(AControle);
    return true;
}

bool TListeSelec::DemanderReplacementControleParesseux(TControleParesseuxBase* AControle) {
    return AControle && FControlesParesseux.Contains(AControle) &&
           PostMessage(Handle(), kMessageReplacerControleParesseux, 0,
                       reinterpret_cast<LPARAM>(AControle));
}

void TListeSelec::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case kMessageCreerControleParesseux:
            TraiterCreationControleParesseux(AMessage);
            return;
        case kMessageReplacerControleParesseux:
            TraiterReplacementControleParesseux(AMessage);
            return;
        default:
            TVXSkinFrame::Dispatch(AMessage);
    }
}

void TListeSelec::TraiterCreationControleParesseux(TMessage& AMessage) {
    TControleParesseuxBase* controle = ControleDuMessage(AMessage);
    // Only a control the list asked for: any other address may name a
    // freed object, or none.
    if (!controle || FControlesParesseuxDemandes.RemoveOnce(controle) < 0) return;
    // Registered first: a control whose creation raises is still released
    // by the next purge, or with the list.
    InscrireControleParesseux(controle);
    controle->DoCreer(FMoteurListe, static_cast<std::intptr_t>(AMessage.WParam), FEnDefilement);
}

void TListeSelec::TraiterReplacementControleParesseux(TMessage& AMessage) {
    // A request posted before a purge arrives after it: the control it
    // names is gone.
    TControleParesseuxBase* controle = ControleDuMessage(AMessage);
    if (controle && FControlesParesseux.Contains(controle)) controle->DoReplacer(FEnDefilement);
}

// --- A new content -------------------------------------------------------------------------

void TListeSelec::ReinitialiserAffichage() {
    ViderZonesCliquables();
    ListeChoix->GetLibelleSelection()->SetAutomatique(true);
    ListeChoix->GetLibelleExtraction()->SetAutomatique(true);
    FTexteExtraction = nullptr;
    FHintExtraction = nullptr;
    FTexteSelection = nullptr;
    ListeChoix->SupprimerDrawControls();
}

}  // namespace vx
