#include "users/delegation/FabriqueDelegationAuthentification.h"

#include <array>
#include <map>

#include "foundation/core/Guid.h"
#include "foundation/text/Format.h"
#include "users/delegation/ParametresDelegationAuthentification.h"

namespace vx {

namespace {

constexpr std::size_t kNombreProtocoles = daSAML + 1;

template <class I>
using Registre = std::array<RefPtr<I>, kNombreProtocoles>;

// Five registries, released in reverse order at program end.
struct Registres {
    Registre<IInstanciateurDelegationAuthentification> Delegations;
    Registre<IInstanciateurParametresDelegationAuthentification> Parametres;
    Registre<IInstanciateurClientAuthentification> ClientsLourds;
    Registre<IInstanciateurClientAuthentification> ClientsLegers;
    Registre<IAccesseurEspacesModesDeLogin> EspacesModes;
};

Registres& LesRegistres() {
    static Registres registres;
    return registres;
}

// The slot of a protocol; nullptr out of range (a value read from outside).
template <class I>
RefPtr<I>* Case(Registre<I>& ARegistre, TypeDelegationAuthentification ADelegation) {
    const auto indice = static_cast<std::size_t>(ADelegation);
    return indice < ARegistre.size() ? &ARegistre[indice] : nullptr;
}

template <class I>
RefPtr<I> Lire(Registre<I>& ARegistre, TypeDelegationAuthentification ADelegation) {
    RefPtr<I>* c = Case(ARegistre, ADelegation);
    return c ? *c : nullptr;
}

template <class I>
void Ranger(Registre<I>& ARegistre, TypeDelegationAuthentification ADelegation,
            const RefPtr<I>& AValeur) {
    if (RefPtr<I>* c = Case(ARegistre, ADelegation)) *c = AValeur;
}

Registre<IInstanciateurClientAuthentification>& RegistreClients(TypeDelegationClient AClient) {
    return AClient == dcLeger ? LesRegistres().ClientsLegers : LesRegistres().ClientsLourds;
}

void Journaliser(ICustomJournal* AJournal, const String& ALigne) {
    if (AJournal) AJournal->AjouterLigne(ALigne);
}

}  // namespace

void TFabriqueDelegationAuthentification::AjouterInstanciateurDelegation(
    TypeDelegationAuthentification ADelegation,
    const RefPtr<IInstanciateurDelegationAuthentification>& ACreateur) {
    Ranger(LesRegistres().Delegations, ADelegation, ACreateur);
}

void TFabriqueDelegationAuthentification::AjouterInstanciateurParametres(
    TypeDelegationAuthentification ADelegation,
    const RefPtr<IInstanciateurParametresDelegationAuthentification>& ACreateur) {
    Ranger(LesRegistres().Parametres, ADelegation, ACreateur);
}

void TFabriqueDelegationAuthentification::AjouterInstanciateurClient(
    TypeDelegationAuthentification ADelegation, TypeDelegationClient ADelegationClient,
    const RefPtr<IInstanciateurClientAuthentification>& ACreateur) {
    Ranger(RegistreClients(ADelegationClient), ADelegation, ACreateur);
}

void TFabriqueDelegationAuthentification::AjouterEspacesModesDeLoginSupportes(
    TypeDelegationAuthentification ADelegation,
    const RefPtr<IAccesseurEspacesModesDeLogin>& AAccesseurEspacesModesDeLogin) {
    Ranger(LesRegistres().EspacesModes, ADelegation, AAccesseurEspacesModesDeLogin);
}

std::vector<PParametresDelegationAuthentification>
TFabriqueDelegationAuthentification::LireTousParametres(IDOMNode* ANoeudPere, std::int32_t AVersion,
                                                        IGenreEspaceAdaptateur*, ICertificat*, bool,
                                                        ICustomJournal* AJournal) {
    std::vector<PParametresDelegationAuthentification> lus;
    if (!ANoeudPere) return lus;
    std::map<TGUID, String> nomsParId;
    for (const RefPtr<IDOMNode>& fils : ANoeudPere->GetChildNodes()) {
        auto element = Supports<IDOMElement>(fils);
        if (!element || !element->HasAttribute(u"Protocole")) continue;
        const String nom = element->GetAttribute(u"Nom");
        std::int64_t protocole = 0;
        PParametresDelegationAuthentification parametres;
        if (ValeurEnumerationDeNom(TypeInfoDe<TypeDelegationAuthentification>(),
                                   element->GetAttribute(u"Protocole"), protocole))
            parametres = InstancierParametres(
                static_cast<TypeDelegationAuthentification>(protocole), TGUID{}, nom, TGUID{});
        if (!parametres) {
            Journaliser(AJournal,
                        Format(ChargerChaineRessource(
                                   FabriqueDelegationAuthentification_RS_ProtocoleNonGere_S),
                               {nom}));
            continue;
        }
        parametres->DeserialiserDepuisXml(element.get(), AVersion);
        const auto [place, nouveau] = nomsParId.emplace(parametres->GetId(), parametres->GetNom());
        if (!nouveau)
            Journaliser(
                AJournal,
                Format(ChargerChaineRessource(
                           FabriqueDelegationAuthentification_RS_IdentifiantEnDouble_SSS),
                       {place->second, parametres->GetNom(), GuidEnTexte(parametres->GetId())}));
        lus.push_back(parametres);
    }
    return lus;
}

PParametresDelegationAuthentification TFabriqueDelegationAuthentification::LireParametres(
    IDOMNode* ANoeudPere, std::int32_t AVersion, IGenreEspaceAdaptateur* AGenreEspaceAdaptateur,
    ICertificat* ACertificat, bool AEcrire, ICustomJournal* AJournal) {
    auto lus = LireTousParametres(ANoeudPere, AVersion, AGenreEspaceAdaptateur, ACertificat,
                                  AEcrire, AJournal);
    return lus.empty() ? nullptr : lus.front();
}

RefPtr<IDelegationAuthentification> TFabriqueDelegationAuthentification::InstancierDelegation(
    TypeDelegationClient ADelegationClient, IParametresDelegationAuthentification* AParametres,
    IParametresCommunDelegationAuthentification* AParametresCommuns) {
    if (!AParametres) return nullptr;
    auto createur = Lire(LesRegistres().Delegations, AParametres->GetProtocole());
    return createur ? createur->Instancier(ADelegationClient, AParametres, AParametresCommuns)
                    : nullptr;
}

PParametresDelegationAuthentification TFabriqueDelegationAuthentification::InstancierParametres(
    TypeDelegationAuthentification ADelegation, const TGUID& AIdParametres, const String& ANom,
    const TGUID& AIdSourceIdentifiant) {
    auto createur = Lire(LesRegistres().Parametres, ADelegation);
    return createur ? createur->Instancier(AIdParametres, ANom, AIdSourceIdentifiant) : nullptr;
}

TClientAuthentification* TFabriqueDelegationAuthentification::InstancierClient(
    TypeDelegationClient ADelegationClient, IParametresDelegationAuthentification* AParametres,
    ICustomJournal* ACustomJournal) {
    if (!AParametres) return nullptr;
    auto createur = Lire(RegistreClients(ADelegationClient), AParametres->GetProtocole());
    return createur ? createur->Instancier(AParametres, ACustomJournal) : nullptr;
}

TypeModesDeLogin TFabriqueDelegationAuthentification::GetModesDeLoginSupportes(
    TypeDelegationAuthentification ADelegation) {
    auto accesseur = Lire(LesRegistres().EspacesModes, ADelegation);
    return accesseur ? accesseur->GetModesDeLogin() : TypeModesDeLogin{};
}

TypeOrdinauxEspaces TFabriqueDelegationAuthentification::GetEspacesSupportes(
    TypeDelegationAuthentification ADelegation) {
    auto accesseur = Lire(LesRegistres().EspacesModes, ADelegation);
    return accesseur ? accesseur->GetEspaces() : TypeOrdinauxEspaces{};
}

void TFabriqueDelegationAuthentification::Nettoyer() {
    Registres& r = LesRegistres();
    r.EspacesModes = {};
    r.ClientsLegers = {};
    r.ClientsLourds = {};
    r.Parametres = {};
    r.Delegations = {};
}

}  // namespace vx
