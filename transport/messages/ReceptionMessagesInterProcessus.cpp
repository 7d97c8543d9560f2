#include "transport/messages/ReceptionMessagesInterProcessus.h"

#include "platform/messages/MessagesProcessus.h"

namespace vx {

TReceptionMessagesInterProcessus::TReceptionMessagesInterProcessus(
    TSurMessage ASurMessage, RefPtr<ISurveillanceDescripteurs> ASurveillance)
    : FSurMessage(std::move(ASurMessage)), FSurveillance(std::move(ASurveillance)) {}

TReceptionMessagesInterProcessus::~TReceptionMessagesInterProcessus() {
    *FVivant = false;
    // The loop's callbacks hold this object's address: they go first.
    if (FSurveillance)
        for (const auto& e : FEcoutes)
            FSurveillance->RetirerSurveillance(e->Ecouteur->Descripteur());
}

bool TReceptionMessagesInterProcessus::EstAutorise(TMessageInterProcessus AMessage) const {
    for (const auto& e : FEcoutes)
        if (e->Message == AMessage) return true;
    return false;
}

bool TReceptionMessagesInterProcessus::Autoriser(TMessageInterProcessus AMessage) {
    if (EstAutorise(AMessage)) return true;
    const String nom = NomMessage(AMessage);
    std::string dossier;
    if (nom.empty() || !DossierMessagesInterProcessus(dossier)) return false;
    auto ecouteur =
        std::make_unique<plateforme::EcouteurMessages>(dossier, CanalMessageInterProcessus(nom));
    if (!ecouteur->Ouvert()) return false;
    FEcoutes.push_back(std::make_unique<TEcoute>(TEcoute{AMessage, std::move(ecouteur)}));
    TEcoute* ecoute = FEcoutes.back().get();
    if (FSurveillance)
        FSurveillance->Surveiller(ecoute->Ecouteur->Descripteur(),
                                  [this, ecoute] { Traiter(*ecoute); });
    return true;
}

int TReceptionMessagesInterProcessus::Traiter(TEcoute& AEcoute) {
    // The handler may destroy this object (a window closing on a stop
    // request): nothing of it is touched once that happened.
    const std::shared_ptr<const bool> vivant = FVivant;
    int n = 0;
    plateforme::MessageRecu m;
    while (*vivant && AEcoute.Ecouteur->Recevoir(m)) {
        ++n;
        // A copy, which outlives this object if the handler destroys it.
        const TSurMessage surMessage = FSurMessage;
        if (surMessage)
            surMessage({AEcoute.Message, m.WParam, m.LParam, m.PidExpediteur, m.UidExpediteur});
    }
    return n;
}

int TReceptionMessagesInterProcessus::Traiter() {
    // By position: the handler may allow more messages meanwhile.
    const std::shared_ptr<const bool> vivant = FVivant;
    int n = 0;
    for (std::size_t i = 0; *vivant && i < FEcoutes.size(); ++i) n += Traiter(*FEcoutes[i]);
    return n;
}

std::vector<plateforme::THandle> TReceptionMessagesInterProcessus::Descripteurs() const {
    std::vector<plateforme::THandle> d;
    for (const auto& e : FEcoutes) d.push_back(e->Ecouteur->Descripteur());
    return d;
}

std::uint32_t TReceptionMessagesInterProcessus::Refuses() const {
    std::uint32_t n = 0;
    for (const auto& e : FEcoutes) n += e->Ecouteur->Refuses();
    return n;
}

}  // namespace vx
