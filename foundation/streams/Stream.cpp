#include "foundation/streams/Stream.h"

#include <limits>

namespace vx {

std::int64_t TStream::GetSize() {
    const std::int64_t position = Seek(0, soCurrent);
    const std::int64_t taille = Seek(0, soEnd);
    Seek(position, soBeginning);
    return taille;
}

void TStream::ReadBuffer(void* ABuffer, std::int64_t ACompte) {
    if (ACompte < 0 || (ACompte != 0 && Read(ABuffer, ACompte) != ACompte))
        throw EReadError(Stream_RS_ErreurLecture);
}

void TStream::WriteBuffer(const void* ABuffer, std::int64_t ACompte) {
    if (ACompte < 0 || (ACompte != 0 && Write(ABuffer, ACompte) != ACompte))
        throw EWriteError(Stream_RS_ErreurEcriture);
}

const Octets& TStream::GetContenu() {
    TPositionGardee garde(*this);
    const std::int64_t taille = GetSize();
    if (taille < 0 || static_cast<std::uint64_t>(taille) > FContenu.max_size())
        throw EReadError(Stream_RS_ErreurLecture);
    Octets contenu(static_cast<std::size_t>(taille));
    Seek(0, soBeginning);
    ReadBuffer(contenu.data(), taille);
    FContenu = std::move(contenu);
    return FContenu;
}

void TStream::SetContenu(Octets AContenu) {
    SetSize(0);
    Seek(0, soBeginning);
    WriteBuffer(AContenu.data(), static_cast<std::int64_t>(AContenu.size()));
    Seek(0, soBeginning);
}

void TStream::AjusterCapacite(std::int64_t) {}

std::int64_t TStream::CalculerPosition(std::int64_t APosition, std::int64_t ATaille,
                                       std::int64_t ADeplacement, TSeekOrigin AOrigine) {
    std::int64_t base = 0;
    switch (AOrigine) {
        case soBeginning:
            base = 0;
            break;
        case soCurrent:
            base = APosition;
            break;
        case soEnd:
            base = ATaille;
            break;
    }
    if ((ADeplacement > 0 && base > std::numeric_limits<std::int64_t>::max() - ADeplacement) ||
        base + ADeplacement < 0)
        throw EStreamError(Stream_RS_PositionIncorrecte_D, {ADeplacement});
    return base + ADeplacement;
}

}  // namespace vx
