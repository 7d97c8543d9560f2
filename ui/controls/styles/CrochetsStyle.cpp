/*
 * Keeps one count per class name in a single registry, with two running totals: entries gained and
 * entries dropped. Guards add a naming when built and take it back when destroyed. Nothing is
 * locked, so calls must stay on one thread.
 */
#include "ui/controls/styles/CrochetsStyle.h"

#include <map>

namespace vx::CrochetsStyle {

namespace {

struct TInscription {
    String Crochet;
    int Nombre = 0;
};

struct TRegistre {
    // The transparent comparison lets find take a StringView without building a String.
    std::map<String, TInscription, std::less<>> Classes;
    int Enregistrements = 0;
    int Retraits = 0;
};

// Made at its first use, which comes before any guard's construction ends:
// it is destroyed after the last guard.
TRegistre& Registre() {
    static TRegistre registre;
    return registre;
}

}  // namespace

void Inscrire(StringView AClasse, StringView ACrochet) {
    TRegistre& r = Registre();
    auto position = r.Classes.find(AClasse);
    if (position == r.Classes.end())
        position = r.Classes.emplace(String(AClasse), TInscription{String(ACrochet), 0}).first;
    // The test sees the count before the increment: a first naming goes 0 to 1 and adds to the
    // total, a second goes 1 to 2 and does not.
    if (position->second.Nombre++ == 0) ++r.Enregistrements;
}

void Desinscrire(StringView AClasse) {
    TRegistre& r = Registre();
    const auto position = r.Classes.find(AClasse);
    if (position == r.Classes.end()) return;
    // With two namings, the first call goes 2 to 1 and returns; the next reaches 0 and erases the
    // entry, so a later naming may bring another hook.
    if (--position->second.Nombre > 0) return;
    r.Classes.erase(position);
    ++r.Retraits;
}

int NombreInscriptions(StringView AClasse) {
    const TRegistre& r = Registre();
    const auto position = r.Classes.find(AClasse);
    return position == r.Classes.end() ? 0 : position->second.Nombre;
}

std::optional<String> Crochet(StringView AClasse) {
    const TRegistre& r = Registre();
    const auto position = r.Classes.find(AClasse);
    if (position == r.Classes.end()) return std::nullopt;
    return position->second.Crochet;
}

int NombreEnregistrements() {
    return Registre().Enregistrements;
}
int NombreRetraits() {
    return Registre().Retraits;
}

}  // namespace vx::CrochetsStyle

namespace vx {

TInscriptionCrochetStyle::TInscriptionCrochetStyle(StringView AClasse, StringView ACrochet)
    : FClasse(AClasse) {
    CrochetsStyle::Inscrire(AClasse, ACrochet);
}

TInscriptionCrochetStyle::~TInscriptionCrochetStyle() {
    CrochetsStyle::Desinscrire(FClasse);
}

}  // namespace vx
