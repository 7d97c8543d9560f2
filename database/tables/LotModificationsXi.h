#pragma once
// A batch of writes to a few fixed-size fields (flags, integers) of many
// articles of one table, applied in one pass by TCustomXi::ModifierEnLot
// instead of one Modifier per article: the hooks that take batches hear of
// it once before the writes and once after, with every changed article.
//
// The lot lists its candidates, each once, in the order their records are
// written; the writer may leave a candidate as it was, and only the
// candidates whose bytes changed are the lot's changed articles.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "database/tables/HookXi.h"

namespace vx {

class TLotModificationsXi {
public:
    // The bytes of one field of the record.
    struct TChampLot {
        std::int32_t Offset = 0;
        std::int32_t Taille = 0;
    };

    TLotModificationsXi(std::vector<TChampLot> AChamps, TNumerosXi ACandidats)
        : FChamps(std::move(AChamps)), FCandidats(std::move(ACandidats)) {
        for (const TChampLot& c : FChamps) FTailleOctets += static_cast<std::size_t>(c.Taille);
    }

    const std::vector<TChampLot>& Champs() const { return FChamps; }
    const TNumerosXi& Candidats() const { return FCandidats; }
    // The order the writer expects an index over the written fields to
    // take, when the candidates come in another (storage order, cheaper to
    // write): an index that takes newcomers in bulk takes them in this order
    // when it is its own. It may name articles that are not candidates.
    void SuggererOrdre(std::span<const std::uint32_t> AOrdre) { FOrdreSuggere = AOrdre; }
    std::span<const std::uint32_t> OrdreSuggere() const { return FOrdreSuggere; }
    // After the writes: the changed candidates, in the lot's order, and
    // their places among the candidates.
    const TNumerosXi& Modifies() const { return FModifies; }
    const std::vector<std::uint32_t>& IndicesModifies() const { return FIndicesModifies; }
    // Where the record's byte at AOffset stands among the bytes a changed
    // article's fields held (Avant, Apres), -1 when the lot does not write it.
    std::int32_t PositionOctet(std::int32_t AOffset) const {
        std::int32_t p = 0;
        for (const TChampLot& c : FChamps) {
            if (AOffset >= c.Offset && AOffset < c.Offset + c.Taille) return p + AOffset - c.Offset;
            p += c.Taille;
        }
        return -1;
    }
    // The fields' bytes of the k-th changed article before and after the
    // writes, end to end in the order of Champs().
    const std::uint8_t* Avant(std::size_t k) const { return FAnciens.data() + k * FTailleOctets; }
    const std::uint8_t* Apres(std::size_t k) const { return FNouveaux.data() + k * FTailleOctets; }
    // Some field of the lot shares a byte with [AOffset, AOffset + ATaille).
    bool Ecrit(std::int32_t AOffset, std::int32_t ATaille) const {
        for (const TChampLot& c : FChamps)
            if (c.Offset < AOffset + ATaille && AOffset < c.Offset + c.Taille) return true;
        return false;
    }

private:
    friend class TCustomXi;

    void Commencer() {
        FModifies.clear();
        FIndicesModifies.clear();
        FAnciens.clear();
        FNouveaux.clear();
        FModifies.reserve(FCandidats.size());
        FIndicesModifies.reserve(FCandidats.size());
        FAnciens.reserve(FCandidats.size() * FTailleOctets);
        FNouveaux.reserve(FCandidats.size() * FTailleOctets);
        FAvant.resize(FTailleOctets);
        FApres.resize(FTailleOctets);
    }
    // The fields' bytes of a record, end to end.
    void Lire(const void* AContenu, std::uint8_t* AOctets) const {
        for (const TChampLot& c : FChamps) {
            const auto* source = static_cast<const std::uint8_t*>(AContenu) + c.Offset;
            // Flags and integers: a copy of known size, not a call.
            switch (c.Taille) {
                case 1:
                    *AOctets = *source;
                    break;
                case 4:
                    std::memcpy(AOctets, source, 4);
                    break;
                default:
                    std::memcpy(AOctets, source, static_cast<std::size_t>(c.Taille));
            }
            AOctets += c.Taille;
        }
    }
    // A record about to be written.
    void Retenir(const void* AContenu) { Lire(AContenu, FAvant.data()); }
    // Once written: listed, with its bytes before and after, when they differ.
    void Comparer(std::uint32_t AIndice, const void* AContenu) {
        Lire(AContenu, FApres.data());
        // A byte or four: compared in place, a library call per article
        // cost more than the comparison.
        bool egaux = true;
        for (std::size_t i = 0; egaux && i < FTailleOctets; ++i) egaux = FAvant[i] == FApres[i];
        if (egaux) return;
        FModifies.push_back(FCandidats[AIndice]);
        FIndicesModifies.push_back(AIndice);
        // Mostly one byte (a flag) or four (a rank): appended without the
        // general insertion's work.
        for (std::size_t i = 0; i < FTailleOctets; ++i) {
            FAnciens.push_back(FAvant[i]);
            FNouveaux.push_back(FApres[i]);
        }
    }

    std::vector<TChampLot> FChamps;
    TNumerosXi FCandidats;
    std::span<const std::uint32_t> FOrdreSuggere;
    TNumerosXi FModifies;
    std::vector<std::uint32_t> FIndicesModifies;
    std::vector<std::uint8_t> FAvant, FApres;
    std::vector<std::uint8_t> FAnciens, FNouveaux;
    std::size_t FTailleOctets = 0;
};

}  // namespace vx
