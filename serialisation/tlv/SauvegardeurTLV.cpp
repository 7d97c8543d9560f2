// The TLV form of a property tree. All integers are little-endian; lengths
// and counts are signed 32-bit.
//
//   block    := "TLVtlv" (54 4C 56 74 6C 76)  count:int32 (>= 0)  entry{count}
//   entry    := nameLen:int32 (> 0)  name:UTF-8{nameLen}  tag:uint8  body
//   body     := block                              when tag = 6 (nested tree)
//             | valueLen:int32 (>= 0)  value{valueLen}   for every other tag
//
//   tag  kind          valueLen  value
//   0    tvInteger     4         int32
//   1    tvCardinal    4         uint32
//   2    tvInt64       8         int64
//   3    tvDouble      8         IEEE 754 binary64
//   4    tvString      any       UTF-8, no byte-order mark, no terminator
//   5    tvBoolean     1         0 = false, anything else true
//   7    tvSet         32        element n = bit (n mod 8) of byte (n div 8)
//   8    tvBlob        any       the bytes
//   9    tvTDateTime   8         binary64, days since 1899-12-30
//
// Entries come in the order of their level (names sorted without case). On
// reading, a fixed-size kind whose valueLen differs is passed over and not
// stored; an unknown tag is passed over by its valueLen and counted. A name
// holding "." is stored as a path into nested trees.

#include "serialisation/tlv/SauvegardeurTLV.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

namespace {

// An array without a terminator, so sizeof gives exactly the 6 bytes to read, compare and write.
constexpr Octet kEntete[6] = {'T', 'L', 'V', 't', 'l', 'v'};
constexpr Octet kTagProprietes = static_cast<Octet>(TypeTypeProp::tvProprietes);

// The value length of the kinds of fixed size, or -1.
std::int32_t TailleFixe(Octet ATag) {
    // ATag may be any byte read from a stream. Strings, blobs, nested trees and unknown tags all
    // give -1, and LireBloc tells them apart afterwards.
    switch (static_cast<TypeTypeProp>(ATag)) {
        case TypeTypeProp::tvInteger:
        case TypeTypeProp::tvCardinal:
            return 4;
        case TypeTypeProp::tvInt64:
        case TypeTypeProp::tvDouble:
        case TypeTypeProp::tvTDateTime:
            return 8;
        case TypeTypeProp::tvBoolean:
            return 1;
        case TypeTypeProp::tvSet:
            return 32;
        default:
            return -1;
    }
}

// AOctets must hold as many bytes as TailleFixe gives for ATag. The default branch serves
// tvBoolean, so the caller has to keep tvSet and the kinds without a fixed size away from here.
TypeValeurProp ValeurFixe(Octet ATag, const Octet* AOctets) {
    switch (static_cast<TypeTypeProp>(ATag)) {
        case TypeTypeProp::tvInteger:
            return TypeValeurProp::DepuisInteger(
                static_cast<std::int32_t>(PetitBoutiste::Lire32(AOctets)));
        case TypeTypeProp::tvCardinal:
            return TypeValeurProp::DepuisCardinal(PetitBoutiste::Lire32(AOctets));
        case TypeTypeProp::tvInt64:
            return TypeValeurProp::DepuisInt64(
                static_cast<std::int64_t>(PetitBoutiste::Lire64(AOctets)));
        case TypeTypeProp::tvDouble:
            return TypeValeurProp::DepuisDouble(PetitBoutiste::LireDouble(AOctets));
        case TypeTypeProp::tvTDateTime:
            return TypeValeurProp::DepuisTDateTime(PetitBoutiste::LireDouble(AOctets));
        default:
            return TypeValeurProp::DepuisBoolean(AOctets[0] != 0);
    }
}

int NbSeparateurs(StringView ANom) {
    return static_cast<int>(std::count(ANom.begin(), ANom.end(), u'.'));
}

}  // namespace

// Reads from the current position of the stream. The result is the number of entries with an
// unknown tag, nested trees included; 0 means every tag was known.
std::int32_t TSauvegardeurTLV::LireTLV(TProprietes& AProps, TStream* AStream) {
    TSauvegardeurTLV sauvegardeur(AStream);
    return sauvegardeur.Lire(AProps);
}

void TSauvegardeurTLV::EcrireTLV(const TProprietes* AProps, TStream* AStream) {
    TSauvegardeurTLV sauvegardeur(AStream);
    sauvegardeur.Ecrire(AProps);
}

void TSauvegardeurTLV::Rewind() {
    // Goes to the start of the whole stream, which is not necessarily where the block began.
    FSTream->SetPosition(0);
}

std::int32_t TSauvegardeurTLV::Lire(TProprietes& AProps) {
    return LireBloc(AProps, 0);
}

void TSauvegardeurTLV::Ecrire(const TProprietes* AProps) {
    // A null tree writes nothing at all, whereas an empty tree still writes a header and a zero
    // count, 10 bytes in total.
    if (AProps) EcrireBloc(*AProps);
}

