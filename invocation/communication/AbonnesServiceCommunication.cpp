#include "invocation/communication/AbonnesServiceCommunication.h"

#include <algorithm>
#include <functional>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "invocation/multiples/ListeAbonnes.h"

namespace vx {

namespace {

// One notice for one subscriber. The arguments are the broadcaster's own
// (by reference): the queue is drained before the broadcast returns, also
// when a nested broadcast drains it first, so they outlive the delivery.
class TLivraisonAbonne : public TInvocationMultiple {
public:
    TLivraisonAbonne(std::exception_ptr* APtrException, RefPtr<IAbonneServiceCommunication> AAbonne,
                     const std::function<void(IAbonneServiceCommunication*)>& AAppel)
        : TInvocationMultiple(APtrException), FAbonne(std::move(AAbonne)), FAppel(AAppel) {}

protected:
    void Appeler() override { FAppel(FAbonne.get()); }

private:
    RefPtr<IAbonneServiceCommunication> FAbonne;
    const std::function<void(IAbonneServiceCommunication*)>& FAppel;
};

}  // namespace

TAbonnesServiceCommunication::TAbonnesServiceCommunication(TPileInvocationsMultiples* APile)
    : FDiffusion(geiPoursuivre, APile) {}

RefPtr<IInterface> TAbonnesServiceCommunication::GetDiffuseur() {
    return RefPtr<IInterface>(static_cast<IAbonneServiceCommunication*>(this));
}

bool TAbonnesServiceCommunication::Abonner(IInterface* AAbonne, bool AEnTete) {
    RefPtr<IAbonneServiceCommunication> abonne = Supports<IAbonneServiceCommunication>(AAbonne);
    if (!abonne)
        throw Exception(
            Format(ChargerChaineRessource(InvocateurMultipleInterface_RS_AbonneIncompatible),
                   {String(u"IAbonneServiceCommunication")}));
    const bool ajoute = AjouterAbonne(FAbonnes, std::move(abonne), AEnTete);
    RelireCanaux();
    return ajoute;
}

bool TAbonnesServiceCommunication::Desabonner(IInterface* AAbonne) {
    const bool retire = RetirerAbonne(FAbonnes, Supports<IAbonneServiceCommunication>(AAbonne));
    RelireCanaux();
    return retire;
}

void TAbonnesServiceCommunication::RelireCanaux() {
    FCanaux.clear();
    FCanauxLus.clear();
    FCanaux.reserve(FAbonnes.size());
    FCanauxLus.reserve(FAbonnes.size());
    for (const RefPtr<IAbonneServiceCommunication>& abonne : FAbonnes) {
        IAbonneUnCanal* oreille = Supports<IAbonneUnCanal>(abonne.get()).get();
        FCanaux.push_back(oreille);
        FCanauxLus.push_back(oreille ? oreille->CanalEcoute() : kAucunCanal);
    }
}

template <class F>
void TAbonnesServiceCommunication::Diffuser(const F& AAppel, const TCanal* ACanal) {
    const std::function<void(IAbonneServiceCommunication*)> appel(AAppel);
    FDiffusion.Diffuser([&](TPileInvocationsMultiples& APile, std::exception_ptr* ASlot) {
        for (std::size_t i = 0; i < FAbonnes.size(); ++i) {
            // Chosen now: a channel end never takes another channel later.
            if (ACanal && FCanaux[i] &&
                (FCanauxLus[i] != *ACanal || FCanaux[i]->CanalEcoute() != *ACanal))
                continue;
            APile.Empiler(new TLivraisonAbonne(ASlot, FAbonnes[i], appel));
        }
    });
}

void TAbonnesServiceCommunication::TraiterFinInitialisation() {
    Diffuser([](IAbonneServiceCommunication* A) { A->TraiterFinInitialisation(); });
}

void TAbonnesServiceCommunication::TraiterOuvertureCanal(TCanal ACanal, const String& ANomCanal) {
    Diffuser([&](IAbonneServiceCommunication* A) { A->TraiterOuvertureCanal(ACanal, ANomCanal); });
}

void TAbonnesServiceCommunication::TraiterFermetureCanal(TCanal ACanal) {
    Diffuser([&](IAbonneServiceCommunication* A) { A->TraiterFermetureCanal(ACanal); }, &ACanal);
}

void TAbonnesServiceCommunication::TraiterReceptionDonnees(TCanal ACanal, Octets& ADonnees) {
    // The subscriber of the channel takes the bytes; the others see them
    // taken.
    Diffuser([&](IAbonneServiceCommunication* A) { A->TraiterReceptionDonnees(ACanal, ADonnees); },
             &ACanal);
}

void TAbonnesServiceCommunication::TraiterEnvoiDonnees(TCanal ACanal, std::int32_t AIdEchange) {
    Diffuser([&](IAbonneServiceCommunication* A) { A->TraiterEnvoiDonnees(ACanal, AIdEchange); },
             &ACanal);
}

void TAbonnesServiceCommunication::TraiterDiffusionParametre(TCanal ACanal,
                                                             const RefPtr<IInterface>& AParametre) {
    Diffuser(
        [&](IAbonneServiceCommunication* A) { A->TraiterDiffusionParametre(ACanal, AParametre); },
        &ACanal);
}

void TAbonnesServiceCommunication::TraiterTrace(const String& ATrace) {
    Diffuser([&](IAbonneServiceCommunication* A) { A->TraiterTrace(ATrace); });
}

void TAbonnesServiceCommunication::TraiterErreur(TCanal ACanal, const String& AErreur) {
    Diffuser([&](IAbonneServiceCommunication* A) { A->TraiterErreur(ACanal, AErreur); }, &ACanal);
}

void TAbonnesServiceCommunication::TraiterArret(std::int32_t ACompteurReentrance) {
    Diffuser([&](IAbonneServiceCommunication* A) { A->TraiterArret(ACompteurReentrance); });
}

}  // namespace vx
