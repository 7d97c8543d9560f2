#include "transport/chiffrement/Type_ChaineChiffree.h"

#include <cstddef>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Utf.h"
#include "platform/memoire/OctetsSecrets.h"
#include "platform/memoire/TexteSecret.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/ClairUtf8.h"
#include "transport/chiffrement/NombreAleatoire.h"
#include "transport/primitives/ExceptionChiffrement.h"

namespace vx {

namespace {

constexpr std::size_t kTaillePrefixe = 4;

IChiffreur& ChiffreurExige(IChiffreur* AChiffreur) {
    if (!AChiffreur) throw Exception(Type_ChaineChiffree_RS_ChiffreurNonAssigne);
    return *AChiffreur;
}

IFournisseurChiffreurs& FournisseurExige(IFournisseurChiffreurs* AFournisseur) {
    if (!AFournisseur) throw Exception(Type_ChaineChiffree_RS_ChiffreurNonAssigne);
    return *AFournisseur;
}

using plateforme::OctetsSecrets;
using plateforme::TexteSecret;

}  // namespace

Octets TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(StringView ATexte,
                                                            IChiffreur* AChiffreur) {
    const TexteSecret texte(Trim(ATexte));
    if (texte.empty()) return {};
    IChiffreur& chiffreur = ChiffreurExige(AChiffreur);
    const OctetsSecrets utf8 = ClairUtf8(texte);
    OctetsSecrets clair;
    clair.Reserver(kTaillePrefixe + utf8.size());
    const std::uint32_t prefixe = NombreAleatoire::NombreAleatoire32();
    std::uint8_t octetsPrefixe[kTaillePrefixe];
    PetitBoutiste::Ecrire32(octetsPrefixe, prefixe);
    clair.Ajouter(octetsPrefixe, kTaillePrefixe);
    clair.Ajouter(utf8.data(), utf8.size());
    return chiffreur.Chiffrer(clair.Valeur());
}

String TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(const Octets& AValeur,
                                                              IChiffreur* AChiffreur) {
    if (AValeur.empty()) return {};
    const OctetsSecrets clair(ChiffreurExige(AChiffreur).Dechiffrer(AValeur));
    if (clair.size() < kTaillePrefixe) throw CreerExceptionEchecChiffrement();
    return Utf8VersUtf16(clair.data() + kTaillePrefixe, clair.size() - kTaillePrefixe);
}

int TypeValeurChaineChiffree::ComparerTextesChiffres(const Octets& AGauche, const Octets& ADroite,
                                                     IChiffreur* AChiffreur) {
    // Values are copied where the original shared one array: equal bytes
    // stand for the same array (and can only hold the same text).
    if (&AGauche == &ADroite || AGauche == ADroite) return 0;
    const TexteSecret gauche(DechiffrerTexteAvecChiffreur(AGauche, AChiffreur));
    const TexteSecret droite(DechiffrerTexteAvecChiffreur(ADroite, AChiffreur));
    const int r = ComparerSelonLocale(gauche, droite, {TOptionComparaison::ocIgnorerCasse});
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

TypeChaineChiffree CreerChaineChiffree(StringView ATexte, IFournisseurChiffreurs* AFournisseur,
                                       bool ADonneesStockees) {
    const PChiffreur chiffreur = FournisseurExige(AFournisseur).ChiffreurNormal(ADonneesStockees);
    return TypeChaineChiffree::CreateValChiffree(
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(ATexte, chiffreur.get()));
}

TypeChaineChiffreeSensible CreerChaineChiffreeSensible(StringView ATexte,
                                                       IFournisseurChiffreurs* AFournisseur,
                                                       bool ADonneesStockees) {
    const PChiffreur chiffreur = FournisseurExige(AFournisseur).ChiffreurSensible(ADonneesStockees);
    return TypeChaineChiffreeSensible::CreateValChiffree(
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(ATexte, chiffreur.get()));
}

String DechiffrerChaineChiffree(const TypeChaineChiffree& AValeur,
                                IFournisseurChiffreurs* AFournisseur, bool ADonneesStockees) {
    const PChiffreur chiffreur = FournisseurExige(AFournisseur).ChiffreurNormal(ADonneesStockees);
    return TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(AValeur.FValeurChiffree,
                                                                  chiffreur.get());
}

String DechiffrerChaineChiffreeSensible(const TypeChaineChiffreeSensible& AValeur,
                                        IFournisseurChiffreurs* AFournisseur,
                                        bool ADonneesStockees) {
    const PChiffreur chiffreur = FournisseurExige(AFournisseur).ChiffreurSensible(ADonneesStockees);
    return TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(AValeur.FValeurChiffree,
                                                                  chiffreur.get());
}

int ComparerChainesChiffrees(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                             IFournisseurChiffreurs* AFournisseur) {
    const PChiffreur chiffreur = FournisseurExige(AFournisseur).ChiffreurNormal(false);
    return TypeValeurChaineChiffree::ComparerTextesChiffres(
        AGauche.FValeurChiffree, ADroite.FValeurChiffree, chiffreur.get());
}

int ComparerChainesChiffreesSensibles(const TypeChaineChiffreeSensible& AGauche,
                                      const TypeChaineChiffreeSensible& ADroite,
                                      IFournisseurChiffreurs* AFournisseur) {
    const PChiffreur chiffreur = FournisseurExige(AFournisseur).ChiffreurSensible(false);
    return TypeValeurChaineChiffree::ComparerTextesChiffres(
        AGauche.FValeurChiffree, ADroite.FValeurChiffree, chiffreur.get());
}

int TComparateurChaineChiffree_::Comparer(const void* A, const void* B) {
    const PChiffreur chiffreur = ObtenirChiffreur();
    return TypeValeurChaineChiffree::ComparerTextesChiffres(
        static_cast<const TypeChaineChiffree*>(A)->FValeurChiffree,
        static_cast<const TypeChaineChiffree*>(B)->FValeurChiffree, chiffreur.get());
}

}  // namespace vx

namespace vx {

PTypeInfo TypeInfo_TypeChaineChiffree() {
    static const TTypeInfo t = DescriptionValeurChiffree<TypeChaineChiffree>(u"TypeChaineChiffree");
    return &t;
}

PTypeInfo TypeInfo_TypeChaineChiffreeSensible() {
    static const TTypeInfo t =
        DescriptionValeurChiffree<TypeChaineChiffreeSensible>(u"TypeChaineChiffreeSensible");
    return &t;
}

}  // namespace vx
