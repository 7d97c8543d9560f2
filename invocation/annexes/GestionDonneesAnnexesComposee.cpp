#include "invocation/annexes/GestionDonneesAnnexesComposee.h"

#include "foundation/objects/GardeSortie.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

TGestionDonneesAnnexes::TGestionDonneesAnnexes(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

void TGestionDonneesAnnexes::EcrireDonneesAnnexes(IFormatter*, std::int32_t) {}

void TGestionDonneesAnnexes::LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction,
                                                IFormatter*, std::int32_t) {
    ATransaction.reset();
}

TGestionDonneesAnnexesComposee::TGestionDonneesAnnexesComposee(bool ALibererSurDernierRelease)
    : TGestionDonneesAnnexes(ALibererSurDernierRelease) {}

void TGestionDonneesAnnexesComposee::EcrireDonneesAnnexes(IFormatter* AFormateur,
                                                          std::int32_t AAutorisations) {
    for (const auto& g : Gestions) g->EcrireDonneesAnnexes(AFormateur, AAutorisations);
}

void TGestionDonneesAnnexesComposee::LireDonneesAnnexes(
    RefPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur,
    std::int32_t AAutorisations) {
    ATransaction.reset();
    TypeTransactionsBackendServices transactions;
    for (const auto& g : Gestions) {
        RefPtr<ITransactionBackendServices> t;
        g->LireDonneesAnnexes(t, AFormateur, AAutorisations);
        if (t) transactions.push_back(std::move(t));
    }
    if (transactions.size() == 1)
        ATransaction = transactions.front();
    else if (transactions.size() > 1)
        ATransaction = Creer<TTransactionBackendServicesComposee>(std::move(transactions));
}

void TGestionDonneesAnnexesComposee::Serialiser(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteInteger(static_cast<std::int32_t>(Gestions.size()));
    for (const auto& g : Gestions) AFormateur->WriteInterface(g.get(), AFormat);
}

void TGestionDonneesAnnexesComposee::Deserialiser(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat) {
    // A class name takes at least its 4-byte length.
    TypeGestionsDonneesAnnexes lues(static_cast<std::size_t>(LireCompte(AFormateur, 4)));
    for (auto& g : lues) {
        RefPtr<IInterface> lu =
            AFormateur->ReadInterfaceDeClasse(&TGestionDonneesAnnexes::ClasseStatique(), AFormat);
        g = Supports<IGestionDonneesAnnexes>(lu);
    }
    Gestions = std::move(lues);
}

TTransactionBackendServicesComposee::TTransactionBackendServicesComposee(
    TypeTransactionsBackendServices ATransactions)
    : FTransactions(std::move(ATransactions)) {}

void TTransactionBackendServicesComposee::Debuter(IJournalInvocationsServices* AJournal) {
    // Those begun are ended, the last first, when a later one refuses.
    std::size_t debutees = 0;
    TGardeSortie abandon([&] {
        while (debutees-- > 0) FTransactions[debutees]->Terminer(false);
    });
    for (; debutees < FTransactions.size(); ++debutees) FTransactions[debutees]->Debuter(AJournal);
    abandon.Desarmer();
}

void TTransactionBackendServicesComposee::Terminer(bool ASucces) {
    for (std::size_t i = FTransactions.size(); i-- > 0;) FTransactions[i]->Terminer(ASucces);
}

void DeclarerGestionDonneesAnnexes() {
    static const bool declares = [] {
        TSingletonMetaInfo::GetMetaInfo(IGestionDonneesAnnexes::IID, u"IGestionDonneesAnnexes");
        TObjetSerialisable::DeclarerMetaInfoClasse<TGestionDonneesAnnexesComposee>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
