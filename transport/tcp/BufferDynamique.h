#pragma once
// The bytes waiting on one connection of the TCP order layer, in either
// direction: a FIFO kept as the chunks the socket gave (nothing is copied
// into one area), with one saved read position so that a reader can try to
// take a whole packet and give the bytes back while the packet is still
// incomplete. Consumed chunks are freed only when the reads are committed.

#include <cstdint>
#include <deque>

#include "foundation/core/Types.h"

namespace vx {

// What the buffer needs of a connected, non-blocking socket.
class ISocketOctets {
public:
    // Bytes that can be received now without waiting; 0 or less for none.
    virtual int ReceiveLength() = 0;
    // Receives up to ATaille bytes: the count received, or -1 on failure.
    virtual int ReceiveBuf(void* ATampon, int ATaille) = 0;
    // Sends up to ATaille bytes: the count the socket took (0 when it can
    // take nothing now), or -1 on failure.
    virtual int SendBuf(const void* ATampon, int ATaille) = 0;

protected:
    ~ISocketOctets() = default;
};

class TBufferDynamique {
public:
    // Sends leave in slices of at most this many bytes.
    static constexpr int kTailleTrancheEnvoi = 1024;

    explicit TBufferDynamique(std::uint32_t ATailleBuffer = 512);
    TBufferDynamique(const TBufferDynamique&) = delete;
    TBufferDynamique& operator=(const TBufferDynamique&) = delete;

    // Saves the read position; Restaurer goes back to it and forgets it.
    void Sauver();
    void Restaurer();
    // Commits the reads since the save: the chunks read through are freed.
    void ReInitSauvegarde();
    void Clear();

    // Bytes readable.
    std::uint64_t GetSize() const;
    bool EstVide() const;

    // Appends a copy of the bytes as a new chunk (nothing for 0).
    bool Put(const void* ATampon, std::size_t ACount);
    // False when fewer than ACount bytes are readable; otherwise copies them
    // out and moves the read position past them.
    bool Get(void* ATampon, std::size_t ACount);

    // Receives what the socket has waiting into a new chunk; False when it
    // has nothing (or the receive failed).
    bool LireSocket(ISocketOctets& ASocket);
    // Sends what is readable, slice by slice, until the socket takes less
    // than a slice; the bytes sent are consumed and committed. False when the
    // socket reported a failure.
    bool EcrireSocket(ISocketOctets& ASocket);

private:
    struct Position {
        std::size_t Morceau = 0;  // index in FMorceaux
        std::size_t Decalage = 0;
        std::uint64_t Lus = 0;  // bytes of FMorceaux before this position
    };

    // The chunks still allocated: the first is the oldest not released
    // (FSauvePremier), FLecture.Morceau the one holding the next byte.
    std::deque<Octets> FMorceaux;
    Position FLecture;
    Position FSauvegarde;
    bool FSauve = false;
    std::uint64_t FTailleTotale = 0;  // bytes in FMorceaux

    void LibererLus();
};

}  // namespace vx
