/*
 * Builds one of eight update-service errors from a number, fills its fields from the error's own
 * descriptor and throws it wrapped in an EResultat, which gives a caller a predictable failure on
 * demand. ErreurSvcMajEssai does the building and needs no service object; LeverErreurSvcMaj turns
 * its null result into an Exception. Servir makes the service callable: it declares the errors and
 * the events, then adds the proxy through which calls arrive.
 */
#include "testing/serveur_essai/miseajour/ServiceErreursSvcMajEssai.h"

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "updates/evenements/EvenementsSvcMaj.h"

namespace vx::essai {

namespace {

template <class K>
RefPtr<TSvcMajErreur> Nouvelle() {
    return RefPtr<TSvcMajErreur>(Creer<K>());
}

}  // namespace

RefPtr<TSvcMajErreur> ErreurSvcMajEssai(std::int32_t ANumero) {
    RefPtr<TSvcMajErreur> e;
    switch (ANumero) {
        case 0:
            e = Nouvelle<TSvcMajErreurVersionInexistante>();
            break;
        case 1:
            e = Nouvelle<TSvcMajErreurVersionEnCours>();
            break;
        case 2:
            e = Nouvelle<TSvcMajErreurConnecWinHttp>();
            break;
        case 3:
            e = Nouvelle<TSvcMajErreurPlaceDisqueInsuffisante>();
            break;
        case 4:
            e = Nouvelle<TSvcMajErreurTypeMimeNonValide>();
            break;
        case 5:
            e = Nouvelle<TSvcMajErreurFichierNonSigne>();
            break;
        case 6:
            e = Nouvelle<TSvcMajErreurInstallation>();
            break;
        case 7:
            e = Nouvelle<TSvcMajErreurSignature>();
            break;
        default:
            return nullptr;
    }
    std::int32_t entier = 12029;
    // Walking the descriptor fills whatever fields the class has, with no code per class. Only the
    // first field that is not text gets 12029: for number, text, number, number the values are
    // 12029, the text, 12 and 12.
    for (const TChampErreur& c : e->Descripteur().Champs) {
        if (c.Genre == GenreChampErreur::Texte) {
            e->Definir(c.Nom, String(c.Nom) + u"-é");
        } else {
            e->Definir(c.Nom, entier);
            entier = 12;
        }
    }
    return e;
}

void TServiceErreursSvcMajEssai::LeverErreurSvcMaj(std::int32_t ANumero) {
    RefPtr<TSvcMajErreur> e = ErreurSvcMajEssai(ANumero);
    if (!e) throw Exception(ServiceErreursSvcMajEssai_RS_NumeroInconnu_D, {ANumero});
    throw EResultat(RefPtr<IResultat>(e));
}

void TServiceErreursSvcMajEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    // Both declarations come before the proxy is added, so that no call made through it can
    // precede them.
    DeclarerErreursSvcMaj();
    DeclarerEvenementsSvcMaj();
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(
            Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceErreursSvcMajEssai())),
        -1, false);
    proxy->SetService(RefPtr<IInterface>(static_cast<IServiceErreursSvcMajEssai*>(this)));
    AProxies.AjouterProxy(proxy);
}

}  // namespace vx::essai
