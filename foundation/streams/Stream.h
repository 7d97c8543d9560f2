#pragma once
// TStream: the system's stream of bytes, with a position and a size, and the
// whole content taken or replaced as one byte array.
//
// A derived stream gives Read, Write, Seek and SetSize; the size, the
// position and the buffer operations are built on them. Failures of the
// medium raise exceptions; Read and Write return how many bytes they moved.

#include <cstdint>
#include <exception>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/TObject.h"

namespace vx {

VX_RESOURCESTRING(Stream_RS_ErreurLecture, u"Erreur de lecture du flux");
VX_RESOURCESTRING(Stream_RS_ErreurEcriture, u"Erreur d'écriture dans le flux");
VX_RESOURCESTRING(Stream_RS_PositionIncorrecte_D, u"Position de flux incorrecte : %d");
VX_RESOURCESTRING(Stream_RS_TailleIncorrecte_D, u"Taille de flux incorrecte : %d");

// A stream that cannot do what it is asked.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};
// Fewer bytes than asked could be read.
class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
// Fewer bytes than asked could be written.
class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    // Reads up to ACompte bytes at the position; returns the count read (0
    // at the end of the stream).
    virtual std::int64_t Read(void* ABuffer, std::int64_t ACompte) = 0;
    // Writes ACompte bytes at the position, growing the stream as needed;
    // returns the count written.
    virtual std::int64_t Write(const void* ABuffer, std::int64_t ACompte) = 0;
    // Moves the position; returns the new position from the start.
    virtual std::int64_t Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) = 0;

    // The size in bytes (by default: seek to the end and back).
    virtual std::int64_t GetSize();
    // Cuts or extends the stream; a position beyond the new end moves to it.
    virtual void SetSize(std::int64_t ATaille) = 0;

    std::int64_t GetPosition() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t APosition) { Seek(APosition, soBeginning); }

    // Read or Write of exactly ACompte bytes, else EReadError "Erreur de
    // lecture du flux" / EWriteError "Erreur d'écriture dans le flux".
    void ReadBuffer(void* ABuffer, std::int64_t ACompte);
    void WriteBuffer(const void* ABuffer, std::int64_t ACompte);

    // The whole content: the size's bytes read from position 0. The
    // position is restored afterwards, also when the reading fails. The
    // array belongs to the stream and stays valid until the next call of
    // GetContenu or any change of the stream; copy it to keep it longer.
    // A stream that holds its bytes as one array gives that array itself.
    virtual const Octets& GetContenu();
    // Replaces the content: size set to 0, the bytes written, position 0.
    // Taken by value, so that the stream's own content may be passed.
    void SetContenu(Octets AContenu);

    // Prepares the stream for a run of writes that will make it at least
    // ATailleMin bytes long; nothing for a plain stream.
    virtual void AjusterCapacite(std::int64_t ATailleMin);

protected:
    // The position that a seek of ADeplacement from AOrigine reaches in a
    // stream of ATaille bytes at APosition; EStreamError before the start.
    static std::int64_t CalculerPosition(std::int64_t APosition, std::int64_t ATaille,
                                         std::int64_t ADeplacement, TSeekOrigin AOrigine);

private:
    Octets FContenu;  // what GetContenu read last
};

// Puts a stream back at the position it had when the guard was made, when
// the guard goes. While another failure is under way, a failure to seek back
// is dropped (the first one is what matters); otherwise it is raised.
class TPositionGardee {
public:
    explicit TPositionGardee(TStream& AFlux)
        : FFlux(AFlux),
          FPosition(AFlux.GetPosition()),
          FEchecsEnCours(std::uncaught_exceptions()) {}
    ~TPositionGardee() noexcept(false) {
        if (std::uncaught_exceptions() == FEchecsEnCours) {
            FFlux.SetPosition(FPosition);
            return;
        }
        try {
            FFlux.SetPosition(FPosition);
        } catch (...) {
            AbandonnerErreur(u"TPositionGardee");
        }
    }
    TPositionGardee(const TPositionGardee&) = delete;
    TPositionGardee& operator=(const TPositionGardee&) = delete;

private:
    TStream& FFlux;
    std::int64_t FPosition;
    int FEchecsEnCours;
};

}  // namespace vx
