/*
 * Shows an administered server's operations journal under a check box that mirrors one setting
 * held on that server. The factory checks the entity and picks the categories, then builds the
 * frame. The frame gives its viewer a source, and the source looks up the journal service on the
 * peer of its mask at each read. The frame registers with the server for refresh passes and
 * unregisters when destroyed, so the server object must outlive it.
 */
#include "console/ongletsserveur/FrameJournalDesEvenementsAS.h"

#include <exception>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/core/Exception.h"
#include "invocation/routage/IInterlocuteur.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/panneau/VXSkinListe.h"

namespace vx {

namespace {

// Empty text gives a document with nothing loaded, not null. Null is left to the callers, for the
// case where there is no service to ask.
RefPtr<IDOMDocument> Document(const String& ATexte) {
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    if (!ATexte.empty()) document->LoadXML(ATexte);
    return document;
}

}  // namespace

// Nothing is cached: each read looks up the peer and its service again, so a peer that appears or
// goes between two reads is noticed at the next one.
RefPtr<IServiceFournisseurJournalEvenements> TSourceJournalEvenementsAS::Service() {
    const RefPtr<IInterlocuteur> peer =
        FServeur->GetInterlocuteur(static_cast<std::int32_t>(FMasque));
    if (!peer) return nullptr;
    RefPtr<IInterface> service;
    if (!peer->GetListeProxies().TryGetServiceDeGuid(IServiceFournisseurJournalEvenements::IID,
                                                     service))
        return nullptr;
    return Supports<IServiceFournisseurJournalEvenements>(service);
}

RefPtr<IDOMDocument> TSourceJournalEvenementsAS::GetDocumentJournal(
    const TypeCategoriesJournal& ACategories, std::int32_t AIndiceJournal) {
    const RefPtr<IServiceFournisseurJournalEvenements> service = Service();
    if (!service) return nullptr;
    return Document(service->GetJournal(ACategories, AIndiceJournal));
}

RefPtr<IDOMDocument> TSourceJournalEvenementsAS::GetDocumentExtraction(const String& ADescripteur) {
    const RefPtr<IServiceFournisseurJournalEvenements> service = Service();
    if (!service) return nullptr;
    return Document(service->GetExtractionJournal(ADescripteur));
}

// The viewer is filled at a fixed 720 by 420, and the frame takes its parent's area only once the
// viewer and the box are ready.
TFrameJournalDesEvenementsAS::TFrameJournalDesEvenementsAS(
    TComponent* AOwner, TGestionServeurAdministre* AServeur,
    RefPtr<ISessionsClientsHttp> ASessionsHttp, RefPtr<IAttente> AAttente, std::uint32_t AMasque,
    TypeCategoriesJournal ACategories)
    : TVXSkinFrame(AOwner), FMasque(AMasque), FServeur(AServeur) {
    SetName(u"FrameJournalDesEvenementsAS");
    // The viewer measures its columns on the width it has when filled.
    SetBounds(0, 0, 720, 420);
    CheckBoxRapportErreur = PlacerAligne<TVXCheckBox>(this, this, u"CheckBoxRapportErreur", alTop);
    CheckBoxRapportErreur->SetCaption(ChargerChaineRessource(FrameJournalAS_RS_RapportsAuto));
    CheckBoxRapportErreur->SetAlignWithMargins(true);
    CheckBoxRapportErreur->SetMargins(TMargins{4, 4, 4, 8});
    CheckBoxRapportErreur->OnClick = [this](TControl*) { CheckBoxRapportErreurClick(); };
    Journal = new TFrameJournalDesEvenements(this);
    Journal->SetParent(this);
    Journal->SetAlign(alClient);
    Journal->Show(
        RefPtr<ISourceJournalEvenements>(Creer<TSourceJournalEvenementsAS>(AServeur, AMasque)),
        std::move(ACategories), AServeur->InformationApplication(), std::move(ASessionsHttp),
        std::move(AAttente));
    // If this read throws, the constructor fails and the destructor does not run, so registration
    // has to come after it.
    LireRapportErreur();
    SetAlign(alClient);
    // Last: a frame that could not be built leaves nothing registered.
    FServeur->AjouterActualisable(this, false);
}

TFrameJournalDesEvenementsAS::~TFrameJournalDesEvenementsAS() {
    FServeur->EnleverActualisable(this, false);
}

// Journal is tested because it is null until the constructor creates it. A change of height alone,
// say 720 by 420 to 720 by 600, leaves the columns as they are.
void TFrameJournalDesEvenementsAS::Resize() {
    TVXSkinFrame::Resize();
    // The columns share the page's new width.
    if (Journal && Journal->ListeEvenements && Width() != FLargeurMesuree) {
        // Stored before the adjustment, so a nested resize at the same width does not adjust
        // again.
        FLargeurMesuree = Width();
        Journal->ListeEvenements->AjusterLargeursColonnes();
    }
}

// SetCheckedSansEvenement keeps the click handler out of it; otherwise reading the setting would
// send it straight back to the server.
void TFrameJournalDesEvenementsAS::LireRapportErreur() {
    FRapportAutoServeur =
        FServeur->GetService<IServiceAdministrationApplicatifServeur>()->GetConfigRapportErreur();
    CheckBoxRapportErreur->SetCheckedSansEvenement(FRapportAutoServeur);
}

void TFrameJournalDesEvenementsAS::Actualiser() {
    Journal->Actualiser();
    LireRapportErreur();
}

// FRapportAutoServeur changes only once the call has returned. With true on the server, unticking
// sends false; if that throws, the field still holds true and the box is ticked again.
void TFrameJournalDesEvenementsAS::CheckBoxRapportErreurClick() {
    const bool demande = CheckBoxRapportErreur->Checked();
    try {
        FServeur->GetService<IServiceAdministrationApplicatifServeur>()->SetConfigRapportErreur(
            demande);
        FRapportAutoServeur = demande;
    } catch (const std::exception&) {
        // The server keeps its value: so does the box.
        CheckBoxRapportErreur->SetCheckedSansEvenement(FRapportAutoServeur);
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(FrameJournalAS_RS_ConnexionInterrompue), u"");
    }
}

// The pointer goes out without being counted: _AddRef and _Release do nothing here, so holding it
// does not keep the frame alive.
HRESULT TFrameJournalDesEvenementsAS::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

std::unique_ptr<TControl> TInstanciateurJournalDesEvenements::CreerFrame(TComponent* AOwner) {
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(Entite());
    if (!serveur) throw Exception(ChargerChaineRessource(FrameJournalAS_RS_PasUnServeur));
    IEtatClavier& clavier = EtatClavier::Courant();
    // The list stays empty only when both keys are down. Shift alone still gives Categories(),
    // which is HIST unless a descendant overrides it.
    TypeCategoriesJournal categories;
    if (!(clavier.ShiftEnfonce() && clavier.ControleEnfonce())) categories = Categories();
    return std::make_unique<TFrameJournalDesEvenementsAS>(AOwner, serveur, FSessionsHttp, FAttente,
                                                          FMasque, std::move(categories));
}

}  // namespace vx
