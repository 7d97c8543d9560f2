#include "database/reseau/TablesCommIP.h"

#include <cstring>

namespace vx {

namespace {

template <class T>
int Comparer(T A, T B) {
    return A < B ? -1 : A > B ? 1 : 0;
}

int ComparerIdent(std::int32_t A, std::int32_t B) {
    return Comparer(static_cast<std::uint32_t>(A), static_cast<std::uint32_t>(B));
}

const TypeClientIP& Ligne(const void* A) {
    return *static_cast<const TypeClientIP*>(A);
}

TIndexComparaison_* Index(TXiClientConnecte& AXi, bool AUnique, const std::vector<String>& AChamps,
                          TComparateurContenu_ AComparateur) {
    std::vector<TInfoChamp*> champs;
    for (const String& nom : AChamps) champs.push_back(const_cast<TInfoChamp*>(AXi.Champ(nom)));
    return TIndexComparaison_::CreateParChamps(&AXi, std::move(champs), std::move(AComparateur),
                                               GetProcModeIndexParChampBool(AXi, u"", AUnique));
}

}  // namespace

TXiClientConnecte::TXiClientConnecte() {
    FParIdent = Index(*this, true, {u"IdentConnexion"}, [](const void* A, const void* B, int) {
        return ComparerIdent(Ligne(A).IdentConnexion, Ligne(B).IdentConnexion);
    });
    FParSocket = Index(*this, false, {u"SocketClient", u"IdentConnexion"},
                       [](const void* A, const void* B, int ANiveau) {
                           const int c = Comparer(Ligne(A).SocketClient, Ligne(B).SocketClient);
                           if (c != 0 || ANiveau == 1) return c;
                           return ComparerIdent(Ligne(A).IdentConnexion, Ligne(B).IdentConnexion);
                       });
    FParIdentServeur =
        Index(*this, false, {u"IdentConnexionServeur"}, [](const void* A, const void* B, int) {
            return ComparerIdent(Ligne(A).IdentConnexionServeur, Ligne(B).IdentConnexionServeur);
        });
    FParParent = Index(*this, false, {u"IdentConnexionParent", u"IdentConnexion"},
                       [](const void* A, const void* B, int ANiveau) {
                           const int c = ComparerIdent(Ligne(A).IdentConnexionParent,
                                                       Ligne(B).IdentConnexionParent);
                           if (c != 0 || ANiveau == 1) return c;
                           return ComparerIdent(Ligne(A).IdentConnexion, Ligne(B).IdentConnexion);
                       });
    FParAdresse = Index(*this, false, {u"Adresse"}, [](const void* A, const void* B, int) {
        const int c = std::memcmp(Ligne(A).Adresse.data(), Ligne(B).Adresse.data(), 16);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    });
}

bool TXiClientConnecte::Trouver(TIndexComparaison_* AIndex, const TypeClientIP& ACle, int ANiveau,
                                std::uint32_t& ANumero, TypeClientIP& AClient) {
    ANumero = AIndex->RechercherPremier(&ACle, ANiveau);
    if (ANumero == 0) return false;
    return Lire(ANumero, AClient);
}

bool TXiClientConnecte::TrouverParIdent(std::int32_t AIdentConnexion, std::uint32_t& ANumero,
                                        TypeClientIP& AClient) {
    TypeClientIP cle{};
    cle.IdentConnexion = AIdentConnexion;
    return Trouver(FParIdent, cle, 0, ANumero, AClient);
}

bool TXiClientConnecte::TrouverParSocket(std::int64_t ASocket, std::uint32_t& ANumero,
                                         TypeClientIP& AClient) {
    TypeClientIP cle{};
    cle.SocketClient = ASocket;
    return Trouver(FParSocket, cle, 1, ANumero, AClient);
}

bool TXiClientConnecte::TrouverParIdentServeur(std::int32_t AIdentConnexionServeur,
                                               std::uint32_t& ANumero, TypeClientIP& AClient) {
    TypeClientIP cle{};
    cle.IdentConnexionServeur = AIdentConnexionServeur;
    return Trouver(FParIdentServeur, cle, 1, ANumero, AClient);
}

std::vector<std::uint32_t> TXiClientConnecte::ListerEnfants(std::int32_t AIdentConnexionParent) {
    TypeClientIP cle{};
    cle.IdentConnexionParent = AIdentConnexionParent;
    std::vector<std::uint32_t> enfants;
    for (std::uint32_t numero : FParParent->RechercherTous(&cle, 1)) {
        const TypeClientIP* client = Contenu(numero);
        if (client && client->IdentConnexion != AIdentConnexionParent) enfants.push_back(numero);
    }
    return enfants;
}

}  // namespace vx