void TSauvegardeurTLV::VerifierRestant(std::int64_t ATaille) {
    // A size equal to what remains is accepted. Callers run this before sizing a buffer from a
    // length in the stream, so a declared length of 2,000,000,000 in a 40-byte stream fails here
    // instead of allocating.
    if (ATaille > FSTream->GetSize() - FSTream->GetPosition())
        throw EReadError(Stream_RS_ErreurLecture);
}

std::int32_t TSauvegardeurTLV::LireEntier() {
    Octet o[4];
    FSTream->ReadBuffer(o, 4);
    // The bytes 2C 01 00 00 give 300, and FF FF FF FF gives -1, which is why callers test lengths
    // and counts for negative values.
    return static_cast<std::int32_t>(PetitBoutiste::Lire32(o));
}

Octet TSauvegardeurTLV::LireOctet() {
    Octet o;
    FSTream->ReadBuffer(&o, 1);
    return o;
}

void TSauvegardeurTLV::Sauter(std::int32_t ATaille) {
    // Checked first so that skipping past the end fails with a read error, as reading those bytes
    // would.
    VerifierRestant(ATaille);
    FSTream->Seek(ATaille, soCurrent);
}

std::int32_t TSauvegardeurTLV::LireBloc(TProprietes& AProps, int AProfondeur) {
    // The tree is emptied before anything is checked or read, so its former content is gone even
    // when the read fails. Entries stored before a failure stay in it.
    AProps.Vider();
    // Bounds the recursion, since the stream decides how deep the trees nest. A depth equal to
    // kProfondeurMax is still allowed.
    if (AProfondeur > kProfondeurMax)
        throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_ImbricationExcessive_D,
                                        {kProfondeurMax});
    std::int32_t inconnues = 0;

    Octet entete[sizeof kEntete];
    FSTream->ReadBuffer(entete, sizeof entete);
    // Nested blocks carry the same header, so a misplaced nested block is caught here too. The
    // message shows the bytes found in hexadecimal.
    if (std::memcmp(entete, kEntete, sizeof kEntete) != 0)
        throw EExceptionSauvegardeurTLV(
            SauvegardeurTLV_RS_HeaderNonRespecte_SS,
            {String(u"TLVtlv"), Hexa::OctetsEnHexa(entete, sizeof entete, true)});

    // The count drives no allocation: every entry takes at least ten bytes,
    // so a count larger than the stream ends with the stream's read error.
    const std::int32_t nombre = LireEntier();
    if (nombre < 0)
        throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_NbProprietesCorrompu_D, {nombre});

    // Declared outside the loop so their storage can be reused from one entry to the next.
    std::string octetsNom;
    Octets valeur;
    for (std::int32_t k = 0; k < nombre; ++k) {
        const std::int32_t tailleNom = LireEntier();
        // A bad length ends the whole read, because without it the start of the next entry cannot
        // be found.
        if (tailleNom <= 0) throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_NomVide);
        VerifierRestant(tailleNom);
        octetsNom.resize(static_cast<std::size_t>(tailleNom));
        FSTream->ReadBuffer(octetsNom.data(), tailleNom);
        const String nom = Utf8VersUtf16(octetsNom);
        // Each "." of a name makes one more level of nested trees.
        const int profondeur = AProfondeur + NbSeparateurs(nom);
        // At level 0 the name "a.b.c" has two separators and counts as depth 2; if its value is a
        // nested tree, that block is read at depth 3. Counting the dots keeps long dotted names
        // from getting round the limit.
        if (profondeur > kProfondeurMax)
            throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_ImbricationExcessive_D,
                                            {kProfondeurMax});

        const Octet tag = LireOctet();
        std::int32_t taille = 0;
        // A nested tree has no length field: its own header follows the tag directly.
        if (tag != kTagProprietes) {
            taille = LireEntier();
            if (taille < 0) throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_TailleVide);
        }

        std::unique_ptr<TValeurProp> porteur;
        const std::int32_t tailleFixe = TailleFixe(tag);
        if (tailleFixe >= 0) {
            // Skipping by the declared length keeps the next entry aligned: an int32 entry
            // declaring 8 bytes has all 8 passed over. Such entries are not added to the unknown
            // count.
            if (taille != tailleFixe) {
                Sauter(taille);
                continue;
            }
            // 32 is the largest size TailleFixe returns, and taille equals that size by now, so
            // the read cannot overrun.
            Octet octets[32];
            FSTream->ReadBuffer(octets, taille);
            // The set is passed on as raw bytes. Element 10, for instance, is bit 2 of byte 1.
            if (tag == static_cast<Octet>(TypeTypeProp::tvSet))
                porteur = TValeurProp::CreateSet(32, octets);
            else
                porteur = TValeurProp::Create(ValeurFixe(tag, octets));
        } else if (tag == static_cast<Octet>(TypeTypeProp::tvString) ||
                   tag == static_cast<Octet>(TypeTypeProp::tvBlob)) {
            VerifierRestant(taille);
            // Resized to the exact length, so nothing of a longer value from an earlier entry is
            // left at the end.
            valeur.resize(static_cast<std::size_t>(taille));
            FSTream->ReadBuffer(valeur.data(), taille);
            if (tag == static_cast<Octet>(TypeTypeProp::tvString))
                porteur = TValeurProp::Create(
                    TypeValeurProp::DepuisString(Utf8VersUtf16(valeur.data(), valeur.size())));
            else
                porteur = TValeurProp::CreateBlob(valeur.data(), taille);
        } else if (tag == kTagProprietes) {
            // The carrier is created before the tree is filled, so this relies on both referring
            // to the same tree through the shared pointer.
            auto fils = std::make_shared<TProprietes>();
            porteur = TValeurProp::Create(TypeValeurProp::DepuisProprietes(fils));
            // The unknown entries of the nested tree are added to those of this level; its depth
            // limit is tested on entry to the call.
            inconnues += LireBloc(*fils, profondeur + 1);
        } else {
            ++inconnues;
            Sauter(taille);
            continue;
        }
        // Reached only once the value has been read in full, so a failed entry is never stored
        // half done.
        AProps.SetValeur(nom, std::move(porteur), false);
    }
    return inconnues;
}

