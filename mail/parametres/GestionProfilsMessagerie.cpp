#include "mail/parametres/GestionProfilsMessagerie.h"

#include <cstddef>
#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

PTypeInfo TypeInfo_TypeStatutModificationProfil() {
    static const TTypeInfo t = [] {
        TTypeInfo r;
        r.Kind = tkEnumeration;
        r.Nom = u"TypeStatutModificationProfil";
        r.OrdType = otUByte;
        r.MinValue = 0;
        r.MaxValue = 2;
        r.Taille = sizeof(TypeStatutModificationProfil);
        r.NomsValeurs = {u"SMP_NonModifie", u"SMP_Cree", u"SMP_Modifie"};
        return r;
    }();
    return &t;
}

PTypeInfo TypeInfo_TypeAffProfilMessagerie() {
    using T = TypeAffProfilMessagerie;
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeAffProfilMessagerie",
        {
            {u"Profil", offsetof(T, Profil), TypeInfoDe<TypeProfilMessagerie>(), {}},
            {u"Statut", offsetof(T, Statut), TypeInfoDe<TypeStatutModificationProfil>(), {}},
        });
    return &t;
}

TAffichageProfilMessagerie::TAffichageProfilMessagerie() {
    FIndexNom = CreerIndex(true, {u"Profil.Nom"});
}

TGestionProfilsMessagerie::TGestionProfilsMessagerie(RefPtr<IServiceProfilsMessagerie> AService)
    : FService(std::move(AService)), FTable(CreerPossede<TAffichageProfilMessagerie>()) {
    if (!FService) return;
    for (TypeProfilMessagerie& p : FService->RecupererListe()) {
        TypeAffProfilMessagerie ligne;
        ligne.Profil = std::move(p);
        // A server that holds two profiles of one name: the second is not
        // shown rather than the whole list lost.
        FTable->Ajouter(ligne);
    }
}

std::int32_t TGestionProfilsMessagerie::Nombre() const {
    return FTable->GetNombreArticles();
}

std::uint32_t TGestionProfilsMessagerie::Numero(std::int32_t ARang) const {
    const std::uint32_t numero = FTable->IndexNom()->NumeroDeRang(ARang + 1);
    if (numero == 0) throw Exception(u"Profil d'envoi d'e-mails hors de la liste");
    return numero;
}

const TypeAffProfilMessagerie& TGestionProfilsMessagerie::Ligne(std::int32_t ARang) const {
    return *FTable->Contenu(Numero(ARang));
}

std::int32_t TGestionProfilsMessagerie::Creer(const String& ANom) {
    if (ANom.empty()) return -1;
    TypeAffProfilMessagerie ligne;
    ligne.Profil.Nom = ANom.substr(0, kLongueurNomMax);
    ligne.Profil.ConfigSmtp = kConfigSmtpParDefaut;
    ligne.Profil.ConfigSmtp.InitialiserValeursChiffrees();
    ligne.Statut = SMP_Cree;
    const std::uint32_t numero = FTable->Ajouter(ligne);
    if (numero == 0) throw Exception(FicheGestionProfilsMessagerie_RS_ProfilExisteDeja);
    return FTable->IndexNom()->RangDeNumero(numero) - 1;
}

void TGestionProfilsMessagerie::Ecrire(std::uint32_t ANumero,
                                       const TypeAffProfilMessagerie& ALigne) {
    if (!FTable->Modifier(ANumero, ALigne))
        throw Exception(FicheGestionProfilsMessagerie_RS_ProfilExisteDeja);
}

std::int32_t TGestionProfilsMessagerie::Renommer(std::int32_t ARang, const String& ANom) {
    const std::uint32_t numero = Numero(ARang);
    TypeAffProfilMessagerie ligne = *FTable->Contenu(numero);
    const String nom = ANom.substr(0, kLongueurNomMax);
    if (nom.empty() || nom == ligne.Profil.Nom) return ARang;
    ligne.Profil.Nom = nom;
    if (ligne.Statut != SMP_Cree) ligne.Statut = SMP_Modifie;
    Ecrire(numero, ligne);
    return FTable->IndexNom()->RangDeNumero(numero) - 1;
}

void TGestionProfilsMessagerie::AppliquerConfig(std::int32_t ARang, const TypeConfigSmtp& AConfig) {
    const std::uint32_t numero = Numero(ARang);
    TypeAffProfilMessagerie ligne = *FTable->Contenu(numero);
    if (ligne.Profil.ConfigSmtp.Equals(AConfig)) return;
    ligne.Profil.ConfigSmtp = AConfig;
    if (ligne.Statut != SMP_Cree) ligne.Statut = SMP_Modifie;
    Ecrire(numero, ligne);
}

void TGestionProfilsMessagerie::Supprimer(std::int32_t ARang) {
    const std::uint32_t numero = Numero(ARang);
    const TypeAffProfilMessagerie& ligne = *FTable->Contenu(numero);
    if (ligne.Statut != SMP_Cree) FASupprimer.push_back(ligne.Profil.Identifiant);
    FTable->SupprimerArticle(numero);
}

String TGestionProfilsMessagerie::EnvoyerModifications() {
    if (!FService) return String();
    std::vector<String> echecs;
    auto essayer = [&](auto&& AAppel) {
        try {
            AAppel();
        } catch (...) {
            echecs.push_back(MessageDException(std::current_exception()));
        }
    };
    for (const String& identifiant : FASupprimer)
        essayer([&] { FService->SupprimerProfil(identifiant); });
    for (std::int32_t rang = 0; rang < Nombre(); ++rang) {
        const TypeAffProfilMessagerie& ligne = Ligne(rang);
        if (ligne.Statut == SMP_Cree)
            essayer([&] { FService->AjouterProfil(ligne.Profil); });
        else if (ligne.Statut == SMP_Modifie)
            essayer([&] { FService->ModifierProfil(ligne.Profil.Identifiant, ligne.Profil); });
    }
    if (echecs.empty()) return String();
    String texte =
        Format(ChargerChaineRessource(FicheGestionProfilsMessagerie_RS_ErreurModificationProfil),
               {static_cast<std::int32_t>(echecs.size())});
    for (const String& e : echecs) texte += u"\r\n" + e;
    return texte;
}

}  // namespace vx
