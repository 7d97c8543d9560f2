#include "transport/constantes/ConstantesChiffrement.h"

#include <mutex>

#include "foundation/core/Exception.h"

namespace vx {

namespace {

struct Reglages {
    std::mutex Verrou;
    Octets CleCanal{kCleCanalParDefaut.begin(), kCleCanalParDefaut.end()};
    Octets CleAuthentification{kCleAuthentificationFixe.begin(), kCleAuthentificationFixe.end()};
    Octet Masque = kMasqueChiffreurAESSerialisable;
    TypeGrainesChiffrement Graines = kGrainesChiffrementParDefaut;
    String Constante = kConstanteControlePasserelle;
};

Reglages& LesReglages() {
    static Reglages* reglages = new Reglages();
    return *reglages;
}

void VerifierTaille(std::size_t ATaille, std::size_t AAttendue, const char16_t* ANom) {
    if (ATaille != AAttendue)
        throw EArgumentException(ConstantesChiffrement_RS_TailleIncorrecte_SD,
                                 {ANom, static_cast<std::int64_t>(AAttendue)});
}

}  // namespace

Octets CleCanalParDefaut() {
    std::lock_guard verrou(LesReglages().Verrou);
    return LesReglages().CleCanal;
}

void DefinirCleCanalParDefaut(const Octets& ACle) {
    VerifierTaille(ACle.size(), kCleCanalParDefaut.size(), u"CleCanalParDefaut");
    std::lock_guard verrou(LesReglages().Verrou);
    LesReglages().CleCanal = ACle;
}

Octets CleAuthentificationFixe() {
    std::lock_guard verrou(LesReglages().Verrou);
    return LesReglages().CleAuthentification;
}

void DefinirCleAuthentificationFixe(const Octets& ACle) {
    VerifierTaille(ACle.size(), kCleAuthentificationFixe.size(), u"CleAuthentificationFixe");
    std::lock_guard verrou(LesReglages().Verrou);
    LesReglages().CleAuthentification = ACle;
}

Octet MasqueChiffreurAESSerialisable() {
    std::lock_guard verrou(LesReglages().Verrou);
    return LesReglages().Masque;
}

void DefinirMasqueChiffreurAESSerialisable(Octet AMasque) {
    std::lock_guard verrou(LesReglages().Verrou);
    LesReglages().Masque = AMasque;
}

TypeGrainesChiffrement GrainesChiffrement() {
    std::lock_guard verrou(LesReglages().Verrou);
    return LesReglages().Graines;
}

void DefinirGrainesChiffrement(const TypeGrainesChiffrement& AGraines) {
    std::lock_guard verrou(LesReglages().Verrou);
    LesReglages().Graines = AGraines;
}

String ConstanteControlePasserelle() {
    std::lock_guard verrou(LesReglages().Verrou);
    return LesReglages().Constante;
}

void DefinirConstanteControlePasserelle(const String& AConstante) {
    VerifierTaille(AConstante.size(), 20, u"ConstanteControlePasserelle");
    std::lock_guard verrou(LesReglages().Verrou);
    LesReglages().Constante = AConstante;
}

}  // namespace vx
