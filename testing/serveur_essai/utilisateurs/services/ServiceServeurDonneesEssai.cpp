#include "testing/serveur_essai/utilisateurs/services/ServiceServeurDonneesEssai.h"

#include <algorithm>

namespace vx::essai {

std::uint32_t TServiceServeurDonneesEssai::CreerServeur(const String& AGUID,
                                                        const String& ANomSysteme) {
    return CreerArticle(B().ServeurDonnees, [&](TypeServeurDonnees& s) {
        s.GUID = AGUID;
        s.NomSysteme = ANomSysteme;
    });
}

template <class F>
void TServiceServeurDonneesEssai::Modifier(std::uint32_t ANumero, F AChanger) {
    Executer([&] { ModifierArticle(B().ServeurDonnees, ANumero, AChanger); });
}

void TServiceServeurDonneesEssai::Creer(const String& ANomSysteme, bool,
                                        std::uint32_t& ANumeroCree) {
    Executer([&] { ANumeroCree = CreerServeur(NouveauGuidTexte(), ANomSysteme); });
}

void TServiceServeurDonneesEssai::CreerSansNom(std::uint32_t& ANumeroCree) {
    Executer([&] { ANumeroCree = CreerServeur(NouveauGuidTexte(), {}); });
}

void TServiceServeurDonneesEssai::CreerAvecGUID(const String& AGUID, std::uint32_t& ANumeroCree) {
    Executer([&] { ANumeroCree = CreerServeur(AGUID, {}); });
}

void TServiceServeurDonneesEssai::Dupliquer(std::uint32_t ANumero, bool ARecupererUtilisateurs,
                                            std::uint32_t& ANumeroCree) {
    Executer([&] {
        TypeServeurDonnees s;
        B().ServeurDonnees->LireExistant(ANumero, s);
        s.Ident = 0;
        s.GUID = NouveauGuidTexte();
        s.NomSysteme = u"Copie de " + s.NomSysteme;
        s.NomPublie.clear();
        ANumeroCree = B().ServeurDonnees->CreerArticleCS(s);
        if (!ARecupererUtilisateurs) return;
        for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles()) {
            TypeAffectationUtilisateur affectation = *B().AffectationUtilisateur->Contenu(a);
            if (affectation.NumeroServeurDonnees != ANumero) continue;
            affectation.Ident = 0;
            affectation.NumeroServeurDonnees = ANumeroCree;
            B().AffectationUtilisateur->CreerArticleCS(affectation);
        }
    });
}

void TServiceServeurDonneesEssai::ModifierNomSysteme(std::uint32_t N, const String& A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.NomSysteme = A; });
}

void TServiceServeurDonneesEssai::ModifierNomPublie(std::uint32_t N, const String& A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.NomPublie = A; });
}

void TServiceServeurDonneesEssai::ModifierAdresseIpEcoute(std::uint32_t N, const String& A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdresseIPEcoute = A; });
}

void TServiceServeurDonneesEssai::ModifierPortTcpEcoute(std::uint32_t N, std::uint16_t A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpEcoute = A; });
}

void TServiceServeurDonneesEssai::ModifierAdresseIpEcouteAdmin(std::uint32_t N, const String& A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdresseIPEcouteAdmin = A; });
}

void TServiceServeurDonneesEssai::ModifierPortTcpEcouteAdmin(std::uint32_t N, std::uint16_t A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpAdmin = A; });
}

void TServiceServeurDonneesEssai::ModifierAdressesIpLocales(std::uint32_t N,
                                                            const TypeTableauChaines& A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdressesIPLocale = A; });
}

void TServiceServeurDonneesEssai::ModifierNomMachineLocale(std::uint32_t N, const String& A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.NomMachineLocal = A; });
}

void TServiceServeurDonneesEssai::ModifierAdressePublique(std::uint32_t N, const String& A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdressePublique = A; });
}

void TServiceServeurDonneesEssai::ModifierPortTcpPublic(std::uint32_t N, std::uint16_t A) {
    Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpPublic = A; });
}

void TServiceServeurDonneesEssai::SupprimerAssociationPosteHote(std::uint32_t N) {
    Modifier(N, [](TypeServeurDonnees& s) {
        s.ParametresPublication.AdressesIPLocale.clear();
        s.ParametresPublication.NomMachineLocal.clear();
    });
}

void TServiceServeurDonneesEssai::Supprimer(std::uint32_t N) {
    SupprimerTableau({N});
}

void TServiceServeurDonneesEssai::SupprimerTableau(const TypeTableauNumeros& ANumeros) {
    Executer([&] {
        std::vector<std::uint32_t> affectations, secondaires;
        for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles())
            if (std::ranges::count(ANumeros,
                                   B().AffectationUtilisateur->Contenu(a)->NumeroServeurDonnees))
                affectations.push_back(a);
        for (std::uint32_t s : B().ServeurSecondaire->GetNumerosArticles())
            if (std::ranges::count(ANumeros,
                                   B().ServeurSecondaire->Contenu(s)->NumeroServeurDonnees))
                secondaires.push_back(s);
        SupprimerArticles(B().AffectationUtilisateur, affectations);
        SupprimerArticles(B().ServeurSecondaire, secondaires);
        SupprimerArticles(B().ServeurDonnees, ANumeros);
    });
}

void TServiceServeurDonneesEssai::AppliquerUnModele(std::uint32_t AServeur, std::uint32_t AModele) {
    Executer([&] {
        TypeServeurDonnees s;
        B().ServeurDonnees->LireExistant(AServeur, s);
        TypeModeleServeurDonnees m;
        B().ModeleServeurDonnees->LireExistant(AModele, m);
        for (std::uint32_t n : B().ModeleAffectationUtilisateur->GetNumerosDeModele(AModele)) {
            const TypeModeleAffectationUtilisateur& e =
                *B().ModeleAffectationUtilisateur->Contenu(n);
            const std::uint32_t existante =
                B().AffectationUtilisateur->GetNumeroAffectation(AServeur, e.NumeroUtilisateur);
            if (existante)
                ModifierArticle(B().AffectationUtilisateur, existante,
                                [&](TypeAffectationUtilisateur& a) {
                                    a.NumeroGroupeUtilisateurs = e.NumeroGroupeUtilisateurs;
                                });
            else
                CreerArticle(B().AffectationUtilisateur, [&](TypeAffectationUtilisateur& a) {
                    a.NumeroServeurDonnees = AServeur;
                    a.NumeroGroupeUtilisateurs = e.NumeroGroupeUtilisateurs;
                    a.NumeroUtilisateur = e.NumeroUtilisateur;
                });
        }
    });
}

}  // namespace vx::essai
