#include "invocation/communication/InterlocuteurServiceCommunication.h"

#include "foundation/core/Exception.h"
#include "invocation/communication/IntermediaireServiceCommunication.h"
#include "invocation/interlocuteur/AbonneInterlocuteur.vxd.h"

namespace vx {

// The peer's ear on the connector; deaf once the peer is gone.
class TAbonneServiceCommunicationPourInterlocuteur
    : public Implements<TObjetInterfacable, IAbonneServiceCommunication> {
public:
    explicit TAbonneServiceCommunicationPourInterlocuteur(
        TInterlocuteurServiceCommunication* AProprietaire)
        : FProprietaire(AProprietaire) {}
    void Detacher() { FProprietaire = nullptr; }

    void TraiterFinInitialisation() override {}
    void TraiterOuvertureCanal(TCanal ACanal, const String& ANomCanal) override {
        if (auto p = Proprietaire()) p->SurOuvertureCanal(ACanal, ANomCanal);
    }
    void TraiterFermetureCanal(TCanal) override {}
    void TraiterReceptionDonnees(TCanal, Octets&) override {}
    void TraiterEnvoiDonnees(TCanal, std::int32_t) override {}
    void TraiterDiffusionParametre(TCanal, const RefPtr<IInterface>&) override {}
    void TraiterTrace(const String& ATrace) override {
        if (auto p = Proprietaire()) p->SurTrace(ATrace);
    }
    void TraiterErreur(TCanal ACanal, const String& AErreur) override {
        if (ACanal != kAucunCanal) return;  // a channel's: its channel end tells it
        if (auto p = Proprietaire()) p->SurErreurThread(AErreur);
    }
    void TraiterArret(std::int32_t) override {}

private:
    // Held for the notice.
    RefPtr<TInterlocuteurServiceCommunication> Proprietaire() const {
        return FProprietaire ? RefPtr<TInterlocuteurServiceCommunication>(FProprietaire) : nullptr;
    }

    TInterlocuteurServiceCommunication* FProprietaire;  // not counted: the peer owns this
};

TInterlocuteurServiceCommunication::TInterlocuteurServiceCommunication(
    std::int32_t AFonctions, const RefPtr<IConnecteurServiceCommunication>& AConnecteur,
    const RefPtr<IDOMDocument>& AInfoProtection, bool AIsolation, const TGUID* AIdIsolation,
    TypeClasseFormatSerialisation AClasseFS)
    : TInterlocuteur(AFonctions, RefPtr<IInterface>(AConnecteur.get()), AInfoProtection, AIsolation,
                     AIdIsolation, AClasseFS, false),
      FConnecteur(AConnecteur),
      FAbonne(Creer<TAbonneServiceCommunicationPourInterlocuteur>(this)) {
    if (RefPtr<IInvocateurMultiple> abonnes = FConnecteur->GetAbonnes())
        abonnes->Abonner(static_cast<IAbonneServiceCommunication*>(FAbonne.get()), false);
}

TInterlocuteurServiceCommunication::~TInterlocuteurServiceCommunication() {
    if (RefPtr<IInvocateurMultiple> abonnes = FConnecteur->GetAbonnes())
        abonnes->Desabonner(static_cast<IAbonneServiceCommunication*>(FAbonne.get()));
    FAbonne->Detacher();
}

void TInterlocuteurServiceCommunication::SurOuvertureCanal(TCanal ACanal, const String& ANomCanal) {
    try {
        RefPtr<TIntermediaireServiceCommunication> extremite(
            Creer<TIntermediaireServiceCommunication>(this, FConnecteur.get(), ACanal, ANomCanal));
        if (!FCleCanaux.empty()) {
            extremite->TraiterDonneesCanal(FCleCanaux);
            extremite->AccorderTypesClient(FTypesClientCanaux);
        }
        DeclarerInterlocuteursConnectes(extremite.get());
    } catch (...) {
        FConnecteur->DemanderFermetureCanal(ACanal, MessageDException(std::current_exception()));
    }
}

void TInterlocuteurServiceCommunication::DefinirCleCanaux(const Octets& ACle,
                                                          std::uint32_t ATypesClient) {
    FCleCanaux = ACle;
    FTypesClientCanaux = ACle.empty() ? 0 : ATypesClient;
}

void TInterlocuteurServiceCommunication::SurTrace(const String& ATrace) {
    Supports<IAbonneInterlocuteur>(GetInvocateurAbonnes()->GetDiffuseur())->SurTrace(ATrace);
}

void TInterlocuteurServiceCommunication::SurErreurThread(const String& AErreur) {
    Supports<IAbonneInterlocuteur>(GetInvocateurAbonnes()->GetDiffuseur())
        ->SurErreur(this, AErreur);
}

}  // namespace vx
