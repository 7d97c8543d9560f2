#pragma once
// A stand-in for the server's users-database services, handed to a base's
// initial-articles managers as their context: the creations and changes the
// initial-articles managers ask for are applied to the base's tables at
// once, as the server's modification commands would apply them to a copy.
// Each service notes the operations called, by name, and may be told to
// refuse one.
//
// Tests of what an initial article becomes run on the test server's double
// (CopieBaseUtilisateursEssai.h); this stand-in is for what the double
// cannot show: the order of the calls across services, the refusal of one
// chosen operation after another succeeded, and a base with options other
// than the console's.

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/NetBaseUTI.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::tests {

// The arguments of a call, by name, as the implementation receives them.
class TAppelLocal {
public:
    TAppelLocal(TInfoMethodeServiceInvocable& AMethode, std::uint8_t* ATrame)
        : FMethode(AMethode), FTrame(ATrame) {}
    template <class T>
    T& Valeur(StringView ANom) {
        for (std::int32_t i = 0; i < FMethode.GetNombreParametres(); ++i) {
            TInfoParametreServiceInvocable* p = FMethode.GetParametre(i);
            if (p->Nom == ANom) return *static_cast<T*>(p->GetAdresseValeur(FTrame));
        }
        throw std::runtime_error("no such argument");
    }

private:
    TInfoMethodeServiceInvocable& FMethode;
    std::uint8_t* FTrame;
};

class TServiceLocalUTI : public TConcentrateurDInterface {
public:
    std::vector<String> Appels;
    std::set<String> Refusees;
    // Shared by the services of a base: "<Prefixe>.<operation>", in call order.
    String Prefixe;
    std::vector<String>* Journal = nullptr;
    std::map<String, std::function<void(TAppelLocal&)>> Operations;

    std::int32_t DistribuerAppel(std::int32_t AIndice, std::uint8_t* ATrame) override {
        if (AIndice < 3) return TConcentrateurDInterface::DistribuerAppel(AIndice, ATrame);
        TInfoMethodeServiceInvocable* m = GetDescriptionTrames()->GetMethode(AIndice);
        Appels.push_back(m->Nom);
        if (Journal) Journal->push_back(Prefixe + u"." + m->Nom);
        if (Refusees.count(m->Nom)) throw Exception(String(u"refusé par le serveur"));
        auto it = Operations.find(m->Nom);
        if (it == Operations.end()) throw Exception(String(u"opération non servie"));
        TAppelLocal appel(*m, ATrame);
        it->second(appel);
        return m->TaillePile;
    }
};

// The context of the managers: the services it was given, by GUID.
class TContexteServicesLocauxUTI
    : public Implements<TObjetInterfacable, IContexteArticlesInitiaux> {
public:
    std::map<TGUID, RefPtr<IInterface>> Services;
    bool TryGetService(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        auto it = Services.find(AGuid);
        if (it == Services.end()) return false;
        void* obtenu = nullptr;
        if (it->second->QueryInterface(AGuid, &obtenu) != S_OK) return false;
        AService = RefPtr<IInterface>::Adopter(static_cast<IInterface*>(obtenu));
        return true;
    }
};

// The three services the initial-articles managers call, given to ABase's
// managers (the base's context of initial articles).
class TServicesLocauxUTI {
public:
    explicit TServicesLocauxUTI(TBaseXiUTI& ABase) : FBase(ABase) {
        Servir(ServeursDonnees, TypeInfoDe<IServiceServeurDonnees>(), u"ServeurDonnees");
        Servir(Utilisateurs, TypeInfoDe<IServiceUtilisateur>(), u"Utilisateur");
        Servir(Groupes, TypeInfoDe<IServiceGroupeUtilisateurs>(), u"Groupe");
        ServeursDonnees->Operations[u"Creer"] = [this](TAppelLocal& A) {
            TypeServeurDonnees s;
            FBase.ServeurDonnees->RemplirValeursParDefaut(s);
            s.GUID = GuidEnTexte(NouveauGuid());
            s.NomSysteme = A.Valeur<String>(u"ANomSysteme");
            A.Valeur<std::uint32_t>(u"ANumeroCree") = FBase.ServeurDonnees->CreerArticleCS(s);
        };
        Utilisateurs->Operations[u"Creer"] = [this](TAppelLocal& A) {
            TypeUtilisateur u;
            FBase.Utilisateur->RemplirValeursParDefaut(u);
            u.Civilite = A.Valeur<String>(u"ACivilite");
            u.Nom = A.Valeur<String>(u"ANom");
            u.Prenom = A.Valeur<String>(u"APrenom");
            u.SecretAuthentification.Login =
                TypeLoginChiffre(A.Valeur<TypeLoginChiffreV2>(u"ALogin"));
            u.FonctionsUtilisateur = A.Valeur<TypeFonctionsUtilisateur>(u"AFonctions");
            A.Valeur<std::uint32_t>(u"ANumeroCree") = FBase.Utilisateur->CreerArticleCS(u);
        };
        Utilisateurs->Operations[u"GererDesactivation"] = [this](TAppelLocal& A) {
            const std::uint32_t n = A.Valeur<std::uint32_t>(u"ANumeroUtilisateur");
            TypeUtilisateur u;
            FBase.Utilisateur->LireExistant(n, u);
            if (A.Valeur<bool>(u"ADesactive"))
                u.CaracteristiquesUtilisateur.Inclure(CU_ConnexionInterdite);
            else
                u.CaracteristiquesUtilisateur.Exclure(CU_ConnexionInterdite);
            FBase.Utilisateur->ModifierArticleCS(n, u);
        };
        auto creerGroupe = [this](TAppelLocal& A, TypeOrigineCreationGroupeUtilisateur AOrigine) {
            TypeGroupeUtilisateurs g;
            FBase.GroupeUtilisateurs->RemplirValeursParDefaut(g);
            g.Autorisations = A.Valeur<TypeGenreAutorisation>(u"AAutorisation");
            g.Nom = A.Valeur<String>(u"ANom");
            g.ConnexionAutorisee =
                A.Valeur<TypeConnexionAutoriseeGenreClientMetier>(u"AConnexionAutorisee");
            g.Droits = A.Valeur<TypeDroitsGenreClientMetier>(u"ADroits");
            g.OrigineCreation = AOrigine;
            A.Valeur<std::uint32_t>(u"ANumeroCree") = FBase.GroupeUtilisateurs->CreerArticleCS(g);
        };
        Groupes->Operations[u"Creer"] = [creerGroupe](TAppelLocal& A) {
            creerGroupe(A, OCGU_Utilisateur);
        };
        Groupes->Operations[u"CreerAvecOrigineCreation"] = [creerGroupe](TAppelLocal& A) {
            creerGroupe(A, A.Valeur<TypeOrigineCreationGroupeUtilisateur>(u"AOrigineCreation"));
        };
        FBase.SetContexteArticlesInitiaux(FContexte);
    }
    TServicesLocauxUTI(const TServicesLocauxUTI&) = delete;
    TServicesLocauxUTI& operator=(const TServicesLocauxUTI&) = delete;

    RefPtr<TServiceLocalUTI> ServeursDonnees{Creer<TServiceLocalUTI>()};
    RefPtr<TServiceLocalUTI> Utilisateurs{Creer<TServiceLocalUTI>()};
    RefPtr<TServiceLocalUTI> Groupes{Creer<TServiceLocalUTI>()};
    std::vector<String> Journal;

private:
    void Servir(const RefPtr<TServiceLocalUTI>& AService, PTypeInfo AType, const String& APrefixe) {
        AService->Prefixe = APrefixe;
        AService->Journal = &Journal;
        AService->GenererSouches(
            RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)));
        FContexte->Services[AType->Guid] = AService->GetInterfaceGeneree();
    }

    TBaseXiUTI& FBase;
    RefPtr<TContexteServicesLocauxUTI> FContexte{Creer<TContexteServicesLocauxUTI>()};
};

}  // namespace vx::tests
