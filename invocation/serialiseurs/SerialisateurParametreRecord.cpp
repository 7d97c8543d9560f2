#include "invocation/serialiseurs/SerialisateurParametreRecord.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "serialisation/formats/FormatsSerialisation.h"

namespace vx {

std::int64_t Arrondir(std::int64_t APosition, std::int64_t AAlignement) {
    if (AAlignement < 2) return APosition;
    return (APosition + AAlignement - 1) / AAlignement * AAlignement;
}

namespace {

std::uint8_t* Decaler(void* AAdresse, std::int32_t AOffset) {
    return static_cast<std::uint8_t*>(AAdresse) + AOffset;
}
const std::uint8_t* Decaler(const void* AAdresse, std::int32_t AOffset) {
    return static_cast<const std::uint8_t*>(AAdresse) + AOffset;
}

std::int32_t EnTaille(std::int64_t AValeur) {
    // A layout beyond 2 GB only comes from a malformed description.
    if (AValeur > std::numeric_limits<std::int32_t>::max())
        throw Exception(Stream_RS_ErreurLecture);
    return static_cast<std::int32_t>(AValeur);
}

}  // namespace

TSerialisateurParametreRecord::TSerialisateurParametreRecord(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

TSerialisateurParametreRecord::~TSerialisateurParametreRecord() {
    FChamps.Vider();
}

void TSerialisateurParametreRecord::Completer() {
    for (const Possede<TInfoParametreServiceInvocable>& c : FChamps.FInfoParametres)
        c->OffsetMemoire = c->Offset;
    FTailleMemoire = FInfoEnregistrement.TailleTotale;
    FAlignementMemoire = 1;
    for (const Possede<TInfoParametreServiceInvocable>& c : FChamps.FInfoParametres)
        FAlignementMemoire =
            std::max(FAlignementMemoire, c->GetSerialisateur()->AlignementMemoire());
    DeterminerCompactage();
    CalculerDisposition(false);
}

void TSerialisateurParametreRecord::DeterminerCompactage() {
    std::int64_t pos = 0;
    std::int32_t alignementMax = 1;
    int decision = 0;  // 0 undecided, 1 packed, -1 not packed
    auto tester = [&](std::int64_t AReel, std::int64_t ANaturel) {
        if (decision != 0 || ANaturel == pos) return;
        if (AReel == ANaturel)
            decision = -1;
        else if (AReel == pos)
            decision = 1;
    };
    for (const Possede<TInfoParametreServiceInvocable>& c : FChamps.FInfoParametres) {
        alignementMax = std::max(alignementMax, c->Alignement());
        tester(c->Offset, Arrondir(pos, c->Alignement()));
        pos = static_cast<std::int64_t>(c->Offset) + c->Taille();
    }
    tester(FInfoEnregistrement.TailleTotale, Arrondir(pos, alignementMax));
    FCompacte = decision == 1;
}

void TSerialisateurParametreRecord::CalculerDisposition(bool AMemoireNaturelle) {
    std::int64_t pos = 0;
    std::int64_t posMemoire = 0;
    FAlignement = 1;
    std::int32_t alignementMax = 1;
    std::int32_t alignementMemoire = 1;
    for (const Possede<TInfoParametreServiceInvocable>& c : FChamps.FInfoParametres) {
        ISerialisateurParametre* s = c->GetSerialisateur();
        // A field without serialiser only comes from a malformed description.
        if (!s) throw Exception(Stream_RS_ErreurLecture);
        c->Offset = EnTaille(FCompacte ? pos : Arrondir(pos, s->Alignement()));
        pos = static_cast<std::int64_t>(c->Offset) + s->Taille();
        alignementMax = std::max(alignementMax, s->Alignement());
        if (AMemoireNaturelle) {
            alignementMemoire = std::max(alignementMemoire, s->AlignementMemoire());
            c->OffsetMemoire = EnTaille(Arrondir(posMemoire, s->AlignementMemoire()));
            posMemoire = static_cast<std::int64_t>(c->OffsetMemoire) + s->TailleMemoire();
        }
    }
    FAlignement = FCompacte ? 1 : alignementMax;
    FTaille = EnTaille(FCompacte ? pos : Arrondir(pos, FAlignement));
    if (AMemoireNaturelle) {
        FAlignementMemoire = alignementMemoire;
        FTailleMemoire = EnTaille(Arrondir(posMemoire, alignementMemoire));
    }
}

bool TSerialisateurParametreRecord::EstGere() {
    return std::any_of(
        FChamps.FInfoParametres.begin(), FChamps.FInfoParametres.end(),
        [](const Possede<TInfoParametreServiceInvocable>& c) { return c->EstGere(); });
}

void TSerialisateurParametreRecord::InitialiserValeur(void* AAdresse) {
    std::memset(AAdresse, 0, static_cast<std::size_t>(FTailleMemoire));
    for (const Possede<TInfoParametreServiceInvocable>& c : FChamps.FInfoParametres)
        c->GetSerialisateur()->InitialiserValeur(Decaler(AAdresse, c->OffsetMemoire));
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(StringView ANom) {
    auto* conteneur = new TConteneurParametreRecord(ANom, static_cast<std::size_t>(FTailleMemoire));
    InitialiserValeur(conteneur->GetAdresseValeur());
    conteneur->DimensionnerSousConteneurs(FChamps.Nombre());
    for (std::int32_t i = 0; i < FChamps.Nombre(); ++i)
        conteneur->SetSousConteneurs(i, FChamps.Get(i)->CreerConteneur());
    return conteneur;
}

void TSerialisateurParametreRecord::LibererConteneur(TConteneurParametre* AConteneur,
                                                     bool ALiberer) {
    for (std::int32_t i = 0; i < FChamps.Nombre(); ++i)
        FChamps.Get(i)->LibererConteneur(AConteneur->GetSousConteneurs(i), ALiberer);
    AConteneur->DimensionnerSousConteneurs(0);
    TSerialisateurParametre::LibererConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreRecord::CopierValeur(const void* ASource, void* ADestination,
                                                 bool ALiberer) {
    if (ASource == ADestination) return;
    for (const Possede<TInfoParametreServiceInvocable>& c : FChamps.FInfoParametres)
        c->CopierValeur(Decaler(ASource, c->OffsetMemoire), Decaler(ADestination, c->OffsetMemoire),
                        ALiberer);
}

void TSerialisateurParametreRecord::FinaliserValeur(void* AAdresse, bool ALiberer) {
    for (const Possede<TInfoParametreServiceInvocable>& c : FChamps.FInfoParametres)
        c->FinaliserValeur(Decaler(AAdresse, c->OffsetMemoire), ALiberer);
}

void TSerialisateurParametreRecord::SerialiserValeur(TConteneurParametre* AConteneur,
                                                     IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat,
                                                     bool AEnPlace) {
    void* valeur = AConteneur->GetAdresseValeur();
    for (std::int32_t i = 0; i < FChamps.Nombre(); ++i) {
        TInfoParametreServiceInvocable* c = FChamps.Get(i);
        c->CopierValeur(Decaler(valeur, c->OffsetMemoire),
                        AConteneur->GetSousConteneurs(i)->GetAdresseValeur(), false);
    }
    for (std::int32_t i = 0; i < FChamps.Nombre(); ++i)
        FChamps.Get(i)->SerialiserValeur(AConteneur->GetSousConteneurs(i), AFormateur, AFormat,
                                         AEnPlace);
}

void TSerialisateurParametreRecord::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                       IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation AFormat,
                                                       bool AEnPlace) {
    void* valeur = AConteneur->GetAdresseValeur();
    for (std::int32_t i = 0; i < FChamps.Nombre(); ++i) {
        TInfoParametreServiceInvocable* c = FChamps.Get(i);
        TConteneurParametre* sous = AConteneur->GetSousConteneurs(i);
        c->DeserialiserValeur(sous, AFormateur, AFormat, AEnPlace);
        c->CopierValeur(sous->GetAdresseValeur(), Decaler(valeur, c->OffsetMemoire), false);
    }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteBoolean(FCompacte);
    FChamps.Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) {
    FCompacte = AFormateur->ReadBoolean();
    FChamps.Deserialiser(AFormateur, AFormat);
    CalculerDisposition(true);
}

void TSerialisateurParametreRecord::SerialiserGeneriqueV1(IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteInteger(FTaille);
    FChamps.SerialiserElements(AFormateur, AFormat,
                               TFSSerialisationGeneriqueV1SousParametre::Classe());
}

void TSerialisateurParametreRecord::DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                                            TypeClasseFormatSerialisation AFormat) {
    (void)AFormateur->ReadInteger();  // computed again from the fields
    FCompacte = false;
    FChamps.Deserialiser(AFormateur, AFormat, TFSSerialisationGeneriqueV1SousParametre::Classe());
    CalculerDisposition(true);
}

void TSerialisateurParametreRecord::Decrire(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
    EcrireElementTrace(F, u"Taille", [&] { F->WriteInteger(FTaille); });
    EcrireElementTrace(F, u"InfoChamps", [&] { FChamps.SerialiserPourTrace(F, AFormat); });
}

}  // namespace vx