void TSauvegardeurTLV::EcrireEntier(std::int32_t AValeur) {
    Octet o[4];
    // The cast keeps the bit pattern, so -1 becomes FF FF FF FF and LireEntier restores it.
    PetitBoutiste::Ecrire32(o, static_cast<std::uint32_t>(AValeur));
    FSTream->WriteBuffer(o, 4);
}

void TSauvegardeurTLV::EcrireBloc(const TProprietes& AProps) {
    FSTream->WriteBuffer(kEntete, sizeof kEntete);
    // The count goes out before the entries and is not corrected afterwards, so the tree must not
    // change during the loop.
    const std::int32_t nombre = AProps.NbProprietes();
    EcrireEntier(nombre);
    for (std::int32_t k = 0; k < nombre; ++k) {
        String nom;
        TypeValeurProp v;
        AProps.GetPropNumero(k, nom, v);
        const std::string nomUtf8 = Utf16VersUtf8(nom);
        // The reader refuses a zero name length, so such a name is refused here as well. The
        // header, the count and earlier entries are already in the stream by then.
        if (nomUtf8.empty()) throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_NomVideEcriture);
        // The length counts UTF-8 bytes, not characters: "é" takes 2.
        EcrireEntier(static_cast<std::int32_t>(nomUtf8.size()));
        FSTream->WriteBuffer(nomUtf8.data(), static_cast<std::int64_t>(nomUtf8.size()));
        const Octet tag = static_cast<Octet>(v.TypeProp);
        FSTream->WriteBuffer(&tag, 1);

        Octet octets[8];
        switch (v.TypeProp) {
            case TypeTypeProp::tvInteger:
            case TypeTypeProp::tvCardinal:
                EcrireEntier(4);
                // One branch serves both kinds because only the 32 bits are stored; the tag tells
                // the reader whether they are signed. This relies on both values sharing their
                // storage.
                PetitBoutiste::Ecrire32(octets, v.VCardinal);
                FSTream->WriteBuffer(octets, 4);
                break;
            case TypeTypeProp::tvInt64:
            case TypeTypeProp::tvDouble:
            case TypeTypeProp::tvTDateTime:
                EcrireEntier(8);
                // Doubles and dates are written as their raw 64-bit pattern, with no numeric
                // conversion. 1.5 is 3FF8000000000000 and goes out as 00 00 00 00 00 00 F8 3F.
                PetitBoutiste::Ecrire64(octets, static_cast<std::uint64_t>(v.VInt64));
                FSTream->WriteBuffer(octets, 8);
                break;
            case TypeTypeProp::tvBoolean:
                EcrireEntier(1);
                // Written as exactly 1 or 0, although the reader takes any non-zero byte as true.
                octets[0] = v.VBoolean ? 1 : 0;
                FSTream->WriteBuffer(octets, 1);
                break;
            case TypeTypeProp::tvSet:
                EcrireEntier(32);
                FSTream->WriteBuffer(v.VSet.data(), 32);
                break;
            case TypeTypeProp::tvString:
                // The size is used as a byte count. An empty string is stored as a zero length
                // with no bytes after it.
                EcrireEntier(static_cast<std::int32_t>(v.VString.size()));
                if (!v.VString.empty())
                    FSTream->WriteBuffer(v.VString.data(),
                                         static_cast<std::int64_t>(v.VString.size()));
                break;
            case TypeTypeProp::tvBlob:
                EcrireEntier(v.VTaille());
                if (v.VTaille() > 0) FSTream->WriteBuffer(v.VBuffer(), v.VTaille());
                break;
            case TypeTypeProp::tvProprietes:
                // No length is written, matching the reader. The nested tree goes to the same
                // stream through a new writer object and brings its own header and count.
                EcrireTLV(v.VProprietes.get(), FSTream);
                break;
            default:
                throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_TagInconnuEcriture_D,
                                                {static_cast<int>(tag)});
        }
    }
}

}  // namespace vx
