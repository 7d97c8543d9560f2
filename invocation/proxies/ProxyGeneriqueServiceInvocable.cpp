#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/conteneurs/ConteneurParametre.h"
#include "invocation/descriptions/ISerialisateurParametre.h"
#include "invocation/serialiseurs/SerialisateursTableaux.h"
#include "invocation/trames/Autorisations.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

namespace {

// The parameter whose serialiser carries value i: the compiled
// interface's, unless the description sends that interface as a callback
// (a number instead of the object). Every other serialiser of a
// description read from a peer lays its values out its own way.
TInfoParametreServiceInvocable* ParametreTransport(TInfoMethodeServiceInvocable* ACompilee,
                                                   TInfoMethodeServiceInvocable* ADecrite,
                                                   std::int32_t AIndice) {
    TInfoParametreServiceInvocable* decrit = ADecrite->GetParametre(AIndice);
    RefPtr<ISerialisateurParametreInterface> interface =
        Supports<ISerialisateurParametreInterface>(decrit->GetSerialisateur());
    return interface && interface->EstRappel() ? decrit : ACompilee->GetParametre(AIndice);
}

}  // namespace

namespace {

// The containers of one call, one per parameter, coupled as the method
// says; released last first, also when the call raised.
class TConteneursAppel {
public:
    TConteneursAppel(TInfoMethodeServiceInvocable* AMethode, bool ALiberer)
        : FMethode(AMethode), FLiberer(ALiberer) {}
    ~TConteneursAppel() {
        for (std::size_t i = FConteneurs.size(); i-- > 0;)
            FMethode->GetParametre(static_cast<std::int32_t>(i))
                ->LibererConteneur(FConteneurs[i], FLiberer);
    }
    TConteneursAppel(const TConteneursAppel&) = delete;
    TConteneursAppel& operator=(const TConteneursAppel&) = delete;

    void Creer() {
        for (std::int32_t i = 0; i < FMethode->GetNombreParametres(); ++i)
            FConteneurs.push_back(FMethode->GetParametre(i)->CreerConteneur());
        for (const auto& c : FMethode->InfoCouplages) c.CouplerConteneurs(FConteneurs);
    }
    TConteneurParametre* operator[](std::int32_t AIndice) const {
        return FConteneurs[static_cast<std::size_t>(AIndice)];
    }

private:
    TInfoMethodeServiceInvocable* FMethode;
    bool FLiberer;
    std::vector<TConteneurParametre*> FConteneurs;
};

Possede<TBinaryFormatter> Formateur(const RefPtr<IInterface>& AContexte,
                                    std::unique_ptr<TBytesStream> AFlux) {
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::move(AFlux)));
    f->SetContexteSerialisation(AContexte);
    return f;
}

// What a formatter made by Formateur wrote, taken from its stream (no copy).
Octets ContenuEcrit(TBinaryFormatter& AFormateur) {
    Octets contenu;
    static_cast<TBytesStream*>(AFormateur.GetFlux())->GetContenuEtVider(contenu);
    return contenu;
}

bool Entrant(TInfoParametreServiceInvocable* P) {
    return Contient(P->Modes, mpEntrant);
}
bool Sortant(TInfoParametreServiceInvocable* P) {
    return Contient(P->Modes, mpSortant);
}

// An input only, carried by its own compiled description, whose value is a
// typed array: serialising it reads the array and writes only its element
// and index containers, so its container may show the caller's variable
// rather than a deep copy of it.
bool LueEnPlace(TInfoParametreServiceInvocable* AParametre,
                TInfoParametreServiceInvocable* ATransport) {
    if (AParametre != ATransport || !Entrant(AParametre) || Sortant(AParametre)) return false;
    const auto* tableau =
        dynamic_cast<TSerialisateurParametreTableauDynamique*>(AParametre->GetSerialisateur());
    return tableau && typeid(*tableau) == typeid(TSerialisateurParametreTableauDynamique) &&
           tableau->EstTableauType();
}

