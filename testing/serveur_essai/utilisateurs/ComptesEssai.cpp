/*
 * Fills an in-memory users base from the accounts file and lets accounts be added to it later. The
 * constructor reads the whole file before creating the first user. It and Ajouter both go through
 * Creer, which moves the table's last ident and then creates the record, so those two steps must
 * stay together.
 */
#include "testing/serveur_essai/utilisateurs/ComptesEssai.h"

#include <algorithm>

#include "transport/chiffrement/Type_LoginChiffre.h"

namespace vx::essai {

namespace {

// Created under its own ident: the table's next ident is set just below it.
std::uint32_t Creer(TXiUtilisateur& ATable, const TypeCompteEssai& ACompte) {
    TypeUtilisateur u;
    ATable.RemplirValeursParDefaut(u);
    u.Nom = ACompte.Nom;
    u.Prenom = ACompte.Prenom;
    u.FonctionsUtilisateur = ACompte.Fonctions;
    TXiUtilisateur::SetConnexionInterdite(u, ACompte.Desactive);
    u.SecretAuthentification.Initialiser();
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(ACompte.Login);
    u.SecretAuthentification.AffecterMotDePassePersonnalise(ACompte.MotDePasse);
    // For ident 7 the last ident becomes 6, so the creation that follows takes 7.
    ATable.SetDernierIdent(static_cast<std::int32_t>(ACompte.Ident - 1));
    return ATable.CreerArticleCS(u);
}

}  // namespace

TComptesEssai::TComptesEssai(const std::string& AFichier)
    : FBase(CreerBaseXi<TBaseXiUTI>(0, nullptr, nullptr, std::uint8_t{2})) {
    const std::vector<TypeCompteEssai> comptes = LireFichierComptesEssai(AFichier);
    std::uint32_t dernier = 0;
    for (std::size_t i = 0; i < comptes.size(); ++i) {
        try {
            Creer(*FBase->Utilisateur, comptes[i]);
        } catch (const Exception& e) {
            throw Exception(
                MessageCompteEssaiRefuse(AFichier, static_cast<int>(i) + 1, e.Message()));
        }
        dernier = std::max(dernier, comptes[i].Ident);
    }
    // File order need not follow idents: after 5 then 2 the table would stand at 2, so it is put
    // back to 5.
    FBase->Utilisateur->SetDernierIdent(static_cast<std::int32_t>(dernier));
}

TComptesEssai::~TComptesEssai() = default;

std::uint32_t TComptesEssai::Ajouter(TypeCompteEssai ACompte) {
    TXiUtilisateur& table = *FBase->Utilisateur;
    std::uint32_t dernier = 0;
    // The next ident comes from the records themselves, and any ident the caller filled in is
    // overwritten.
    for (std::uint32_t numero : table.GetNumerosArticles())
        dernier = std::max(dernier, table.Contenu(numero)->Ident);
    ACompte.Ident = dernier + 1;
    const std::uint32_t numero = Creer(table, ACompte);
    table.SetDernierIdent(static_cast<std::int32_t>(ACompte.Ident));
    return numero;
}

std::string FichierComptesEssaiParDefaut() {
    return VX_COMPTES_ESSAI;
}

}  // namespace vx::essai
