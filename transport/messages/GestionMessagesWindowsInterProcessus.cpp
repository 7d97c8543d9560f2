/*
 * Gives message names their numbers and sends messages to other processes. The numbers belong to
 * this process alone; what two processes share is the name, from which each computes the same
 * channel. Sending therefore goes from number to name, then to channel and folder, and a receiver
 * allowing a message takes the same path. The registry is shared by all threads and guarded by its
 * mutex.
 */
#include "transport/messages/GestionMessagesWindowsInterProcessus.h"

#include <mutex>
#include <vector>

#include "foundation/containers/HashMap.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/text/CasseLocale.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "platform/environnement/DossierExecution.h"
#include "platform/messages/MessagesProcessus.h"
#include "platform/processus/Processus.h"
#include "transport/messages/ReceptionMessagesInterProcessus.h"

namespace vx {

namespace {

// From 0xC000 to 0xFFFF there is room for 16384 names.
constexpr TMessageInterProcessus kDernierMessage = 0xFFFF;

// The registered names, by number and by name.
struct TRegistreMessages {
    std::mutex Verrou;
    std::vector<String> Noms;  // number - kPremierMessageInterProcessus
    THashMap<String, TMessageInterProcessus> Numeros;
};

// Built on first use, so a message can be registered even while other static objects are being
// initialised.
TRegistreMessages& Registre() {
    static TRegistreMessages registre;
    return registre;
}

}  // namespace

String NomOperationInterProcessus(TypeOperationInterProcessus AOperation) {
    switch (AOperation) {
        case OIP_ArretDemande:
            return u"OIP_ArretDemande";
    }
    return {};
}

TMessageInterProcessus EnregistrerMessage(StringView ANom, TypeOperationInterProcessus AOperation) {
    // Only ANom is lowered, not the operation: "/opt/App" gives "/opt/app#OIP_ArretDemande".
    return EnregistrerMessageNomme(MinusculesSelonLocale(ANom) + u"#" +
                                   NomOperationInterProcessus(AOperation));
}

TMessageInterProcessus EnregistrerMessageNomme(StringView ANom) {
    const String nom(ANom);
    TRegistreMessages& r = Registre();
    std::lock_guard verrou(r.Verrou);
    TMessageInterProcessus numero = 0;
    // Search and insertion happen under one lock, so two threads registering the same name get the
    // same number.
    if (r.Numeros.TryGetValue(nom, numero)) return numero;
    // The number follows from the position in Noms: the first name gets 0xC000, the third 0xC002.
    // Names are never removed, so a number keeps its meaning.
    numero = kPremierMessageInterProcessus + static_cast<TMessageInterProcessus>(r.Noms.size());
    // Leaves before anything is stored; names already registered still get their numbers.
    if (numero > kDernierMessage) return 0;
    r.Noms.push_back(nom);
    r.Numeros.Add(nom, numero);
    return numero;
}

String NomMessage(TMessageInterProcessus AMessage) {
    TRegistreMessages& r = Registre();
    std::lock_guard verrou(r.Verrou);
    if (AMessage < kPremierMessageInterProcessus ||
        AMessage - kPremierMessageInterProcessus >= r.Noms.size())
        return {};
    // Copied while the lock is held, since a registration may move the strings.
    return r.Noms[AMessage - kPremierMessageInterProcessus];
}

std::string CanalMessageInterProcessus(StringView ANomMessage) {
    // 64-bit FNV-1a of the name's UTF-8 bytes: any file name would do as
    // long as both ends compute the same one, and a path may be longer than
    // a socket's name allows.
    std::uint64_t h = 0xCBF29CE484222325ull;
    // The bytes must be unsigned: a negative char would be sign-extended and change the upper bits
    // of the hash.
    for (unsigned char c : Utf16VersUtf8(ANomMessage)) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    static constexpr char kChiffres[] = "0123456789abcdef";
    std::string canal(16, '0');
    // Filled from the right, four bits at a time, so leading zeros stay: 0x1A would give
    // "000000000000001a".
    for (int i = 15; i >= 0; --i, h >>= 4) canal[static_cast<std::size_t>(i)] = kChiffres[h & 0xF];
    return canal;
}

bool DossierMessagesInterProcessus(std::string& ADossier) {
    std::string execution;
    if (!plateforme::DossierExecutionUtilisateur(Utf16VersUtf8(kDossierProduit), execution))
        return false;
    ADossier = execution + "/messages";
    return true;
}

int DiffuserMessage(TMessageInterProcessus AMessage, bool AAvecSession) {
    const String nom = NomMessage(AMessage);
    std::string dossier;
    if (nom.empty() || !DossierMessagesInterProcessus(dossier)) return 0;
    const std::uint64_t wParam = AAvecSession ? plateforme::IdentifiantSessionConnexion() : 0;
    const int atteints = plateforme::EnvoyerMessage(dossier, CanalMessageInterProcessus(nom),
                                                    wParam, 0, plateforme::IdentifiantProcessus());
    // A negative result becomes 0, so the caller cannot tell a failed sending from one that
    // reached nobody.
    return atteints < 0 ? 0 : atteints;
}

void AutoriserMessages(TReceptionMessagesInterProcessus& AFenetre,
                       std::span<const TMessageInterProcessus> AMessages) {
    // Zero is what registration answers when the numbers run out. The result of Autoriser is not
    // kept, so a message that cannot be listened for does not stop the following ones.
    for (TMessageInterProcessus m : AMessages)
        if (m != 0) AFenetre.Autoriser(m);
}

}  // namespace vx
