#include "database/donnees/CustomNetDonnee.h"

#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/AccumulationErreurs.h"

namespace vx {

TCustomNetDonnee::TCustomNetDonnee(TNetBase* ANetBase, String ANom)
    : FSurSuppression(Creer<TInvocateurSuppressionNetDonnee>(geiPoursuivre)),
      FNom(std::move(ANom)),
      FNetBase(ANetBase),
      FInfosNetBase(ANetBase ? static_cast<IInfosNetBase*>(ANetBase) : nullptr) {}

TCustomNetDonnee::~TCustomNetDonnee() {
    FSurSuppression->Diffuser(this);
    FInfosNetBase = nullptr;
}

void TCustomNetDonnee::SetVersion(std::initializer_list<std::uint32_t> ANumeros) {
    FVersion = TypeVersion(ANumeros);
}

void TCustomNetDonnee::SetActif(bool AValeur) {
    BasculerEnvoiPartiel(*this, FActif, AValeur);
}

namespace {

// Each step runs whatever the previous ones gave; the item fails once, with
// every failure under its own title.
template <class E, class... Etapes>
void ExecuterEtapes(const String& ATitre, Etapes&&... AEtapes) {
    RefPtr<IResultat> resultat;
    auto executer = [&](auto& AEtape) {
        RefPtr<IResultat> r = AEtape();
        AccumulerErreurResultat(r.get(), resultat, ATitre);
    };
    (executer(AEtapes), ...);
    if (resultat) throw E(resultat);
}

}  // namespace

void TCustomNetDonnee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    auto avant = [&] { return AvantEcriture(); };
    auto entete = [&] { return EcrireEntete(AFormateur, AFormat); };
    auto donnees = [&] { return EcrireDonnees(AFormateur, AFormat); };
    auto apres = [&] { return ApresEcriture(); };
    ExecuterEtapes<EExceptionSerializationNetDonnee>(
        Format(ChargerChaineRessource(CustomNetDonnee_RS_ErreurSerialisation_S), {FNom}), avant,
        entete, donnees, apres);
}

void TCustomNetDonnee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    auto avant = [&] { return AvantLecture(); };
    auto entete = [&] { return LireEntete(AFormateur, AFormat); };
    auto donnees = [&] { return LireDonnees(AFormateur, AFormat); };
    auto apres = [&] { return ApresLecture(); };
    ExecuterEtapes<EExceptionDeserializationNetDonnee>(
        Format(ChargerChaineRessource(CustomNetDonnee_RS_ErreurDeserialisation_S), {FNom}), avant,
        entete, donnees, apres);
}

RefPtr<IResultat> TCustomNetDonnee::TraiterCommande(TCommandeModification*) {
    return nullptr;
}

}  // namespace vx
