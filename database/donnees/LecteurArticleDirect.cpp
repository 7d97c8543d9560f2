/*
 * Flattens the description of a record into a list of steps, then replays that list for record
 * after record. Compiler starts AjouterChamps, which walks the fields, descends into nested
 * records and appends one step per simple field, with its offset already added up. Lire and Ecrire
 * follow the same list in the same order, so the list is also the layout of the stream. A single
 * field of another shape makes Compiler give up the whole list. Both passes leave the steps
 * unchanged, so one reader serves many records.
 */
#include "database/donnees/LecteurArticleDirect.h"

#include <typeinfo>

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "invocation/serialiseurs/SerialisateurParametre.h"
#include "invocation/serialiseurs/SerialisateurParametreRecord.h"
#include "invocation/serialiseurs/SerialisateursSimples.h"
#include "invocation/serialiseurs/SerialisateursTableaux.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/formatters/LimitesBinaires.h"

namespace vx {

namespace {

// Records within records deeper than this are left to the serialiser.
constexpr int kProfondeurMax = 16;

// Exactly the class, not a derived one (which may read otherwise).
template <class T>
T* DeClasse(ISerialisateurParametre* ASerialisateur) {
    auto* s = dynamic_cast<T*>(ASerialisateur);
    // The null test comes first because typeid of a dereferenced null pointer throws
    // std::bad_typeid.
    return s && typeid(*s) == typeid(T) ? s : nullptr;
}

// A plain block: the raw class or the floating one, which reads alike.
TSerialisateurParametreRaw* BlocSimple(ISerialisateurParametre* ASerialisateur) {
    // A null serialiser gives null here too, which AjouterChamps relies on for arrays without an
    // element description.
    auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(ASerialisateur);
    if (!raw) return nullptr;
    const bool simple = typeid(*raw) == typeid(TSerialisateurParametreRaw) ||
                        typeid(*raw) == typeid(TSerialisateurParametreFlottant);
    // Sizes of zero or less are refused, so the later casts to std::uint32_t keep the value.
    return simple && raw->GetTailleUtile() > 0 ? raw : nullptr;
}

}  // namespace

std::optional<TLecteurArticleDirect> TLecteurArticleDirect::Compiler(
    ISerialisateurParametre* ASerialisateur) {
    TLecteurArticleDirect lecteur;
    // On refusal the steps already gathered are dropped with lecteur.
    if (!ASerialisateur || !lecteur.AjouterChamps(ASerialisateur, 0, 0)) return std::nullopt;
    return lecteur;
}

bool TLecteurArticleDirect::AjouterChamps(ISerialisateurParametre* ARecord, std::uint32_t AOffset,
                                          int AProfondeur) {
    auto* record = DeClasse<TSerialisateurParametreRecord>(ARecord);
    // The outermost record has depth 0, so depth 16 is still accepted and 17 is not, which also
    // ends the recursion on a description that contains itself. Unknown shapes arrive here as
    // well, from the last branch below, and are refused because they are not records.
    if (!record || AProfondeur > kProfondeurMax) return false;
    for (std::int32_t i = 0; i < record->NombreSousParametres(); ++i) {
        const TInfoParametreServiceInvocable* champ = record->GetSousParametre(i);
        ISerialisateurParametre* s = champ->GetSerialisateur();
        // Tested before the cast below, which would turn -1 into 4294967295.
        if (!s || champ->OffsetMemoire < 0) return false;
        // Counted from the outermost record: a field at 8 in a nested record at 24 gets 32.
        const std::uint32_t offset = AOffset + static_cast<std::uint32_t>(champ->OffsetMemoire);
        if (auto* raw = BlocSimple(s)) {
            // Lire normalises one byte only, so a Boolean of another size is handled as a plain
            // block.
            const bool booleen = raw->EstBooleen() && raw->GetTailleUtile() == 1;
            FEtapes.push_back({booleen ? Genre::Booleen : Genre::Bloc, offset,
                               static_cast<std::uint32_t>(raw->GetTailleUtile())});
        } else if (DeClasse<TSerialisateurParametreString>(s)) {
            FEtapes.push_back({Genre::Chaine, offset});
        } else if (auto* tableau = DeClasse<TSerialisateurParametreTableauDynamique>(s)) {
            // Reading needs to resize the array and to reach its first element; without both
            // operations the record is refused.
            const PTypeInfo type = tableau->GetTypeTableau();
            ISerialisateurParametre* elements =
                tableau->GetElements() ? tableau->GetElements()->GetSerialisateur() : nullptr;
            if (!type || !type->OperationsTableau.Redimensionner ||
                !type->OperationsTableau.Element || !BlocSimple(elements))
                return false;
            // Three sizes are kept because they serve different ends: the stride in memory gives
            // the size of the whole block, the reference size serves to check the count and
            // reserve room, and the useful size is for writing elements one at a time.
            FEtapes.push_back({Genre::Tableau, offset,
                               static_cast<std::uint32_t>(elements->TailleMemoire()),
                               elements->Taille(), &type->OperationsTableau,
                               static_cast<std::uint32_t>(BlocSimple(elements)->GetTailleUtile())});
            // Reading does not need the length, so the reader remains usable; one such array is
            // enough to bar writing for the whole record.
            if (!type->OperationsTableau.Longueur) FPeutEcrire = false;
        } else if (!AjouterChamps(s, offset, AProfondeur + 1)) {
            return false;
        }
    }
    return true;
}

void TLecteurArticleDirect::Lire(void* AEnregistrement, TBinaryFormatter* AFormateur) const {
    // The memory must already hold a constructed record, since strings are assigned and arrays
    // resized in place. If a read raises midway, the fields before it keep their new values.
    auto* base = static_cast<std::uint8_t*>(AEnregistrement);
    for (const Etape& e : FEtapes) {
        std::uint8_t* champ = base + e.Offset;
        switch (e.Sorte) {
            case Genre::Bloc:
                AFormateur->ReadRaw(champ, e.Taille);
                break;
            case Genre::Booleen:
                AFormateur->ReadRaw(champ, 1);
                // A byte of 255, for instance, is stored as 1.
                champ[0] = champ[0] != 0 ? 1 : 0;
                break;
            case Genre::Chaine:
                *reinterpret_cast<String*>(champ) = AFormateur->ReadString();
                break;
            case Genre::Tableau: {
                const std::int32_t n = AFormateur->ReadInteger();
                // Checked before the resize, so a refused count allocates nothing.
                VerifierCompteLu(AFormateur, n, e.TailleElementFlux);
                // The record's array keeps its storage from one article to
                // the next: resized, then every element read over.
                e.Tableau->Redimensionner(champ, static_cast<std::size_t>(n));
                // The resize has already emptied the array, and there is no element 0 to point to.
                if (n == 0) break;
                // Computed in 64 bits: 600,000,000 elements with a stride of 8 make 4,800,000,000
                // bytes, which 32 bits would wrap to 505,032,704 and pass the test below.
                const std::uint64_t octets =
                    std::uint64_t{e.Taille} * static_cast<std::uint64_t>(n);
                if (octets > 0xFFFFFFFFu) throw EReadError(Stream_RS_ErreurLecture);
                AFormateur->ReadRaw(e.Tableau->Element(champ, 0),
                                    static_cast<std::uint32_t>(octets));
                break;
            }
        }
    }
}

void TLecteurArticleDirect::Ecrire(const void* AEnregistrement,
                                   TBinaryFormatter* AFormateur) const {
    const auto* base = static_cast<const std::uint8_t*>(AEnregistrement);
    for (const Etape& e : FEtapes) {
        const std::uint8_t* champ = base + e.Offset;
        switch (e.Sorte) {
            // One call serves both, as a Boolean step carries a size of 1.
            case Genre::Bloc:
            case Genre::Booleen:
                // As the serialiser writes it: a Boolean's byte is not
                // normalised on the way out.
                AFormateur->WriteRaw(champ, e.Taille);
                break;
            case Genre::Chaine:
                AFormateur->WriteString(*reinterpret_cast<const String*>(champ));
                break;
            case Genre::Tableau: {
                // Longueur is called without a test, hence the condition that PeutEcrire answered
                // true.
                const std::size_t n = e.Tableau->Longueur(champ);
                // The count goes out even for an empty array, because Lire expects one each time.
                AFormateur->WriteInteger(
                    static_cast<std::int32_t>(LimitesBinaires::LongueurAdmise(n)));
                // Room is asked for before the elements go out: 1000 elements of reference size 4
                // reserve 4000 bytes.
                AFormateur->ReserverCapacite(static_cast<std::int64_t>(e.TailleElementFlux) *
                                             static_cast<std::int64_t>(n));
                if (n == 0) break;
                // Element() only points into the array: it changes nothing.
                void* tableau = const_cast<std::uint8_t*>(champ);
                const std::uint64_t octets = std::uint64_t{e.Taille} * n;
                // The size passed to WriteRaw is 32 bits wide, so one block can hold at most
                // 4294967295 bytes.
                if (octets <= 0xFFFFFFFFu) {
                    AFormateur->WriteRaw(e.Tableau->Element(tableau, 0),
                                         static_cast<std::uint32_t>(octets));
                } else {
                    // Beyond one block the serialiser writes element by element.
                    for (std::size_t i = 0; i < n; ++i)
                        AFormateur->WriteRaw(e.Tableau->Element(tableau, i), e.TailleUtileElement);
                }
                break;
            }
        }
    }
}

}  // namespace vx
