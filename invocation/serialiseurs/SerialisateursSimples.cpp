#include "invocation/serialiseurs/SerialisateursSimples.h"

#include <cstring>
#include <map>
#include <mutex>

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "serialisation/formats/CustomFormatSerialisation.h"

namespace vx {

// --- Raw ----------------------------------------------------------------------

TSerialisateurParametreRaw::TSerialisateurParametreRaw(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

TSerialisateurParametreRaw::TSerialisateurParametreRaw(std::int32_t ATailleUtile,
                                                       std::int32_t AAlignement)
    : Implements(true) {
    DefinirTailleUtile(ATailleUtile);
    FAlignement = AAlignement == -1 ? ATailleUtile : AAlignement;
}

void TSerialisateurParametreRaw::DefinirTailleUtile(std::int32_t ATailleUtile) {
    if (ATailleUtile < 0) throw Exception(Stream_RS_ErreurLecture);
    FTailleUtile = ATailleUtile;
    if (ATailleUtile >= 8)
        FTaille = ATailleUtile;
    else if (ATailleUtile > 4)
        FTaille = 8;
    else if (ATailleUtile > 2)
        FTaille = 4;
    else if (ATailleUtile > 1)
        FTaille = 2;
    else
        FTaille = 1;
}

std::int32_t TSerialisateurParametreRaw::AlignementMemoire() {
    const std::int32_t a = FAlignement;
    return (a == 1 || a == 2 || a == 4 || a == 8 || a == 16) ? a : 1;
}

TConteneurParametre* TSerialisateurParametreRaw::CreerConteneur(StringView ANom) {
    return new TConteneurParametreRaw(ANom, static_cast<std::size_t>(FTaille));
}

void TSerialisateurParametreRaw::CopierValeur(const void* ASource, void* ADestination, bool) {
    if (ASource != ADestination)
        std::memmove(ADestination, ASource, static_cast<std::size_t>(FTailleUtile));
}

void TSerialisateurParametreRaw::FinaliserValeur(void* AAdresse, bool) {
    std::memset(AAdresse, 0, static_cast<std::size_t>(FTailleUtile));
}

void TSerialisateurParametreRaw::SerialiserValeur(TConteneurParametre* AConteneur,
                                                  IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation, bool) {
    AFormateur->WriteRaw(AConteneur->GetAdresseValeur(), static_cast<std::uint32_t>(FTailleUtile));
}

void TSerialisateurParametreRaw::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                    IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation, bool) {
    auto* valeur = static_cast<std::uint8_t*>(AConteneur->GetAdresseValeur());
    AFormateur->ReadRaw(valeur, static_cast<std::uint32_t>(FTailleUtile));
    if (FTaille > FTailleUtile)
        std::memset(valeur + FTailleUtile, 0, static_cast<std::size_t>(FTaille - FTailleUtile));
    if (FBooleen && FTailleUtile == 1) valeur[0] = valeur[0] != 0 ? 1 : 0;
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteInteger(FTailleUtile);
    AFormateur->WriteInteger(FAlignement);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation) {
    DefinirTailleUtile(AFormateur->ReadInteger());
    FAlignement = AFormateur->ReadInteger();
}

void TSerialisateurParametreRaw::SerialiserGeneriqueV1(IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation) {
    AFormateur->WriteInteger(FTailleUtile);
}

void TSerialisateurParametreRaw::DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                                         TypeClasseFormatSerialisation) {
    DefinirTailleUtile(AFormateur->ReadInteger());
    FAlignement = FTaille;
}

void TSerialisateurParametreRaw::Decrire(IFormatter* F, TypeClasseFormatSerialisation) {
    EcrireElementTrace(F, u"TailleUtile", [&] { F->WriteInteger(FTailleUtile); });
    EcrireElementTrace(F, u"Taille", [&] { F->WriteInteger(FTaille); });
    EcrireElementTrace(F, u"Alignement", [&] { F->WriteInteger(FAlignement); });
}

// --- String -------------------------------------------------------------------

void TSerialisateurParametreString::SerialiserValeur(TConteneurParametre* AConteneur,
                                                     IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation, bool) {
    AFormateur->WriteString(Valeur(AConteneur));
}

void TSerialisateurParametreString::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                       IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation, bool) {
    Valeur(AConteneur) = AFormateur->ReadString();
}

// --- Interface ----------------------------------------------------------------

namespace {

std::mutex& VerrouClassesAttendues() {
    static std::mutex verrou;
    return verrou;
}

std::map<TGUID, TClass>& ClassesAttendues() {
    static std::map<TGUID, TClass> classes;
    return classes;
}

}  // namespace

