#include "platform/reseau/Sockets.h"

#include <sys/socket.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

CodeErreur DemarrerBibliothequeSockets() {
    return ERROR_SUCCESS;
}

CodeErreur ArreterBibliothequeSockets() {
    return ERROR_SUCCESS;
}

bool LireOptionSocket(DescripteurSocket ASocket, int ANiveau, int AOption, int& AValeur) {
    int valeur = 0;
    socklen_t longueur = sizeof valeur;
    if (::getsockopt(ASocket, ANiveau, AOption, &valeur, &longueur) != 0 ||
        longueur != sizeof valeur) {
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return false;
    }
    AValeur = valeur;
    return true;
}

bool FixerOptionSocket(DescripteurSocket ASocket, int ANiveau, int AOption, int AValeur) {
    if (::setsockopt(ASocket, ANiveau, AOption, &AValeur, sizeof AValeur) != 0) {
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return false;
    }
    return true;
}

}  // namespace vx::plateforme
