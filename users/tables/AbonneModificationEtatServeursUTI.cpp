/*
 * Carries server state notifications into the server tables of a users base. The constructor
 * registers the subscriber with the base, then subscribes a relay if the base has invokers. A
 * notification goes from the invoker to the relay, then to the subscriber, which chooses the table
 * and record type and leaves the read, change and store to AppliquerEtat. The destructor ends the
 * subscription.
 */
#include "users/tables/AbonneModificationEtatServeursUTI.h"

#include "foundation/core/Exception.h"
#include "foundation/objects/GardeSortie.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "platform/octets/PetitBoutiste.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_ServeurSecondaire.h"

namespace vx {

namespace {

// Forwards the notifications to its owner without counting it.
class TRelaisEtatServeurs
    : public Implements<TObjetInterfacable, INotifieurCSModificationDonneesRAMUTI> {
public:
    explicit TRelaisEtatServeurs(INotifieurCSModificationDonneesRAMUTI& AProprietaire)
        : FProprietaire(AProprietaire) {}

    void SurModificationEtatServeurDonnees(std::uint32_t ANumero, TypeEtatServeur AEtat,
                                           const Octets& AUtilisePar) override {
        FProprietaire.SurModificationEtatServeurDonnees(ANumero, AEtat, AUtilisePar);
    }
    void SurModificationEtatServeurSecondaire(std::uint32_t ANumero, TypeEtatServeur AEtat,
                                              const Octets& AUtilisePar) override {
        FProprietaire.SurModificationEtatServeurSecondaire(ANumero, AEtat, AUtilisePar);
    }

private:
    // A counted reference here would form a cycle with the owner's FRelais. As a plain one, it
    // requires that no notification arrives once the owner is gone.
    INotifieurCSModificationDonneesRAMUTI& FProprietaire;
};

// Reads the record, gives it the state and user, and stores it: nothing
// when the article does not exist.
template <class TTable, class TEnregistrement>
void AppliquerEtat(TTable* ATable, std::uint32_t ANumero, TypeEtatServeur AEtat,
                   const Octets& AUtilisePar) {
    // A base without this table ignores the notification.
    if (!ATable) return;
    TEnregistrement serveur;
    // Reading the whole record first keeps its other fields unchanged when it is stored again.
    if (!ATable->Lire(ANumero, serveur)) return;
    serveur.Etat = AEtat;
    // The conversion may throw, but only this local record has changed by then and nothing has
    // been stored.
    serveur.UtilisePar = GuidDepuisOctets(AUtilisePar);
    ATable->ModifierArticleCS(ANumero, serveur);
}

}  // namespace

// The first three fields are little-endian and the last eight bytes are copied in order. Bytes 01
// 02 03 04 at the start give D1 = 0x04030201. Bytes after the sixteenth are ignored.
TGUID GuidDepuisOctets(const Octets& AOctets) {
    // Must come before the reads below, which go up to offset 15 without checking the size.
    if (AOctets.size() < 16)
        throw EArgumentException(AbonneModificationEtatServeursUTI_RS_GuidTropCourt_D,
                                 {static_cast<std::int32_t>(AOctets.size())});
    const std::uint8_t* o = AOctets.data();
    TGUID guid;
    guid.D1 = PetitBoutiste::Lire32(o);
    guid.D2 = PetitBoutiste::Lire16(o + 4);
    guid.D3 = PetitBoutiste::Lire16(o + 6);
    for (std::size_t i = 0; i < guid.D4.size(); ++i) guid.D4[i] = o[8 + i];
    return guid;
}

TAbonneModificationEtatServeursUTI::TAbonneModificationEtatServeursUTI(TBaseXi& ABase)
    : FBase(ABase) {
    // The base's registry owns the subscriber from here on; refused, the
    // subscriber stays with the construction that fails.
    ObjetTenu tenu(this);
    // Declared after tenu, so it runs before tenu is destroyed. If registration throws and leaves
    // the pointer in tenu, release stops tenu from freeing an object whose construction is already
    // failing.
    TGardeSortie refus([&] { (void)tenu.release(); });
    FBase.EnregistrerObjet(&ClasseStatique(), std::move(tenu));
    if (TGestionnaireInvocateursMultiplesCS* invocateurs = FBase.GetGestionnaireInvocateurs()) {
        FInvocateur =
            invocateurs->GetInvocateurMultiple(TypeInfoDe<INotifieurCSModificationDonneesRAMUTI>());
        // Kept in a member because the destructor must pass the same pointer to Desabonner.
        FRelais = RefPtr<INotifieurCSModificationDonneesRAMUTI>(Creer<TRelaisEtatServeurs>(*this));
        FInvocateur->Abonner(FRelais.get(), false);
    }
}

TAbonneModificationEtatServeursUTI::~TAbonneModificationEtatServeursUTI() {
    // FInvocateur is null when the base had no invokers. The body runs before the members are
    // released, so relay and invoker both still exist here.
    if (FInvocateur) FInvocateur->Desabonner(FRelais.get());
}

void TAbonneModificationEtatServeursUTI::SurModificationEtatServeurDonnees(
    std::uint32_t ANumeroServeurDonnees, TypeEtatServeur AEtat, const Octets& AUtilisePar) {
    AppliquerEtat<TXiServeurDonnees, TypeServeurDonnees>(FBase.GetTable<TXiServeurDonnees>(),
                                                         ANumeroServeurDonnees, AEtat, AUtilisePar);
}

void TAbonneModificationEtatServeursUTI::SurModificationEtatServeurSecondaire(
    std::uint32_t ANumeroServeurSecondaire, TypeEtatServeur AEtat, const Octets& AUtilisePar) {
    AppliquerEtat<TXiServeurSecondaire, TypeServeurSecondaire>(
        FBase.GetTable<TXiServeurSecondaire>(), ANumeroServeurSecondaire, AEtat, AUtilisePar);
}

}  // namespace vx
