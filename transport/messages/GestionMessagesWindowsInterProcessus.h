#pragma once
// Requests from one process of the product to another, such as asking a
// program to stop, carried by messages named after the target program.
//
// A message is registered by name (the target's file path in lower case,
// "#", the operation's name) and gets a number, the same for the same name
// throughout the process. Broadcasting it reaches every other process of
// the product that listens for that name (see
// ReceptionMessagesInterProcessus.h), through sockets in the user's runtime
// folder; a listener takes messages only from its own user or root.

#include <cstdint>
#include <span>
#include <string>

#include "foundation/core/Types.h"

namespace vx {

enum TypeOperationInterProcessus : std::uint8_t {
    OIP_ArretDemande,  // a stop is requested
};

// The name of an operation as it appears in message names ("OIP_ArretDemande").
String NomOperationInterProcessus(TypeOperationInterProcessus AOperation);

// A registered message: 0 is none; registered ones count from 0xC000.
using TMessageInterProcessus = std::uint32_t;
inline constexpr TMessageInterProcessus kPremierMessageInterProcessus = 0xC000;

class TReceptionMessagesInterProcessus;

// Registers the message named "<ANom in lower case>#<operation>" and
// answers its number (0 when the numbers are exhausted). The lower case is
// the one of the user's locale, so two paths that differ only by letter
// case name one message.
TMessageInterProcessus EnregistrerMessage(StringView ANom, TypeOperationInterProcessus AOperation);

// Registers the message named ANom exactly as given (names compared with
// their case), and answers its number (0 when the numbers are exhausted).
TMessageInterProcessus EnregistrerMessageNomme(StringView ANom);

// The name of a registered message; empty for any other number.
String NomMessage(TMessageInterProcessus AMessage);

// Sends the message to every process listening for it, except this one.
// wParam is this process's login session when AAvecSession, else 0; lParam
// is 0. Answers the number of listeners reached (0 for a number that is not
// a registered message).
int DiffuserMessage(TMessageInterProcessus AMessage, bool AAvecSession);

// Lets the messages reach the receiver (each non-zero entry: zeros are
// skipped).
void AutoriserMessages(TReceptionMessagesInterProcessus& AFenetre,
                       std::span<const TMessageInterProcessus> AMessages);

// Where messages meet: a folder of the product's runtime folder; False when
// the runtime folder cannot be had.
bool DossierMessagesInterProcessus(std::string& ADossier);
// The channel of a message name: a short name made of hexadecimal digits,
// fit for a socket's file name.
std::string CanalMessageInterProcessus(StringView ANomMessage);

}  // namespace vx
