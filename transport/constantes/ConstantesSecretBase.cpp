#include "transport/constantes/ConstantesSecretBase.h"

#include <mutex>

#include "foundation/core/Exception.h"
#include "transport/constantes/ConstantesChiffrement.h"

namespace vx {

namespace {

struct Reglages {
    std::mutex Verrou;
    Octets Marqueur{kMarqueurSecretBaseParDefaut.begin(), kMarqueurSecretBaseParDefaut.end()};
    Octets Cle{kCleBaseIntegreeParDefaut.begin(), kCleBaseIntegreeParDefaut.end()};
    Octets Vecteur{kVecteurBaseIntegreParDefaut.begin(), kVecteurBaseIntegreParDefaut.end()};
};

Reglages& LesReglages() {
    static Reglages* reglages = new Reglages();
    return *reglages;
}

Octets Lire(Octets Reglages::*AValeur) {
    std::lock_guard verrou(LesReglages().Verrou);
    return LesReglages().*AValeur;
}

void Ecrire(Octets Reglages::*AValeur, const Octets& ANouvelle, const char16_t* ANom) {
    if (ANouvelle.size() != 16)
        throw EArgumentException(ConstantesChiffrement_RS_TailleIncorrecte_SD,
                                 {ANom, std::int64_t{16}});
    std::lock_guard verrou(LesReglages().Verrou);
    LesReglages().*AValeur = ANouvelle;
}

}  // namespace

Octets MarqueurSecretBase() {
    return Lire(&Reglages::Marqueur);
}
void DefinirMarqueurSecretBase(const Octets& AMarqueur) {
    Ecrire(&Reglages::Marqueur, AMarqueur, u"MarqueurSecretBase");
}

Octets CleBaseIntegree() {
    return Lire(&Reglages::Cle);
}
void DefinirCleBaseIntegree(const Octets& ACle) {
    Ecrire(&Reglages::Cle, ACle, u"CleBaseIntegree");
}

Octets VecteurBaseIntegre() {
    return Lire(&Reglages::Vecteur);
}
void DefinirVecteurBaseIntegre(const Octets& AVecteur) {
    Ecrire(&Reglages::Vecteur, AVecteur, u"VecteurBaseIntegre");
}

}  // namespace vx
