#pragma once
// The frame of the stream channels (named pipes and TCP): every message is
// sent as a 16-byte header and its payload; integers little-endian.
//
//   offset 0   1 byte    0xA0
//   offset 1   7 bytes   "Zephcom"
//   offset 8   8 bytes   signed 64-bit: payload length x K
//   offset 16  length    payload
//
// K, the channel length multiplier, is a constant of the product (the same
// at both ends, positive, below 2^31). Bytes 0 to 7 read as one 64-bit word
// are the header word.
//
// A reader checks the announced length before anything is allocated: it
// must be an exact multiple of K, its quotient below 2^31 and at most the
// largest message accepted (a setting). The next read is sized to the bytes
// still missing, rounded up to 16 KiB and never above 1 MiB at a time, so
// that a peer cannot make the reader reserve memory for bytes it never sends.

#include <cstdint>
#include <span>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr std::size_t kTailleEnTeteMessage = 16;
inline constexpr std::uint64_t kMotEnTeteMessage = 0x6D6F636870655AA0ull;  // 0xA0 "Zephcom"
// The size of the first read of a channel and of every read after a message.
inline constexpr std::uint32_t kTailleLectureCanal = 16384;
// The largest read made for the rest of a long message.
inline constexpr std::uint32_t kTailleLectureCanalMax = 64 * kTailleLectureCanal;

inline constexpr std::int64_t kMultiplicateurLongueurCanalParDefaut = 40503;
// The largest payload accepted by a reader.
inline constexpr std::uint32_t kTailleMessageCanalMaxParDefaut = 256u << 20;

std::int64_t MultiplicateurLongueurCanal();
// Before any exchange; a value outside 1 .. 2^31 - 1 is ignored.
void DefinirMultiplicateurLongueurCanal(std::int64_t AMultiplicateur);
std::uint32_t TailleMessageCanalMax();
// Before any exchange; at most 2^31 - 1.
void DefinirTailleMessageCanalMax(std::uint32_t ATaille);

// Writes the 16 bytes of the header of a message of ATaille bytes.
void EcrireEnTeteMessage(Octet* AEnTete, std::size_t ATaille);
// Prefixes the message with its header (the array grows by 16 bytes).
void EncapsulerMessage(Octets& AMessage);
// The frame of a message, made in one copy.
Octets TrameDe(std::span<const Octet> AMessage);

// Takes the first message of ATampon when it is whole: True with the message
// in AMessage, its frame removed from ATampon (the rest stays) and
// ATailleLecture 16384. False otherwise, with AEnTeteIncorrect set when the
// header is refused, or ATailleLecture set to what the frame still misses
// (unchanged while 16 bytes or fewer are there).
bool DecapsulerMessage(Octets& ATampon, std::uint32_t& ATailleLecture, Octets& AMessage,
                       bool& AEnTeteIncorrect);

// The same over the bytes of ADonnees from APosition, which moves past the
// frame taken: a reader that takes several messages from one read removes
// their frames once.
bool DecapsulerMessageDepuis(std::span<const Octet> ADonnees, std::size_t& APosition,
                             std::uint32_t& ATailleLecture, Octets& AMessage,
                             bool& AEnTeteIncorrect);
// The payload length announced by the header that starts ATrame (at least
// its 16 bytes), checked as above; -1 when it is refused or incomplete.
std::int64_t LongueurMessageAnnoncee(std::span<const Octet> ATrame);
// The size of the next read of a message that still misses AManquants bytes.
std::uint32_t TailleLectureSuite(std::size_t AManquants);

// The same over the whole of ABuffer from APosition; when the frame found
// starts at 0 and is at least half of ABuffer, the message takes ABuffer's
// storage instead of a copy, and ABuffer is left holding the bytes that
// followed the frame (APosition stays 0).
bool DecapsulerMessageDe(Octets& ABuffer, std::size_t& APosition, std::uint32_t& ATailleLecture,
                         Octets& AMessage, bool& AEnTeteIncorrect);

}  // namespace vx
