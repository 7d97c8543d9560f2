#include "invocation/descriptions/InfoServiceInvocable.h"

#include "foundation/text/Collation.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/ValeursTypees.h"

namespace vx {

TInfoServiceInvocable::TInfoServiceInvocable(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

TInfoServiceInvocable::~TInfoServiceInvocable() {
    SetNombreMethodes(0);
}

void TInfoServiceInvocable::SetNombreMethodes(std::int32_t ANombre) {
    const auto n = static_cast<std::size_t>(ANombre < 0 ? 0 : ANombre);
    while (FMethodes.size() > n) {
        FMethodes.pop_back();
    }
    while (FMethodes.size() < n) FMethodes.push_back(CreerPossede<TInfoMethodeServiceInvocable>());
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetMethode(std::int32_t AIndice) {
    return FMethodes[static_cast<std::size_t>(AIndice)].get();
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetMethodeParNom(StringView ANom) {
    for (const Possede<TInfoMethodeServiceInvocable>& m : FMethodes)
        if (ComparerSelonLocale(m->Nom, ANom,
                                TOptionsComparaison{TOptionComparaison::ocIgnorerCasse}) == 0)
            return m.get();
    return nullptr;
}

bool TInfoServiceInvocable::AucunParametreSortie(bool ACompterVariables) {
    for (const Possede<TInfoMethodeServiceInvocable>& m : FMethodes)
        for (const Possede<TInfoParametreServiceInvocable>& p : m->Parametres.FInfoParametres)
            if (Contient(p->Modes, mpSortant) &&
                (ACompterVariables || !Contient(p->Modes, mpEntrant)))
                return false;
    return true;
}

void TInfoServiceInvocable::LireMethodes(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
    // A method takes at least its name's count and ten more bytes.
    SetNombreMethodes(0);
    SetNombreMethodes(LireCompte(F, 14));
    for (const Possede<TInfoMethodeServiceInvocable>& m : FMethodes)
        AFormat->Deserialiser(m->CommeInterface(), F);
}

void TInfoServiceInvocable::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
    F->WriteGUID(GuidService);
    F->WriteString(NomService);
    F->WriteInteger(AutorisationsSpeciales);
    F->WriteInteger(GetNombreMethodes());
    for (const Possede<TInfoMethodeServiceInvocable>& m : FMethodes)
        AFormat->Serialiser(m->CommeInterface(), F);
}

void TInfoServiceInvocable::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
    GuidService = F->ReadGUID();
    NomService = F->ReadString();
    AutorisationsSpeciales = F->ReadInteger();
    LireMethodes(F, AFormat);
}

void TInfoServiceInvocable::SerialiserGeneriqueV1(IFormatter* F,
                                                  TypeClasseFormatSerialisation AFormat) {
    F->WriteGUID(GuidService);
    F->WriteString(NomService);
    F->WriteInteger(GetNombreMethodes());
    for (const Possede<TInfoMethodeServiceInvocable>& m : FMethodes)
        AFormat->Serialiser(m->CommeInterface(), F);
}

void TInfoServiceInvocable::DeserialiserGeneriqueV1(IFormatter* F,
                                                    TypeClasseFormatSerialisation AFormat) {
    GuidService = F->ReadGUID();
    NomService = F->ReadString();
    AutorisationsSpeciales = 256;
    LireMethodes(F, AFormat);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter* F,
                                                TypeClasseFormatSerialisation AFormat) {
    EcrireElementTrace(F, u"GuidService", [&] { F->WriteGUID(GuidService); });
    EcrireElementTrace(F, u"NomService", [&] { F->WriteString(NomService); });
    EcrireElementTrace(F, u"AutorisationsSpeciales",
                       [&] { F->WriteInteger(AutorisationsSpeciales); });
    EcrireElementTrace(F, u"Methodes", [&] {
        for (const Possede<TInfoMethodeServiceInvocable>& m : FMethodes)
            EcrireElementTrace(F, u"Methode", [&] { AFormat->Serialiser(m->CommeInterface(), F); });
    });
}

}  // namespace vx
