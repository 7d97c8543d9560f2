#include "invocation/descriptions/InfoParametreServiceInvocable.h"

#include <cstring>

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "invocation/conteneurs/ConteneurParametre.h"
#include "invocation/descriptions/DeclarationSerialisateurs.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/LimitesBinaires.h"
#include "serialisation/formatters/ValeursTypees.h"
#include "serialisation/xml/SerialisationXml.h"

namespace vx {

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable() : Implements(false) {}

void TInfoParametreServiceInvocable::SetSerialisateur(
    const RefPtr<ISerialisateurParametre>& ASerialisateur) {
    if (ASerialisateur && FSerialisateur && !ASerialisateur->EstCompatible(FSerialisateur.get()))
        throw Exception(InfoParametreServiceInvocable_RS_SerialisateursIncompatibles);
    FSerialisateur = ASerialisateur;
}

bool TInfoParametreServiceInvocable::EstIndirectDansTrame() const {
    if (Contient(Modes, mpParReference) || EstGere()) return true;
    // A result returned in a register has the 8-byte result place.
    const std::int64_t place = Offset == 0 ? 8 : TailleDansPile();
    return FSerialisateur->TailleMemoire() > place;
}

void* TInfoParametreServiceInvocable::GetAdresseValeur(void* ATrame) const {
    auto* place = static_cast<std::uint8_t*>(ATrame) + Offset;
    if (EstIndirectDansTrame()) {
        void* adresse;
        std::memcpy(&adresse, place, sizeof adresse);
        return adresse;
    }
    return place;
}

void TInfoParametreServiceInvocable::SetAdresseValeur(void* ATrame, void* AAdresse) const {
    std::memcpy(static_cast<std::uint8_t*>(ATrame) + Offset, &AAdresse, sizeof AAdresse);
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneur() const {
    return FSerialisateur->CreerConteneur(Nom);
}

void TInfoParametreServiceInvocable::CopierValeur(const void* ASource, void* ADestination,
                                                  bool ALiberer) const {
    FSerialisateur->CopierValeur(ASource, ADestination, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::DeplacerValeur(void* ASource, void* ADestination,
                                                    bool ALiberer) const {
    FSerialisateur->DeplacerValeur(ASource, ADestination, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::FinaliserValeur(void* AAdresse, bool ALiberer) const {
    FSerialisateur->FinaliserValeur(AAdresse, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::LibererConteneur(TConteneurParametre* AConteneur,
                                                      bool ALiberer) const {
    FSerialisateur->LibererConteneur(AConteneur, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::SerialiserValeur(TConteneurParametre* AConteneur,
                                                      IFormatter* AFormateur,
                                                      TypeClasseFormatSerialisation AFormat,
                                                      bool AEnPlace) const {
    FSerialisateur->SerialiserValeur(AConteneur, AFormateur, AFormat, AEnPlace);
}

void TInfoParametreServiceInvocable::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                        IFormatter* AFormateur,
                                                        TypeClasseFormatSerialisation AFormat,
                                                        bool AEnPlace) const {
    FSerialisateur->DeserialiserValeur(AConteneur, AFormateur, AFormat, AEnPlace);
}

std::int32_t TInfoParametreServiceInvocable::Taille() const {
    return FSerialisateur->Taille();
}
std::int32_t TInfoParametreServiceInvocable::Alignement() const {
    return FSerialisateur->Alignement();
}
bool TInfoParametreServiceInvocable::EstGere() const {
    return FSerialisateur->EstGere();
}

std::int32_t TInfoParametreServiceInvocable::NombreEmplacements() const {
    return FSerialisateur->NombreEmplacements();
}

bool TInfoParametreServiceInvocable::EstFlottantEnRegistre() const {
    return !Contient(Modes, mpParReference) && FSerialisateur->EstFlottant();
}

bool TInfoParametreServiceInvocable::EstTailleRegistre() const {
    const std::int32_t t = Taille();
    return t == 1 || t == 2 || t == 4 || t == 8;
}

bool TInfoParametreServiceInvocable::EstTaillePetite() const {
    const std::int32_t t = Taille();
    return t >= 1 && t <= 4;
}

void TInfoParametreServiceInvocable::LireSerialisateur(IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation AFormat) {
    DeclarerSerialisateursParametres();  // their names must be known before any is read
    // Only serialisers may stand here, whatever class the stream names: no
    // other class is even made.
    RefPtr<IInterface> lu =
        AFormateur->ReadInterfaceDeClasse(&ClasseSerialisateursParametres(), AFormat);
    RefPtr<ISerialisateurParametre> serialisateur = Supports<ISerialisateurParametre>(lu);
    if (lu && !serialisateur) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
    FSerialisateur = serialisateur;
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteString(Nom);
    AFormateur->WriteByte(ModesAPriori);
    AFormateur->WriteInterface(FSerialisateur.get(), AFormat);
    AFormateur->WriteBoolean(NePasLibererLaValeur);
    AFormateur->WriteBoolean(PlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat) {
    Nom = AFormateur->ReadString();
    ModesAPriori = AFormateur->ReadByte();
    LireSerialisateur(AFormateur, AFormat);
    NePasLibererLaValeur = AFormateur->ReadBoolean();
    PlusieursParametres = AFormateur->ReadBoolean();
}

void TInfoParametreServiceInvocable::SerialiserV1(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat,
                                                  std::int32_t AOffset) {
    AFormateur->WriteString(Nom);
    AFormateur->WriteInteger(AOffset);
    AFormateur->WriteByte(Modes);
    AFormateur->WriteInterface(FSerialisateur.get(), AFormat);
    AFormateur->WriteBoolean(NePasLibererLaValeur);
    AFormateur->WriteBoolean(PlusieursParametres);
}

void TInfoParametreServiceInvocable::DeserialiserV1(IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation AFormat) {
    Nom = AFormateur->ReadString();
    (void)AFormateur->ReadInteger();  // the writer's layout; ours is computed again
    ModesAPriori = AFormateur->ReadByte();
    LireSerialisateur(AFormateur, AFormat);
    NePasLibererLaValeur = AFormateur->ReadBoolean();
    PlusieursParametres = AFormateur->ReadBoolean();
}

void TInfoParametreServiceInvocable::SerialiserGeneriqueV1(IFormatter* AFormateur,
                                                           TypeClasseFormatSerialisation AFormat) {
    SerialiserV1(AFormateur, AFormat, Offset == 0 ? 0 : Offset - 8);
}

void TInfoParametreServiceInvocable::DeserialiserGeneriqueV1(
    IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    DeserialiserV1(AFormateur, AFormat);
}

void TInfoParametreServiceInvocable::SerialiserSousParametre(
    IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    SerialiserV1(AFormateur, AFormat, Offset);
}

void TInfoParametreServiceInvocable::DeserialiserSousParametre(
    IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    DeserialiserV1(AFormateur, AFormat);
}

namespace {

void EcrireModes(IFormatter* F, StringView ANom, TypeModesParametre AModes) {
    EcrireElementTrace(F, ANom, [&] {
        for (std::uint8_t m = mpEntrant; m <= mpRegles32En64; ++m) {
            const auto mode = static_cast<TypeModeParametre>(m);
            if (Contient(AModes, mode))
                EcrireElementTrace(F, u"Mode", [&] { EcrireValeur(F, mode); });
        }
    });
}

}  // namespace

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter* F,
                                                         TypeClasseFormatSerialisation AFormat) {
    EcrireElementTrace(F, u"Classe", [&] { F->WriteString(ClassType().Nom); });
    EcrireElementTrace(F, u"Nom", [&] { F->WriteString(Nom); });
    EcrireElementTrace(F, u"Offset", [&] { F->WriteInteger(Offset); });
    EcrireModes(F, u"ModesAPriori", ModesAPriori);
    EcrireModes(F, u"Modes", Modes);
    EcrireElementTrace(F, u"Serialisateur", [&] { AFormat->Serialiser(FSerialisateur.get(), F); });
    EcrireElementTrace(F, u"NePasLibererLaValeur", [&] { F->WriteBoolean(NePasLibererLaValeur); });
    EcrireElementTrace(F, u"PlusieursParametres", [&] { F->WriteBoolean(PlusieursParametres); });
}

// --- Lists --------------------------------------------------------------------

std::int32_t LireCompte(IFormatter* AFormateur, std::int64_t AOctetsParElement) {
    const std::int32_t n = AFormateur->ReadInteger();
    bool admis = n >= 0;
    if (admis && AFormateur->GetFlux())
        admis =
            LimitesBinaires::CompteTient(n, static_cast<std::uint64_t>(AOctetsParElement),
                                         LimitesBinaires::OctetsRestants(*AFormateur->GetFlux()));
    if (!admis) throw Exception(Stream_RS_ErreurLecture);
    return n;
}

std::int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(std::int32_t ANombre) {
    const std::int32_t premier = Nombre();
    for (std::int32_t i = 0; i < ANombre; ++i)
        FInfoParametres.push_back(CreerPossede<TInfoParametreServiceInvocable>());
    return premier;
}

void TypeListeInfoParametresServiceInvocable::Vider() {
    for (Possede<TInfoParametreServiceInvocable>& p : FInfoParametres) p.reset();
    FInfoParametres.clear();
}

void TypeListeInfoParametresServiceInvocable::Serialiser(
    IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    SerialiserElements(AFormateur, AFormat, AFormat);
}

void TypeListeInfoParametresServiceInvocable::SerialiserElements(
    IFormatter* AFormateur, TypeClasseFormatSerialisation,
    TypeClasseFormatSerialisation AFormatElements) const {
    AFormateur->WriteInteger(Nombre());
    for (const Possede<TInfoParametreServiceInvocable>& p : FInfoParametres)
        AFormatElements->Serialiser(p->CommeInterface(), AFormateur);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(
    IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
    TypeClasseFormatSerialisation AFormatElements) {
    if (!AFormatElements) AFormatElements = AFormat;
    Vider();
    // A description takes at least its name's count and five more bytes.
    const std::int32_t n = LireCompte(AFormateur, 9);
    CreerInfoParametres(n);
    for (const Possede<TInfoParametreServiceInvocable>& p : FInfoParametres)
        AFormatElements->Deserialiser(p->CommeInterface(), AFormateur);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(
    IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    for (const Possede<TInfoParametreServiceInvocable>& p : FInfoParametres)
        EcrireElementTrace(AFormateur, u"Parametre",
                           [&] { AFormat->Serialiser(p->CommeInterface(), AFormateur); });
}

}  // namespace vx