// A container showing another's value for its lifetime (PreterValeur).
class TValeurPretee {
public:
    TValeurPretee(TConteneurParametre* AConteneur, void* AValeur)
        : FConteneur(AConteneur), FPropre(AConteneur->PreterValeur(AValeur)) {}
    ~TValeurPretee() { FConteneur->PreterValeur(FPropre); }
    TValeurPretee(const TValeurPretee&) = delete;
    TValeurPretee& operator=(const TValeurPretee&) = delete;

private:
    TConteneurParametre* FConteneur;
    void* FPropre;
};

}  // namespace

// --- Hub --------------------------------------------------------------------------

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(
    TProxyGeneriqueServiceInvocable* AProxy)
    : TConcentrateurDInterface(false), FProxy(AProxy) {}

std::int32_t TConcentrateurServiceInvocable::DistribuerAppel(std::int32_t AIndice,
                                                             std::uint8_t* ATrame) {
    if (AIndice < 3) return TConcentrateurDInterface::DistribuerAppel(AIndice, ATrame);
    // The proxy lives at least as long as the call.
    RefPtr<IInterface> garde(FProxy->CommeInterface());
    FProxy->AppelerMethodeDistante(AIndice, ATrame);
    return GetDescription()->GetMethode(AIndice)->TaillePile;
}

