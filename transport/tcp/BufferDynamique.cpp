#include "transport/tcp/BufferDynamique.h"

#include <algorithm>
#include <cstring>

namespace vx {

TBufferDynamique::TBufferDynamique(std::uint32_t /*ATailleBuffer*/) {}

void TBufferDynamique::Sauver() {
    FSauvegarde = FLecture;
    FSauve = true;
}

void TBufferDynamique::Restaurer() {
    if (!FSauve) return;
    FLecture = FSauvegarde;
    FSauve = false;
}

void TBufferDynamique::LibererLus() {
    while (FLecture.Morceau > 0) {
        FTailleTotale -= FMorceaux.front().size();
        FLecture.Lus -= FMorceaux.front().size();
        FMorceaux.pop_front();
        --FLecture.Morceau;
    }
    if (!FMorceaux.empty() && FLecture.Decalage == FMorceaux.front().size()) {
        FTailleTotale -= FMorceaux.front().size();
        FMorceaux.pop_front();
        FLecture = Position{};
    }
}

void TBufferDynamique::ReInitSauvegarde() {
    FSauve = false;
    LibererLus();
}

void TBufferDynamique::Clear() {
    FMorceaux.clear();
    FLecture = Position{};
    FSauvegarde = Position{};
    FSauve = false;
    FTailleTotale = 0;
}

std::uint64_t TBufferDynamique::GetSize() const {
    return FTailleTotale - FLecture.Lus - FLecture.Decalage;
}

bool TBufferDynamique::EstVide() const {
    return GetSize() == 0;
}

bool TBufferDynamique::Put(const void* ATampon, std::size_t ACount) {
    if (ACount == 0) return true;
    const auto* p = static_cast<const Octet*>(ATampon);
    FMorceaux.emplace_back(p, p + ACount);
    FTailleTotale += ACount;
    return true;
}

bool TBufferDynamique::Get(void* ATampon, std::size_t ACount) {
    if (GetSize() < ACount) return false;
    auto* sortie = static_cast<Octet*>(ATampon);
    while (ACount > 0) {
        const Octets& morceau = FMorceaux[FLecture.Morceau];
        const std::size_t n = std::min(ACount, morceau.size() - FLecture.Decalage);
        std::memcpy(sortie, morceau.data() + FLecture.Decalage, n);
        sortie += n;
        ACount -= n;
        FLecture.Decalage += n;
        if (FLecture.Decalage == morceau.size() && FLecture.Morceau + 1 < FMorceaux.size()) {
            FLecture.Lus += morceau.size();
            ++FLecture.Morceau;
            FLecture.Decalage = 0;
        }
    }
    return true;
}

bool TBufferDynamique::LireSocket(ISocketOctets& ASocket) {
    const int attendus = ASocket.ReceiveLength();
    if (attendus <= 0) return false;
    Octets morceau(static_cast<std::size_t>(attendus));
    const int recus = ASocket.ReceiveBuf(morceau.data(), attendus);
    if (recus <= 0) return false;
    morceau.resize(static_cast<std::size_t>(recus));
    FTailleTotale += morceau.size();
    FMorceaux.push_back(std::move(morceau));
    return true;
}

bool TBufferDynamique::EcrireSocket(ISocketOctets& ASocket) {
    Octet tranche[kTailleTrancheEnvoi];
    while (!EstVide()) {
        const int n = static_cast<int>(std::min<std::uint64_t>(GetSize(), kTailleTrancheEnvoi));
        Sauver();
        Get(tranche, static_cast<std::size_t>(n));
        const int envoyes = ASocket.SendBuf(tranche, n);
        if (envoyes == n) {
            ReInitSauvegarde();
            continue;
        }
        Restaurer();
        if (envoyes < 0) return false;
        if (envoyes > 0) {
            Get(tranche, static_cast<std::size_t>(envoyes));
            ReInitSauvegarde();
        }
        break;
    }
    return true;
}

}  // namespace vx