void DefinirClasseAttendueInterface(const TGUID& AGuid, TClass AClasse) {
    std::lock_guard verrou(VerrouClassesAttendues());
    if (AClasse)
        ClassesAttendues()[AGuid] = AClasse;
    else
        ClassesAttendues().erase(AGuid);
}

TClass ClasseAttendueInterface(const TGUID& AGuid) {
    std::lock_guard verrou(VerrouClassesAttendues());
    auto it = ClassesAttendues().find(AGuid);
    return it == ClassesAttendues().end() ? nullptr : it->second;
}

// An interface reference takes its 8-byte place in records and arrays too.
static_assert(sizeof(RefPtr<IInterface>) == 8 && alignof(RefPtr<IInterface>) == 8);

TSerialisateurParametreInterface::TSerialisateurParametreInterface(bool ALibererSurDernierRelease)
    : TSerialisateurParametreValeur(ALibererSurDernierRelease) {}

TSerialisateurParametreInterface::TSerialisateurParametreInterface(const TGUID& AGuid)
    : TSerialisateurParametreValeur(true), FGuid(AGuid) {}

void TSerialisateurParametreInterface::SerialiserValeur(TConteneurParametre* AConteneur,
                                                        IFormatter* AFormateur,
                                                        TypeClasseFormatSerialisation AFormat,
                                                        bool AEnPlace) {
    IInterface* valeur = Valeur(AConteneur).get();
    if (!AEnPlace)
        AFormateur->WriteInterface(valeur, AFormat);
    else if (valeur)
        AFormat->Serialiser(valeur, AFormateur);
}

void TSerialisateurParametreInterface::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                          IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation AFormat,
                                                          bool AEnPlace) {
    RefPtr<IInterface>& valeur = Valeur(AConteneur);
    if (AEnPlace) {
        if (valeur) AFormat->Deserialiser(valeur.get(), AFormateur);
        return;
    }
    const TClass attendue = ClasseAttendueInterface(FGuid);
    RefPtr<IInterface> lu = attendue ? AFormateur->ReadInterfaceDeClasse(attendue, AFormat)
                                     : AFormateur->ReadInterface(AFormat);
    void* demande = nullptr;
    if (lu && lu->QueryInterface(FGuid, &demande) == S_OK)
        valeur = RefPtr<IInterface>::Adopter(static_cast<IInterface*>(demande));
    else
        valeur.reset();
}

bool TSerialisateurParametreInterface::EstCompatible(ISerialisateurParametre* AAutre) {
    if (!TSerialisateurParametre::EstCompatible(AAutre)) return false;
    RefPtr<ISerialisateurParametreInterface> autre =
        Supports<ISerialisateurParametreInterface>(AAutre);
    return autre && autre->GetGuid() == FGuid;
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation) {
    AFormateur->WriteGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation) {
    FGuid = AFormateur->ReadGUID();
}

void TSerialisateurParametreInterface::Decrire(IFormatter* F, TypeClasseFormatSerialisation) {
    EcrireElementTrace(F, u"Guid", [&] { F->WriteGUID(FGuid); });
}

// --- Object -------------------------------------------------------------------

namespace {

TObject*& Objet(void* AAdresse) {
    return *static_cast<TObject**>(AAdresse);
}

}  // namespace

TConteneurParametre* TSerialisateurParametreObject::CreerConteneur(StringView ANom) {
    return new TConteneurParametreObjet(ANom);
}

void TSerialisateurParametreObject::CopierValeur(const void* ASource, void* ADestination,
                                                 bool ALiberer) {
    TObject* source = *static_cast<TObject* const*>(ASource);
    TObject*& destination = Objet(ADestination);
    if (source == destination) return;
    if (ALiberer) LibererObjet(destination);
    destination = source;
}

void TSerialisateurParametreObject::FinaliserValeur(void* AAdresse, bool ALiberer) {
    if (ALiberer) LibererObjet(Objet(AAdresse));
    Objet(AAdresse) = nullptr;
}

void TSerialisateurParametreObject::SerialiserValeur(TConteneurParametre* AConteneur,
                                                     IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat,
                                                     bool AEnPlace) {
    TObject* valeur = Objet(AConteneur->GetAdresseValeur());
    if (!AEnPlace)
        AFormateur->WriteObjet(valeur, AFormat);
    else if (valeur)
        AFormat->SerialiserAvecFormat(valeur, AFormateur);
}

void TSerialisateurParametreObject::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                       IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation AFormat,
                                                       bool AEnPlace) {
    TObject*& valeur = Objet(AConteneur->GetAdresseValeur());
    if (AEnPlace) {
        if (valeur) AFormat->DeserialiserAvecFormat(valeur, AFormateur);
        return;
    }
    valeur = AFormateur->ReadObjet(AFormat);
}

}  // namespace vx