// --- Proxy ------------------------------------------------------------------------

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease), FFormat(TFSTout::Classe()) {
    CreerConcentrateur();
}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(
    const RefPtr<IInfoServiceInvocable>& ADescription, std::int32_t ATypesClient,
    bool AAsynchronePossible, TypeClasseFormatSerialisation AFormat)
    : Implements(ADescription->GetGuidService(), ATypesClient, AAsynchronePossible),
      FFormat(AFormat ? AFormat : TFSTout::Classe()) {
    CreerConcentrateur();
    SetInfoService(ADescription);
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() {
    FConcentrateur.reset();
}

void TProxyGeneriqueServiceInvocable::CreerConcentrateur() {
    FConcentrateur = CreerPossede<TConcentrateurServiceInvocable>(this);
    // Aggregated: its counts and queries are the proxy's.
    FConcentrateur->AffecterConteneur(CommeInterface(), true);
}

void TProxyGeneriqueServiceInvocable::SetInfoService(
    const RefPtr<IInfoServiceInvocable>& ADescription) {
    FInfoService = ADescription;
    FConcentrateur->GenererSouches(ADescription);
    FParametresTransport.clear();
    FEntreesLuesEnPlace.clear();
    if (!ADescription) return;
    IInfoServiceInvocable* trames = FConcentrateur->GetDescriptionTrames();
    const std::int32_t methodes =
        std::min(ADescription->GetNombreMethodes(), trames ? trames->GetNombreMethodes() : 0);
    FParametresTransport.resize(static_cast<std::size_t>(std::max(methodes, 0)));
    FEntreesLuesEnPlace.resize(FParametresTransport.size());
    for (std::int32_t i = 0; i < methodes; ++i) {
        TInfoMethodeServiceInvocable* m = trames->GetMethode(i);
        TInfoMethodeServiceInvocable* d = ADescription->GetMethode(i);
        if (!m || !d) continue;
        for (std::int32_t j = 0; j < m->GetNombreParametres(); ++j) {
            TInfoParametreServiceInvocable* transport = ParametreTransport(m, d, j);
            FParametresTransport[static_cast<std::size_t>(i)].push_back(transport);
            FEntreesLuesEnPlace[static_cast<std::size_t>(i)].push_back(
                LueEnPlace(m->GetParametre(j), transport));
        }
    }
}

bool TProxyGeneriqueServiceInvocable::ObtenirInterface(const TGUID& AIid, void*& AObjet) {
    if (Implements::ObtenirInterface(AIid, AObjet)) return true;
    // A proxy read from a peer could name one GUID and describe another.
    if (AIid != FGuidService || !FConcentrateur->ASouches() ||
        FInfoService->GetGuidService() != FGuidService)
        return false;
    AObjet = FConcentrateur->GetInterfaceGeneree().Detacher();
    return true;
}

bool TProxyGeneriqueServiceInvocable::ToutesMethodesSansSortie() {
    return !FInfoService || FInfoService->AucunParametreSortie(true);
}

void TProxyGeneriqueServiceInvocable::AppelerMethodeDistante(std::int32_t AIndice,
                                                             std::uint8_t* ATrame) {
    // Values are laid out and carried by the compiled interface, except an
    // interface the description sends as a callback; the attributes are the
    // description's.
    TInfoMethodeServiceInvocable* m = FConcentrateur->GetDescriptionTrames()->GetMethode(AIndice);
    const auto& transport = ParametresTransport(AIndice);
    const std::int32_t n = m->GetNombreParametres();
    if (!FInvocateur)
        throw Exception(ProxyServiceInvocable_RS_SansInvocateur, {GuidEnTexte(FGuidService)});
    const RefPtr<IInterface> contexte = FInvocateur->GetContexteSerialisation();
    TConteneursAppel conteneurs(m, false);
    conteneurs.Creer();

    Octets parametres;
    {
        Possede<TBinaryFormatter> f = Formateur(contexte, std::make_unique<TBytesStream>());
        const std::vector<bool>& enPlace = EntreesLuesEnPlace(AIndice);
        for (std::int32_t i = 0; i < n; ++i) {
            TInfoParametreServiceInvocable* p = m->GetParametre(i);
            if (Entrant(p) && !enPlace[static_cast<std::size_t>(i)])
                p->CopierValeur(p->GetAdresseValeur(ATrame), conteneurs[i]->GetAdresseValeur(),
                                false);
        }
        for (std::int32_t i = 0; i < n; ++i) {
            TInfoParametreServiceInvocable* p = transport[static_cast<std::size_t>(i)];
            if (!Entrant(p)) continue;
            if (enPlace[static_cast<std::size_t>(i)]) {
                const TValeurPretee pret(conteneurs[i], p->GetAdresseValeur(ATrame));
                p->SerialiserValeur(conteneurs[i], f.get(), FFormat, false);
            } else {
                p->SerialiserValeur(conteneurs[i], f.get(), FFormat, false);
            }
        }
        parametres = ContenuEcrit(*f);
    }
    const std::int32_t autorisations = FInfoService->GetAutorisationsSpeciales() |
                                       FInfoService->GetMethode(AIndice)->AutorisationsSpeciales;
    Octets reponse = InvoquerParInvocateur(AIndice, parametres, autorisations);

    Possede<TBinaryFormatter> f =
        Formateur(contexte, std::make_unique<TBytesStream>(std::move(reponse)));
    for (std::int32_t i = n; i-- > 0;) {
        TInfoParametreServiceInvocable* p = m->GetParametre(i);
        if (!Sortant(p)) continue;
        transport[static_cast<std::size_t>(i)]->DeserialiserValeur(conteneurs[i], f.get(), FFormat,
                                                                   Entrant(p));
        // The container goes with the call: what it read is handed over.
        p->DeplacerValeur(conteneurs[i]->GetAdresseValeur(), p->GetAdresseValeur(ATrame), false);
    }
}

Octets TProxyGeneriqueServiceInvocable::Invoquer(std::int32_t AIndiceMethode,
                                                 const RefPtr<IInterface>& AContexte,
                                                 const Octets& AParametres,
                                                 std::int32_t AAutorisations,
                                                 IJournalInvocationsServices*) {
    // A using-side proxy has no implementation to run a request on.
    void* implementation = nullptr;
    if (!FService || FService->QueryInterface(FGuidService, &implementation) != S_OK)
        throw Exception(ProxyServiceInvocable_RS_SansImplementation, {GuidEnTexte(FGuidService)});
    RefPtr<IInterface> garde =
        RefPtr<IInterface>::Adopter(static_cast<IInterface*>(implementation));
    if (!FInfoService || AIndiceMethode < 3 || AIndiceMethode >= FInfoService->GetNombreMethodes())
        throw Exception(ConcentrateurDInterface_RS_MethodeInconnue,
                        {AIndiceMethode, FInfoService ? FInfoService->GetNomService() : String()});
    const std::uint32_t attendues = static_cast<std::uint32_t>(
        FInfoService->GetAutorisationsSpeciales() |
        FInfoService->GetMethode(AIndiceMethode)->AutorisationsSpeciales);
    if ((static_cast<std::uint32_t>(AAutorisations) & kMasqueSecuriteCommunication) !=
        (attendues & kMasqueSecuriteCommunication))
        throw Exception(ProxyGeneriqueServiceInvocable_RS_AccesRefuse);

    if (!FConcentrateur->ASouches())
        throw Exception(ConcentrateurDInterface_RS_SansSouches, {FInfoService->GetNomService()});
    TInfoMethodeServiceInvocable* m =
        FConcentrateur->GetDescriptionTrames()->GetMethode(AIndiceMethode);
    const auto& transport = ParametresTransport(AIndiceMethode);
    const std::int32_t n = m->GetNombreParametres();
    TStockageAligne trame(static_cast<std::size_t>(m->TaillePile) + 24);
    auto* t = static_cast<std::uint8_t*>(trame.Donnees());
    TConteneursAppel conteneurs(m, true);
    conteneurs.Creer();
    {
        Possede<TBinaryFormatter> f =
            Formateur(AContexte, std::make_unique<TBytesStream>(AParametres));
        for (std::int32_t i = 0; i < n; ++i) {
            TInfoParametreServiceInvocable* p = transport[static_cast<std::size_t>(i)];
            if (Entrant(p)) p->DeserialiserValeur(conteneurs[i], f.get(), FFormat, false);
        }
    }
    // Output-only parameters get their container's initial value.
    for (std::int32_t i = 0; i < n; ++i) {
        TInfoParametreServiceInvocable* p = m->GetParametre(i);
        void* valeur = conteneurs[i]->GetAdresseValeur();
        if (p->EstIndirectDansTrame())
            p->SetAdresseValeur(t, valeur);
        else
            std::memcpy(p->GetAdresseValeur(t), valeur,
                        static_cast<std::size_t>(p->GetSerialisateur()->TailleMemoire()));
    }
    const std::int64_t retour = FConcentrateur->AppelerMethode(implementation, AIndiceMethode, t);
    // An output that lay in its place (passed where it lies) comes back
    // from there; the others were written to their containers.
    for (std::int32_t i = m->AvecValeurRetour ? 1 : 0; i < n; ++i) {
        TInfoParametreServiceInvocable* p = m->GetParametre(i);
        if (Sortant(p) && !p->EstIndirectDansTrame())
            std::memcpy(conteneurs[i]->GetAdresseValeur(), p->GetAdresseValeur(t),
                        static_cast<std::size_t>(p->GetSerialisateur()->TailleMemoire()));
    }
    if (m->AvecValeurRetour && n > 0 && !m->GetParametre(0)->EstIndirectDansTrame())
        std::memcpy(
            conteneurs[0]->GetAdresseValeur(), &retour,
            static_cast<std::size_t>(m->GetParametre(0)->GetSerialisateur()->TailleMemoire()));

    Possede<TBinaryFormatter> f = Formateur(AContexte, std::make_unique<TBytesStream>());
    for (std::int32_t i = n; i-- > 0;) {
        TInfoParametreServiceInvocable* p = transport[static_cast<std::size_t>(i)];
        if (Sortant(p)) p->SerialiserValeur(conteneurs[i], f.get(), FFormat, Entrant(p));
    }
    return ContenuEcrit(*f);
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
    AFormat->Serialiser(FInfoService.get(), AFormateur);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
    RefPtr<IInfoServiceInvocable> description = vx::Creer<TInfoServiceInvocable>(true);
    AFormat->Deserialiser(description.get(), AFormateur);
    SetInfoService(description);
    FFormat = AFormat;
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::SerialiserPourTrace(AFormateur, AFormat);
    if (FInfoService) AFormat->Serialiser(FInfoService.get(), AFormateur);
}

void DeclarerProxyGenerique() {
    static const bool declares = [] {
        TSingletonMetaInfo::GetMetaInfo(IProxyServiceInvocable::IID, u"IProxyServiceInvocable");
        TObjetSerialisable::DeclarerMetaInfoClasse<TProxyGeneriqueServiceInvocable>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
