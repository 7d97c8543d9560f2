#include "foundation/streams/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "foundation/streams/BytesStream.h"

namespace vx {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// A size the array can hold, or EStreamError.
std::size_t TailleAdmise(std::int64_t ATaille, const Octets& AOctets) {
    if (ATaille < 0 || static_cast<std::uint64_t>(ATaille) > AOctets.max_size())
        throw EStreamError(Stream_RS_TailleIncorrecte_D, {ATaille});
    return static_cast<std::size_t>(ATaille);
}

}  // namespace

std::int64_t TMemoryStream::Read(void* ABuffer, std::int64_t ACompte) {
    const auto taille = static_cast<std::int64_t>(FTaille);
    if (ACompte <= 0 || FPosition >= taille) return 0;
    const std::int64_t n = std::min(ACompte, taille - FPosition);
    plateforme::CopierOctets(ABuffer, FOctets.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* ABuffer, std::int64_t ACompte) {
    if (ACompte <= 0) return 0;
    if (FPosition > kMax - ACompte) throw EWriteError(Stream_RS_ErreurEcriture);
    const std::int64_t fin = FPosition + ACompte;
    if (fin > static_cast<std::int64_t>(FTaille)) Agrandir(TailleAdmise(fin, FOctets));
    plateforme::CopierOctets(FOctets.data() + FPosition, ABuffer,
                             static_cast<std::size_t>(ACompte));
    FPosition = fin;
    return ACompte;
}

std::int64_t TMemoryStream::Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) {
    FPosition =
        CalculerPosition(FPosition, static_cast<std::int64_t>(FTaille), ADeplacement, AOrigine);
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t ATaille) {
    const std::size_t taille = TailleAdmise(ATaille, FOctets);
    if (taille > FTaille) {
        Agrandir(taille);
    } else {
        // The bytes cut off stay in the array, to be written over by the
        // next appends (a stream emptied and filled again, pass after pass,
        // costs no clearing); a growth over them without a write zeroes
        // them first (Agrandir).
        FSale = std::max(FSale, FTaille);
        FTaille = taille;
    }
    FPosition = std::min(FPosition, ATaille);
}

void TMemoryStream::AjusterCapacite(std::int64_t ATailleMin) {
    if (ATailleMin <= GetCapacite()) return;
    FOctets.reserve(TailleAdmise(ATailleMin, FOctets));
}

void TMemoryStream::SetCapacite(std::int64_t ACapacite) {
    const std::size_t capacite =
        std::max(TailleAdmise(std::max<std::int64_t>(ACapacite, 0), FOctets), FTaille);
    if (capacite > FOctets.capacity()) {
        FOctets.reserve(capacite);
    } else if (capacite < FOctets.capacity()) {
        Octets nouveau;
        nouveau.reserve(capacite);
        nouveau.assign(FOctets.begin(), FOctets.begin() + static_cast<std::ptrdiff_t>(FTaille));
        FOctets.swap(nouveau);
        FSale = 0;
    }
}

void TMemoryStream::Clear() {
    Octets().swap(FOctets);
    FTaille = 0;
    FSale = 0;
    FPosition = 0;
}

TMemoryStream* TMemoryStream::AccesDirect(TStream* AFlux) {
    if (!AFlux) return nullptr;
    const std::type_info& type = typeid(*AFlux);
    if (type == typeid(TMemoryStream) || type == typeid(TBytesStream))
        return static_cast<TMemoryStream*>(AFlux);
    return nullptr;
}

void TMemoryStream::EcrireEnGrandissant(const void* ABuffer, std::size_t ACompte) {
    if (ACompte > static_cast<std::size_t>(kMax)) throw EWriteError(Stream_RS_ErreurEcriture);
    WriteBuffer(ABuffer, static_cast<std::int64_t>(ACompte));
}

void TMemoryStream::Agrandir(std::size_t ATaille) {
    // Doubling keeps a long run of small writes linear. Zeros are made
    // ready beyond the new size, within the capacity, a run at a time
    // (twice what the array holds, at least kAvance), so that the next
    // appends find them.
    constexpr std::size_t kAvance = 4096;
    // The bytes the stream grows over are zeros: those left by a cut are
    // cleared here, the rest of the array already is.
    if (FSale > FTaille) {
        std::memset(FOctets.data() + FTaille, 0, std::min(ATaille, FSale) - FTaille);
        if (ATaille >= FSale) FSale = 0;
    }
    if (ATaille > FOctets.capacity()) {
        const std::size_t double_ = FOctets.capacity() > FOctets.max_size() / 2
                                        ? FOctets.max_size()
                                        : FOctets.capacity() * 2;
        FOctets.reserve(std::max(ATaille, double_));
    }
    if (ATaille > FOctets.size()) {
        const std::size_t avance = std::max(FOctets.size(), kAvance);
        const std::size_t longueur = FOctets.size() > FOctets.capacity() - avance
                                         ? FOctets.capacity()
                                         : std::min(FOctets.capacity(), FOctets.size() + avance);
        FOctets.resize(std::max(ATaille, longueur));
    }
    FTaille = ATaille;
}

}  // namespace vx
