#pragma once
// The tab "Journal des opérations" of an administered server: the journal
// viewer (TFrameJournalDesEvenements) over the server's own operations
// journal, read page by page through IServiceFournisseurJournalEvenements
// on the server's peer of a capability mask, under a check box that
// switches whether the server sends its error reports by itself.
//
// The source answers no document (an empty journal, no error) when the
// server has no peer of that mask or the peer does not offer the service.
// A refused switch is said ("Connexion interrompue") and the box goes back
// to the server's last known value, so that the screen never shows a
// setting the server does not have.
//
//   onglet->Instanciateur = Creer<TInstanciateurJournalDesEvenements>(
//       entite, sessions, attente, kMasqueJournalServeur);
//
// UI thread only.

#include <cstdint>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/administration/ServiceFournisseurJournalEvenements.vxd.h"
#include "console/journal/FrameJournalDesEvenements.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

class TGestionServeurAdministre;
class TVXCheckBox;

VX_RESOURCESTRING(FrameJournalAS_RS_RapportsAuto,
                  u"Envoyer automatiquement les rapports d'erreurs du service à VELMONT");
VX_RESOURCESTRING(FrameJournalAS_RS_ConnexionInterrompue, u"Connexion interrompue");
VX_RESOURCESTRING(FrameJournalAS_RS_PasUnServeur,
                  u"L'onglet du journal demande un serveur administré.");

// The peer of the server application itself.
inline constexpr std::uint32_t kMasqueJournalServeur = 256;
inline constexpr const char16_t* kCategorieJournalHistorique = u"HIST";

class TSourceJournalEvenementsAS : public Implements<TObjetInterfacable, ISourceJournalEvenements> {
public:
    // AServeur outlives the source (its tab's page holds it).
    TSourceJournalEvenementsAS(TGestionServeurAdministre* AServeur, std::uint32_t AMasque)
        : FServeur(AServeur), FMasque(AMasque) {}

    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndiceJournal) override;
    RefPtr<IDOMDocument> GetDocumentExtraction(const String& ADescripteur) override;

private:
    // The peer's journal service; nil when there is none.
    RefPtr<IServiceFournisseurJournalEvenements> Service();

    TGestionServeurAdministre* FServeur;
    std::uint32_t FMasque;
};

class TFrameJournalDesEvenementsAS : public TVXSkinFrame, public IActualisable {
public:
    // Shows the journal's first page and the server's setting, then joins
    // the entity's every refresh pass.
    TFrameJournalDesEvenementsAS(TComponent* AOwner, TGestionServeurAdministre* AServeur,
                                 RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                 RefPtr<IAttente> AAttente, std::uint32_t AMasque,
                                 TypeCategoriesJournal ACategories);
    ~TFrameJournalDesEvenementsAS() override;

    // IActualisable: the journal read again, then the box set from the
    // server without sending it back. A failure to read the setting raises.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The box clicked: its new state sent to the server.
    void CheckBoxRapportErreurClick();

    std::uint32_t Masque() const { return FMasque; }

    TVXCheckBox* CheckBoxRapportErreur = nullptr;
    TFrameJournalDesEvenements* Journal = nullptr;

protected:
    void Resize() override;

private:
    void LireRapportErreur();

    std::uint32_t FMasque;
    TGestionServeurAdministre* FServeur;
    // The server's setting as last read or accepted.
    bool FRapportAutoServeur = false;
    int FLargeurMesuree = 0;
};

// The tab's factory; its entity must be an administered server.
class TInstanciateurJournalDesEvenements : public TInstanciateurFrameAS {
public:
    TInstanciateurJournalDesEvenements(TEntiteAdministrable* AEntite,
                                       RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                       RefPtr<IAttente> AAttente, std::uint32_t AMasque)
        : TInstanciateurFrameAS(AEntite),
          FSessionsHttp(std::move(ASessionsHttp)),
          FAttente(std::move(AAttente)),
          FMasque(AMasque) {}

    // The categories shown: the history alone.
    virtual TypeCategoriesJournal Categories() const { return {kCategorieJournalHistorique}; }
    // With Shift and Ctrl held as it opens, every category (and the
    // category column); otherwise Categories().
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;

private:
    RefPtr<ISessionsClientsHttp> FSessionsHttp;
    RefPtr<IAttente> FAttente;
    std::uint32_t FMasque;
};

}  // namespace vx
